#pragma once

#include "document/Sequence.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace quarn
{
// The six effect sections of the FX rack, in their fixed order, with the
// parameters their switch and knobs are bound to and the send word of each.
struct RackSection
{
    const char* name;
    const char* switchId;
    std::array<const char*, 3> knobIds;
    std::array<const char*, 3> captions;
    const char* sendWord;
};

constexpr int rackSectionCount = 6;
extern const std::array<RackSection, rackSectionCount> rackSections;

// The send parameter of a section for a 0-based track ("toEcho3" for section
// 2 of track 2).
juce::String sendParameterId (int section, int track);

// A knob's value as the rack prints it: "/16" for the echo time, " bit",
// " smp", " ms", the room tail with two decimals and " s", the rest in %.
juce::String rackValueText (const juce::String& parameterId, double value);

// "Track cycle": 0 follows the pattern.
juce::String cycleText (double value);
double cycleFromText (const juce::String& text);

// The track the rack shows: the selected pad in the pads view, else the
// selected track; no track (-1) whenever the pattern has none.
int rackTrack (const Sequence& sequence, bool padsView, int selectedTrack, int selectedPad) noexcept;

// Fixed layout of the rack's children.
juce::Rectangle<int> sectionButtonBounds (int section) noexcept;
juce::Rectangle<int> knobBounds (int knob) noexcept;
juce::Rectangle<int> sendSliderBounds (int section) noexcept;
} // namespace quarn

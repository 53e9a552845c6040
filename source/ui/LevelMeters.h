#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarn::ui
{
constexpr float meterFloorDb = -60.0f;
constexpr int meterSegments = 40;

// A peak (linear) as the meters show it: dB, never below the floor (also
// for silence).
float meterLevel (float peak) noexcept;
bool meterSegmentLit (int segment, float levelDb) noexcept;
juce::Colour meterSegmentColour (int segment, bool lit) noexcept;
// Coarse level steps: the meters repaint only when one of these changes.
int meterChangeKey (float peak) noexcept;
juce::String meterValueText (float levelDb);

// The "L" and "R" meters with their values; x is the first segment's left
// edge and valueX where the value is printed.
void paintMeters (juce::Graphics& g, float leftDb, float rightDb, int x, int valueX);
} // namespace quarn::ui

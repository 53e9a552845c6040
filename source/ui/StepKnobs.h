#pragma once

#include "document/Step.h"
#include "ui/SurfaceLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace quarn
{
// What one step knob edits in a view: its caption, its range and how its
// value reads.
struct StepKnobSpec
{
    juce::String label;
    int minimum = 0, maximum = 0;
};

StepKnobSpec stepKnobSpec (int view, int knob);
int stepKnobValue (const Step& step, int view, int knob);
juce::String stepKnobText (int view, int knob, int value);
// Knobs 0..2 edit the MIDI view's notes or a sound track's steps; the
// ratchet knob only the latter.
bool stepKnobVisible (int knob, int view, int tracks, bool trackHasClip);

// The four knobs under the work area that edit the selected step.
class StepKnobs
{
public:
    StepKnobs();

    void addTo (juce::Component& parent);
    void place (const ui::SurfaceLayout& layout);
    // Shows a step without telling anyone (a refresh must not record history).
    void show (const Step& step, int view, int tracks, bool trackHasClip);
    // The caption "STEP EDIT", the track line and each knob's label and value.
    void paintCaptions (juce::Graphics& g, const juce::String& trackLine, int workAreaRight) const;

    // Called with the knob index.
    std::function<void (int)> onDragStart, onDragEnd;
    std::function<void (int, double)> onValueChange;

    std::array<juce::Slider, 4> knobs;

private:
    int shownView = 0;
};
} // namespace quarn

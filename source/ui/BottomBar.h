#pragma once

#include "ui/LevelMeters.h"
#include "ui/SurfaceLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn
{
// "+12" for positive punch values, the plain integer otherwise.
juce::String punchText (double punch);
juce::String masterText (double decibels);

// The bottom bar: Undo and Redo, the master level, the punch knob and the
// output meters.
struct BottomBar
{
    BottomBar();

    void addTo (juce::Component& parent);
    void place (const ui::SurfaceLayout& layout);
    void showHistory (bool canUndo, bool canRedo);
    // The master level and the punch value over the card (the Surface draws
    // the card, the meters paint themselves).
    void paintValues (juce::Graphics& g, const ui::SurfaceLayout& layout) const;

    juce::TextButton undo { "Undo" }, redo { "Redo" };
    juce::Slider master { "Master output" }, punch { "Master Punch" };
    ui::OutputMeters meters;
};
} // namespace quarn

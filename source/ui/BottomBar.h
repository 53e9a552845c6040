#pragma once

#include "ui/SurfaceLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn
{
// "+12" for positive punch values, the plain integer otherwise.
juce::String punchText (double punch);
juce::String masterText (double decibels);

// The bottom bar: Undo and Redo, the master level and the punch knob. The
// Surface paints the card with the output captions and the level meters.
struct BottomBar
{
    BottomBar();

    void addTo (juce::Component& parent);
    void place (const ui::SurfaceLayout& layout);
    void showHistory (bool canUndo, bool canRedo);
    // The card, its captions and the meters (levels in dB).
    void paint (juce::Graphics& g, const ui::SurfaceLayout& layout, float leftDb, float rightDb) const;

    juce::TextButton undo { "Undo" }, redo { "Redo" };
    juce::Slider master { "Master output" }, punch { "Master Punch" };
};
} // namespace quarn

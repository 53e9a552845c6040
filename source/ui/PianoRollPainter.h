#pragma once

#include "ui/PianoRollGeometry.h"

#include <juce_graphics/juce_graphics.h>

namespace quarn
{
// Everything one picture of the piano roll is drawn from.
struct PianoRollScene
{
    const Sequence& sequence;
    int track = 0;            // the selected track
    int selectedPosition = 0; // the selected pattern position
    roll::RollWindow window;
    int extra = 0;            // Surface width beyond the base width
    int auditionedPitch = -1; // the key drawn pressed
    float playhead = -1.0f;   // the playing position, negative when stopped
    juce::String title;       // the selected track's sound name
};

// Draws the MIDI view into the Surface's work area: title, ruler, the keyboard
// strip, the note grid with its notes, the velocity lane and the playhead.
void paintPianoRoll (juce::Graphics& g, const PianoRollScene& scene);
} // namespace quarn

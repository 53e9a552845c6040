#pragma once

#include "ui/SurfaceLayout.h"

#include "ui/ClipHandle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace quarn
{
struct Sequence;

// The "Chain" button's text: what plays when the pattern loops.
juce::String chainButtonText (const Sequence& s);

// The row above the work area: the four view buttons, the length and swing
// sliders, the block combo, "Chain", "Edit" and the "Drag MIDI" handle.
// Children of the Surface; the Surface connects their actions.
struct TabControls
{
    TabControls();

    void addTo (juce::Component& parent);
    void place (const ui::SurfaceLayout& layout);

    struct State
    {
        int view = 0;
        bool hasTracks = true;
        bool editEnabled = true;
    };
    // Brings every control to the pattern without notifications.
    void show (const Sequence& s, const State& state);

    juce::TextButton steps { "STEPS" }, midi { "MIDI" }, pads { "PAD" }, audio { "AUDIO" };
    juce::Slider length { "Pattern length in sixteenths" }, swing { "Sixteenth-note swing" };
    juce::ComboBox block { "Block to edit" };
    juce::TextButton chain { "Chain" }, edit { "Edit" };
    ClipHandle dragMidi;

    std::array<juce::TextButton*, 4> viewButtons() { return { &steps, &midi, &pads, &audio }; }
};
} // namespace quarn

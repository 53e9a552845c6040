#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace quarn::ui
{
// The Surface is laid out for a base width of 1280; a wider Surface gives the
// extra width to the work area and moves the right-hand controls along.
constexpr int surfaceBaseWidth = 1280;
constexpr int surfaceHeight = 800;

// Where every child of the Surface sits at a given Surface width.
struct SurfaceLayout
{
    using Box = juce::Rectangle<int>;

    int extra = 0; // width beyond the base width
    int third = 0; // a third of it, shared by the preset combos
    int rollWidth = 752;

    // Header
    Box headerCard, browse, bankCombo, previous, programCombo, next, file;
    Box stop, play, pause, rec, tempo, sync, about;

    // Sound browser
    Box browserCard, search, familyCombo, sourceCombo, collectionCombo, soundList;

    // Tab row above the work area
    Box stepsButton, midiButton, padButton, audioButton;
    Box lengthSlider, swingSlider, blockCombo, chainButton, editButton, dragMidi;

    // Work area and the rack
    Box workArea, stepGrid, rack;
    Box rollGridCombo, pitchRangeCombo, pitchScrollBar, timelineScrollBar;
    std::array<Box, 4> knobs;

    // Bottom bar
    Box bottomCard, undo, redo, master, punch;
    // Where the two level meters are drawn and repainted.
    Box meters;
    int meterX = 770;
    int meterValueX = 1164;
};

// The layout at `width` (narrower widths are laid out as the base width);
// the step knobs sit differently in the MIDI view.
SurfaceLayout layoutSurface (int width, bool midiView);
} // namespace quarn::ui

#pragma once

#include "ui/GridStyle.h"
#include "ui/StepGrid.h"

namespace quarn
{
// What one paint of the grid works out once and every row uses.
struct StepGrid::PaintContext
{
    grid::View view;
    juce::Rectangle<int> clip;
    float stepWidth = 1.0f;
    int firstColumn = 0; // visible columns that meet the clip, [first, end)
    int endColumn = 0;
    bool headerInClip = false;
    std::array<bool, maxTracks> audible {}; // mute and solo, read once per paint
};

namespace grid
{
    // Texts the grid draws, made once so that painting only looks them up.
    const juce::String& rulerLabel (int step, bool withBeat);
    const juce::String& rowNumber (int track);
    const juce::String& cycleText (int cycle);

    struct Fonts
    {
        juce::Font caption = ui::uiFont (captionSize, true);
        juce::Font plain = ui::uiFont (captionSize, false);
        juce::Font number = ui::uiFont (smallSize, true);
        juce::Font small = ui::uiFont (smallSize, false);
        juce::Font tiny = ui::uiFont (tinySize, false);
    };
    const Fonts& fonts();
} // namespace grid
} // namespace quarn

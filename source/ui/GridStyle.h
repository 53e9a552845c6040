#pragma once

#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace quarn::grid
{
// The step grid's own colours beside the editor palette.
namespace colours
{
    using ui::accentOrange;
    using ui::backgroundDeep;
    using ui::gridLine;
    using ui::textBright;
    using ui::textDim;
    using ui::trackPalette;

    inline const juce::Colour rowOdd { 0xFF151E30 };
    inline const juce::Colour rowEven { 0xFF111A29 };
    inline const juce::Colour cellOddBeat { 0xFF222E43 };
    inline const juce::Colour cellEvenBeat { 0xFF2B394E };
    inline const juce::Colour audioLane { 0xFF284943 };
} // namespace colours

// Design sizes of the grid's texts (drawn 14.76, 13.53 and 12.3 px high).
constexpr float captionSize = 12.0f;
constexpr float smallSize = 11.0f;
constexpr float tinySize = 10.0f;

} // namespace quarn::grid

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace quarn::grid
{
// The colours and type of the step grid in one place.
namespace colours
{
    inline const juce::Colour textBright { 0xFFF1F3FC };
    inline const juce::Colour textDim { 0xFFABB9D1 };
    inline const juce::Colour backgroundDeep { 0xFF090E1B };
    inline const juce::Colour gridLine { 0xFF39455D };
    inline const juce::Colour accentOrange { 0xFFFFAE65 };

    inline const juce::Colour rowOdd { 0xFF151E30 };
    inline const juce::Colour rowEven { 0xFF111A29 };
    inline const juce::Colour cellOddBeat { 0xFF222E43 };
    inline const juce::Colour cellEvenBeat { 0xFF2B394E };
    inline const juce::Colour audioLane { 0xFF284943 };

    inline const std::array<juce::Colour, 8> trackPalette { juce::Colour (0xFFFF995A), juce::Colour (0xFFFFC774),
                                                            juce::Colour (0xFF73E0D1), juce::Colour (0xFF70BCFF),
                                                            juce::Colour (0xFF9A9CFF), juce::Colour (0xFFDF96F3),
                                                            juce::Colour (0xFFFF8597), juce::Colour (0xFF8AD9A1) };
} // namespace colours

// The interface typeface at a pixel size as the grid's drawing quotes it.
inline juce::Font gridFont (float size, bool bold)
{
    return juce::Font (juce::Font::getDefaultSansSerifFontName(), size, bold ? juce::Font::bold : juce::Font::plain);
}

// Sizes the grid draws its text at.
constexpr float captionSize = 14.76f;
constexpr float smallSize = 13.53f;
constexpr float tinySize = 12.3f;
} // namespace quarn::grid

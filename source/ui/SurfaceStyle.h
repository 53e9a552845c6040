#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Stand-ins for the editor palette and font until the skin's own headers are
// in; the names are the skin's so that switching is one include.
namespace quarn::ui
{
inline const juce::Colour textBright { 0xfff1f3fc };
inline const juce::Colour textDim { 0xffabb9d1 };
inline const juce::Colour backgroundDeep { 0xff090e1b };
inline const juce::Colour gridLine { 0xff39455d };
inline const juce::Colour accentTeal { 0xff5fe6d0 };
inline const juce::Colour accentOrange { 0xffffae65 };
inline const juce::Colour windowBackground { 0xff070b14 };
inline const std::array<juce::Colour, 8> trackPalette {
    juce::Colour (0xffff995a), juce::Colour (0xffffc774), juce::Colour (0xff73e0d1), juce::Colour (0xff70bcff),
    juce::Colour (0xff9a9cff), juce::Colour (0xffdf96f3), juce::Colour (0xffff8597), juce::Colour (0xff8ad9a1)
};

inline juce::Font uiFont (float designSize, bool bold = false)
{
    return juce::Font (juce::Font::getDefaultSansSerifFontName(), designSize * 1.23f,
                       bold ? juce::Font::bold : juce::Font::plain);
}
} // namespace quarn::ui

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The editor's colours. Every panel draws with these names so the whole
// window keeps one dark style; nothing here needs the Skin object.
namespace quarn::ui
{
// The six named colours.
inline const juce::Colour textBright { 0xfff1f3fc };     // primary text, selected frames, playheads
inline const juce::Colour textDim { 0xffabb9d1 };        // secondary text, captions, disabled glyphs
inline const juce::Colour backgroundDeep { 0xff090e1b }; // darkest backgrounds, text fields, overview
inline const juce::Colour gridLine { 0xff39455d };       // outlines, ticks, separators, bar tracks
inline const juce::Colour accentTeal { 0xff5fe6d0 };     // "Play", preview progress and hints
inline const juce::Colour accentOrange { 0xffffae65 };   // main accent: loops, markers, arrows, focus, slider fill

// One colour per track, repeating every eight tracks.
inline const std::array<juce::Colour, 8> trackPalette { juce::Colour (0xffff995a), juce::Colour (0xffffc774),
                                                        juce::Colour (0xff73e0d1), juce::Colour (0xff70bcff),
                                                        juce::Colour (0xff9a9cff), juce::Colour (0xffdf96f3),
                                                        juce::Colour (0xffff8597), juce::Colour (0xff8ad9a1) };

inline juce::Colour trackColour (int track) noexcept
{
    const auto count = (int) trackPalette.size();
    return trackPalette[(size_t) (((track % count) + count) % count)];
}

// The other fixed colours.
inline const juce::Colour recordAccent { 0xffff7183 };  // record and mute buttons when on
inline const juce::Colour recordGlyph { 0xfffa777e };   // the dot of the record button
inline const juce::Colour textSelection { 0xff65462c }; // selected text in text editors
inline const juce::Colour menuHighlight { 0xff65503d }; // highlighted popup-menu item
inline const juce::Colour scrollBarThumb { 0xff596c8e };
inline const juce::Colour knobTrack { 0xff4a5670 };         // the unfilled arc of rotary knobs
inline const juce::Colour sliderFillEnd { 0xffe96932 };     // bottom of the slider fill gradient
inline const juce::Colour sliderThumbBottom { 0xff8294af }; // bottom of the slider thumb gradient
inline const juce::Colour comboTop { 0xff0a1020 };
inline const juce::Colour comboBottom { 0xff151e2f };
inline const juce::Colour windowBackground { 0xff070b14 }; // behind every panel of the editor

// Cards (buttons, pads, list selections).
inline const juce::Colour cardTop { 0xff253148 };
inline const juce::Colour cardTopLighter { 0xff34445f }; // hovered or focused
inline const juce::Colour cardBottom { 0xff101726 };

// Panels, by style: 0 the large dark panels, 1 the raised ones (about box).
inline const std::array<juce::Colour, 2> panelTop { juce::Colour (0xff182133), juce::Colour (0xff242e42) };
inline const std::array<juce::Colour, 2> panelBottom { juce::Colour (0xff0d1321), juce::Colour (0xff131a29) };
inline const std::array<juce::Colour, 2> panelOutline { juce::Colour (0xff2e3b52), juce::Colour (0xff425069) };
} // namespace quarn::ui

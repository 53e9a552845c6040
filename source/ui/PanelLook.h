#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// The colours and drawing routines the pads and rack panels paint with, in
// one place so that they follow the editor's skin from a single include.
namespace quarn::ui::panelLook
{
const juce::Colour textBright { 0xFFF1F3FC };
const juce::Colour textDim { 0xFFABB9D1 };
const juce::Colour backgroundDeep { 0xFF090E1B };
const juce::Colour gridLine { 0xFF39455D };
const juce::Colour accentTeal { 0xFF5FE6D0 };
const juce::Colour accentOrange { 0xFFFFAE65 };

const std::array<juce::Colour, 8> trackPalette { juce::Colour (0xFFFF995A), juce::Colour (0xFFFFC774),
                                                 juce::Colour (0xFF73E0D1), juce::Colour (0xFF70BCFF),
                                                 juce::Colour (0xFF9A9CFF), juce::Colour (0xFFDF96F3),
                                                 juce::Colour (0xFFFF8597), juce::Colour (0xFF8AD9A1) };

inline juce::Colour trackColour (int track)
{
    return trackPalette[(size_t) ((track % 8 + 8) % 8)];
}

// The editor's typeface at a size already scaled for it.
juce::Font uiFont (float size, bool bold);

void drawPanel (juce::Graphics& g, juce::Rectangle<float> r, int style);
void drawCard (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour accent, bool active, bool lighter,
               bool pressed, float radius);
} // namespace quarn::ui::panelLook

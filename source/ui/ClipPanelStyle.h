#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarn::clipStyle
{
// The clip panel's colours and type in one place.
inline const juce::Colour textBright { 0xFFF1F3FC };
inline const juce::Colour textDim { 0xFFABB9D1 };
inline const juce::Colour backgroundDeep { 0xFF090E1B };
inline const juce::Colour gridLine { 0xFF39455D };
inline const juce::Colour accentOrange { 0xFFFFAE65 };
inline const juce::Colour secondChannel { 0xFF84ADC7 };
inline const juce::Colour fadeLine { 0xFFECC284 };

// Sizes are the design sizes on screen.
inline juce::Font font (float size, bool bold)
{
    return juce::Font ("Segoe UI", size, bold ? juce::Font::bold : juce::Font::plain);
}

// The large rounded card behind the waveform.
void drawViewCard (juce::Graphics& g, juce::Rectangle<float> r);
} // namespace quarn::clipStyle

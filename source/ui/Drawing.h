#pragma once

#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/SkinImages.h"

// The shared drawing routines of the editor's look, usable by any component
// without the Skin object.
namespace quarn::ui
{
// A rounded rectangle filled with a vertical gradient from `top` at its top
// edge to `bottom` at its bottom edge; the corner radius is at most 0.48 of
// the width.
void fillGradient (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom, float radius);

// The large rounded panels (browser, rack, clip view): style 0 dark, style 1
// raised. Nothing is drawn when the panel lies outside the clip region.
void drawPanel (juce::Graphics& g, juce::Rectangle<float> area, int style);

// The card of buttons, pads and list selections. An active card glows in the
// accent colour; `lighter` is for hover and focus, `pressed` darkens its foot.
void drawCard (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour accent, bool active, bool lighter,
               bool pressed, float radius);

// One line of text in uiFont (designSize, bold) and the colour given, squeezed
// a little (then shortened) when it is too wide for the area.
void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float designSize,
                     juce::Colour colour, bool bold = false,
                     juce::Justification justification = juce::Justification::centredLeft);
void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float designSize,
                     juce::Colour colour, bool bold = false,
                     juce::Justification justification = juce::Justification::centredLeft);
} // namespace quarn::ui

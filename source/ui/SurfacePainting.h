#pragma once

#include "ui/SurfaceLayout.h"

#include <juce_graphics/juce_graphics.h>

// The Surface's own drawing: the header card with its logo and captions, the
// sound browser's card and the captions of the tab row.
namespace quarn::ui
{
void paintHeader (juce::Graphics& g, const SurfaceLayout& layout);
// While the host runs the clock, its tempo stands where the tempo slider is.
void paintHostTempo (juce::Graphics& g, const SurfaceLayout& layout, float tempo);
void paintBrowserCard (juce::Graphics& g, const SurfaceLayout& layout, const juce::String& countText);
// "Steps" and "Swing" with the pattern's length and swing.
void paintTabCaptions (juce::Graphics& g, const SurfaceLayout& layout, int length, int swing);
} // namespace quarn::ui

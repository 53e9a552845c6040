#pragma once

#include "ui/SurfaceLayout.h"

#include <juce_graphics/juce_graphics.h>

// The Surface's own drawing: the header card with its logo and captions, the
// sound browser's card and the captions of the tab row.
namespace quarn::ui
{
// One of the Surface's large cards. A repaint inside its interior (a
// playhead strip, a value) fills only the card's gradient, which is all that
// drawPanel leaves there, instead of building the whole rounded card with
// its shadow and outline every time.
void paintCard (juce::Graphics& g, juce::Rectangle<int> card);

void paintHeader (juce::Graphics& g, const SurfaceLayout& layout);
// While the host runs the clock, its tempo stands where the tempo slider is.
void paintHostTempo (juce::Graphics& g, const SurfaceLayout& layout, float tempo);
void paintSoundCount (juce::Graphics& g, const SurfaceLayout& layout, const juce::String& countText);
// Everything of the Surface's own drawing that changes only with its width:
// the background, the cards and their fixed captions.
void paintStill (juce::Graphics& g, const SurfaceLayout& layout);
// "Steps" and "Swing" with the pattern's length and swing.
void paintTabCaptions (juce::Graphics& g, const SurfaceLayout& layout, int length, int swing);
} // namespace quarn::ui

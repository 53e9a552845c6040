#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarn
{
class GrooveBrowser;

// The browser's own drawing: the cards, the header and captions, the hint
// lines and the details card. A repaint of the preview bar alone draws only
// the background, the cards and the bar.
void paintGrooveBrowser (juce::Graphics& g, const GrooveBrowser& browser);

// One results row: star, name, bank and tempo.
void paintGrooveRow (juce::Graphics& g, const GrooveBrowser& browser, int row, int program, int width, int height,
                     bool selected);

// The favourite star centred at (x, y): filled for a favourite, else outlined.
void paintFavouriteStar (juce::Graphics& g, float x, float y, bool favourite);
} // namespace quarn

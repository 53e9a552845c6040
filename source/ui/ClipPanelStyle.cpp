/*
 * Paints the clip view's card from back to front: shadow, gradient body, outline and highlight, so
 * the order of the fills matters.
 */
#include "ui/ClipPanelStyle.h"

namespace quarn::clipStyle
{
void drawViewCard (juce::Graphics& g, juce::Rectangle<float> r)
{
    // The 3 px margin takes in the shadow, drawn 2 px lower; without it, repainting just that
    // strip would be skipped.
    if (! g.clipRegionIntersects (r.expanded (3.0f).getSmallestIntegerContainer()))
        return;
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (r.translated (0.0f, 2.0f), 9.0f);
    g.setGradientFill ({ juce::Colour (0xFF182133), 0.0f, r.getY(), juce::Colour (0xFF0D1321), 0.0f, r.getBottom(),
                         false });
    g.fillRoundedRectangle (r, std::min (9.0f, 0.48f * r.getWidth()));
    g.setColour (juce::Colour (0xFF2E3B52));
    g.drawRoundedRectangle (r.getX() + 0.5f, r.getY() + 0.5f, r.getWidth() - 1.0f, r.getHeight() - 1.0f, 9.0f, 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.drawHorizontalLine ((int) (r.getY() + 1.0f), r.getX() + 8.0f, r.getRight() - 8.0f);
}
} // namespace quarn::clipStyle

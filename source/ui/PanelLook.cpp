#include "ui/PanelLook.h"

namespace quarn::ui::panelLook
{
namespace
{
    void gradientFill (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour top, juce::Colour bottom,
                       float radius)
    {
        g.setGradientFill (juce::ColourGradient (top, 0.0f, r.getY(), bottom, 0.0f, r.getBottom(), false));
        g.fillRoundedRectangle (r, juce::jmin (0.48f * r.getWidth(), radius));
    }
} // namespace

juce::Font uiFont (float size, bool bold)
{
    return juce::Font ("Segoe UI", size, bold ? juce::Font::bold : juce::Font::plain);
}

void drawPanel (juce::Graphics& g, juce::Rectangle<float> r, int style)
{
    if (! g.getClipBounds().toFloat().intersects (r.expanded (3.0f)))
        return;
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (r.translated (0.0f, 2.0f), 9.0f);
    const bool raised = style == 1;
    gradientFill (g, r, juce::Colour (raised ? 0xFF242E42 : 0xFF182133), juce::Colour (raised ? 0xFF131A29 : 0xFF0D1321),
                  9.0f);
    g.setColour (juce::Colour (raised ? 0xFF425069 : 0xFF2E3B52));
    g.drawRoundedRectangle (r.reduced (0.5f), 9.0f, 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.drawHorizontalLine ((int) (r.getY() + 1.0f), r.getX() + 8.0f, r.getRight() - 8.0f);
}

void drawCard (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour accent, bool active, bool lighter,
               bool pressed, float radius)
{
    gradientFill (g, r, juce::Colour (lighter ? 0xFF34445F : 0xFF253148),
                  pressed ? backgroundDeep : juce::Colour (0xFF101726), radius);
    if (active)
    {
        g.setColour (accent.withAlpha (0.12f));
        g.fillRoundedRectangle (r, radius);
        // A soft glow from the centre stands in for the skin's texture.
        g.setGradientFill (juce::ColourGradient (accent.withAlpha (0.30f), r.getCentreX(), r.getCentreY(),
                                                 accent.withAlpha (0.0f), r.getCentreX(), r.getBottom(), true));
        g.fillRoundedRectangle (r, radius);
        g.setColour (accent);
        g.drawRoundedRectangle (r, radius, 1.25f);
        g.setColour (accent.withAlpha (0.34f));
    }
    else
    {
        g.setColour (lighter ? textDim : gridLine);
        g.drawRoundedRectangle (r, radius, 1.0f);
        g.setColour (textBright.withAlpha (0.09f));
    }
    g.drawHorizontalLine ((int) (r.getY() + 1.0f), r.getX() + radius, r.getRight() - radius);
}
} // namespace quarn::ui::panelLook

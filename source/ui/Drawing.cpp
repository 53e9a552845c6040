/*
 * Draws the editor's shared panels, cards and fitted text. drawPanel and drawCard both build on
 * fillGradient, then add an outline and a highlight from drawTopLine, so later layers cover
 * earlier ones. The functions leave their last colour, fill or font set in the graphics context,
 * so callers must set their own before drawing on.
 */
#include "ui/Drawing.h"

namespace quarn::ui
{
namespace
{
    constexpr float panelRadius = 9.0f;

    // A one-pixel line along the row just below the top edge, inset at both ends.
    void drawTopLine (juce::Graphics& g, juce::Rectangle<float> area, float inset, juce::Colour colour)
    {
        // The inset is taken from both ends, so an area 16 px wide with an inset of 8 leaves no
        // line to draw.
        const auto width = area.getWidth() - 2.0f * inset;
        if (width <= 0.0f)
            return;
        g.setColour (colour);
        g.fillRect (area.getX() + inset, area.getY() + 1.0f, width, 1.0f);
    }
} // namespace

void fillGradient (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour top, juce::Colour bottom, float radius)
{
    if (area.isEmpty())
        return;
    g.setGradientFill (juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
    // The radius is held below half the width, so an area 10 px wide gets 4.8 instead of a
    // requested 9.
    g.fillRoundedRectangle (area, juce::jmin (0.48f * area.getWidth(), radius));
}

void drawPanel (juce::Graphics& g, juce::Rectangle<float> area, int style)
{
    // The margin includes the shadow below the panel, so a repaint that touches only the shadow
    // still draws it.
    if (! g.clipRegionIntersects (area.expanded (3.0f).getSmallestIntegerContainer()))
        return;
    // The style indexes the colour tables, so values outside 0 and 1 are pulled to the nearest
    // one.
    const auto s = (size_t) juce::jlimit (0, 1, style);

    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (area.translated (0.0f, 2.0f), panelRadius);

    fillGradient (g, area, panelTop[s], panelBottom[s], panelRadius);

    g.setColour (panelOutline[s]);
    g.drawRoundedRectangle (area.getX() + 0.5f, area.getY() + 0.5f, area.getWidth() - 1.0f, area.getHeight() - 1.0f,
                            panelRadius, 1.0f);

    drawTopLine (g, area, 8.0f, juce::Colours::white.withAlpha (0.07f));
}

void drawCard (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour accent, bool active, bool lighter,
               bool pressed, float radius)
{
    // `lighter` changes only the top colour and `pressed` only the bottom one, so the two states
    // combine freely.
    fillGradient (g, area, lighter ? cardTopLighter : cardTop, pressed ? backgroundDeep : cardBottom, radius);

    if (active)
    {
        g.setColour (accent.withAlpha (0.12f));
        g.fillRoundedRectangle (area, radius);
        // The glow's single channel is its alpha, filled with the accent.
        g.setColour (accent);
        g.drawImage (glowTexture(), area, juce::RectanglePlacement::stretchToFit, true);
        // Uses the full-strength accent set for the glow, not the 12 percent tint of the fill
        // before it.
        g.drawRoundedRectangle (area, radius, 1.25f);
        // Using the radius as the inset keeps the line clear of the rounded corners.
        drawTopLine (g, area, radius, accent.withAlpha (0.34f));
    }
    else
    {
        g.setColour (lighter ? textDim : gridLine);
        g.drawRoundedRectangle (area, radius, 1.0f);
        drawTopLine (g, area, radius, textBright.withAlpha (0.09f));
    }
}

void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float designSize,
                     juce::Colour colour, bool bold, juce::Justification justification)
{
    if (text.isEmpty() || area.isEmpty())
        return;
    g.setColour (colour);
    const auto font = uiFont (designSize, bold);
    g.setFont (font);
    juce::GlyphArrangement glyphs;
    // With a single line allowed, text that is too wide is squeezed and then shortened instead of
    // wrapping.
    glyphs.addFittedText (font, text, area.getX(), area.getY(), area.getWidth(), area.getHeight(), justification, 1);
    glyphs.draw (g);
}

void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float designSize,
                     juce::Colour colour, bool bold, juce::Justification justification)
{
    drawFittedText (g, text, area.toFloat(), designSize, colour, bold, justification);
}
} // namespace quarn::ui

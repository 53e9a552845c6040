// How the Skin draws text buttons: the card behind them and, by the button's
// properties, a history arrow, a transport glyph, a magnifier or plain text.
#include "ui/Skin.h"

#include "ui/Drawing.h"

namespace quarn::ui
{
namespace
{
    juce::String transportOf (const juce::Button& button)
    {
        // A button without the property yields an empty string, which drawButtonText takes to mean
        // that it is no transport button.
        return button.getProperties()["transport"].toString();
    }

    int directionOf (const juce::Button& button, const juce::Identifier& property)
    {
        // A missing property converts to 0, so 0 cannot serve as a direction; callers test for it
        // to rule the button kind out.
        return (int) button.getProperties()[property];
    }

    // Enabled buttons draw in textBright; disabled ones in textDim, faded.
    juce::Colour glyphColour (const juce::Button& button, float disabledAlpha)
    {
        return button.isEnabled() ? textBright : textDim.withAlpha (disabledAlpha);
    }

    void drawCentredText (juce::Graphics& g, const juce::Button& button, juce::Rectangle<float> area, float size,
                          juce::Colour colour)
    {
        drawFittedText (g, button.getButtonText(), area, size, colour, true, juce::Justification::centred);
    }

    // Undo (-1) and redo (+1): a hooked arrow at the left, then the text.
    void drawHistoryButton (juce::Graphics& g, juce::TextButton& button, int direction)
    {
        const auto h = (float) button.getHeight();
        const auto mid = h / 2.0f;
        // Redo is the same arrow mirrored within a 24-pixel box: the tip at 5 moves to 19 and the
        // tail at 18 to 6. The shape is therefore described once, for undo.
        const auto px = [direction] (float x) { return direction > 0 ? 24.0f - x : x; };

        // One sub-path runs from the tail below the middle, around the hook and along to the tip;
        // the second draws the two strokes of the head through that same tip.
        juce::Path arrow;
        arrow.startNewSubPath (px (18.0f), mid + 4.0f);
        arrow.quadraticTo (px (18.0f), mid - 4.0f, px (9.0f), mid - 4.0f);
        arrow.lineTo (px (5.0f), mid - 4.0f);
        arrow.startNewSubPath (px (9.0f), mid - 8.0f);
        arrow.lineTo (px (5.0f), mid - 4.0f);
        arrow.lineTo (px (9.0f), mid);

        const auto colour = glyphColour (button, 0.48f);
        g.setColour (colour);
        g.strokePath (arrow, juce::PathStrokeType (1.7f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        // The text starts at 22, clear of both versions: redo reaches furthest, to 19 plus half
        // the 1.7 stroke.
        drawCentredText (g, button, button.getLocalBounds().toFloat().withTrimmedLeft (22.0f), 12.0f, colour);
    }

    void drawTransportGlyph (juce::Graphics& g, const juce::String& transport, float mid, juce::Colour colour)
    {
        // Each glyph starts at x = 8 and stays within 18, and drawTransportButton relies on this
        // when it places the text at 21.
        g.setColour (colour);
        if (transport == "Stop")
        {
            g.fillRoundedRectangle (8.0f, mid - 5.0f, 10.0f, 10.0f, 1.0f);
        }
        else if (transport == "Play")
        {
            juce::Path triangle;
            triangle.addTriangle (8.0f, mid - 6.0f, 18.0f, mid, 8.0f, mid + 6.0f);
            g.fillPath (triangle);
        }
        else if (transport == "Pause")
        {
            g.fillRect (8.0f, mid - 5.0f, 3.5f, 10.0f);
            g.fillRect (14.0f, mid - 5.0f, 3.5f, 10.0f);
        }
        else // the record button
        {
            // Any text not matched above ends here, and the dot uses recordGlyph in place of the
            // colour passed in.
            g.setColour (recordGlyph);
            g.fillEllipse (8.0f, mid - 5.0f, 10.0f, 10.0f);
        }
    }

    // The transport buttons: their glyph at the left, the property's text beside it.
    void drawTransportButton (juce::Graphics& g, juce::TextButton& button, const juce::String& transport)
    {
        const auto colour = glyphColour (button, 0.46f);
        drawTransportGlyph (g, transport, (float) button.getHeight() / 2.0f, colour);
        const auto area = button.getLocalBounds().toFloat().withTrimmedLeft (21.0f).withTrimmedRight (3.0f);
        // The label is the property itself, so a change of state has to update "transport";
        // changing the button's text alone does not show.
        drawFittedText (g, transport, area, 12.0f, colour, true, juce::Justification::centred);
    }

    // Zoom out (-1) and in (+1): a magnifier with a minus or a plus, no text.
    void drawZoomButton (juce::Graphics& g, juce::TextButton& button, int direction)
    {
        // The centre sits 2 pixels up and left of the button's middle because the handle reaches 9
        // pixels down and right while the lens reaches only 6 the other way.
        const juce::Point<float> c ((float) button.getWidth() / 2.0f - 2.0f, (float) button.getHeight() / 2.0f - 2.0f);
        g.setColour (button.isEnabled() ? textBright : textDim);
        g.drawEllipse (c.x - 6.0f, c.y - 6.0f, 12.0f, 12.0f, 1.4f);
        g.drawLine (c.x + 4.0f, c.y + 4.0f, c.x + 9.0f, c.y + 9.0f, 1.8f);
        g.drawLine (c.x - 3.0f, c.y, c.x + 3.0f, c.y, 1.3f);
        // The horizontal bar is shared; the upright stroke turns the minus into a plus.
        if (direction > 0)
            g.drawLine (c.x, c.y - 3.0f, c.x, c.y + 3.0f, 1.3f);
    }
} // namespace

juce::Colour buttonAccent (const juce::Button& button)
{
    const auto transport = transportOf (button);
    // The red test comes first, so a name starting with "mute" wins even over a "Play" property.
    // The match is case-sensitive.
    if (transport == "Rec" || button.getName().startsWith ("mute"))
        return recordAccent;
    if (transport == "Play")
        return accentTeal;
    return accentOrange;
}

// The background colour JUCE passes in is ignored; the card is coloured from buttonAccent, so a
// button's own background colour does not reach it.
void Skin::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                 bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Keyboard focus lightens the card just as hovering does, which keeps the focused button
    // visible without a mouse.
    const auto lighter = shouldDrawButtonAsHighlighted || button.hasKeyboardFocus (false);
    drawCard (g, button.getLocalBounds().toFloat().reduced (0.6f), buttonAccent (button), button.getToggleState(),
              lighter, shouldDrawButtonAsDown, 5.0f);
}

void Skin::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The first matching property decides, in the order history, transport, zoom; a button
    // carrying two of them is drawn as the earlier kind.
    if (const auto history = directionOf (button, "historyDirection"); history != 0)
        return drawHistoryButton (g, button, history);
    if (const auto transport = transportOf (button); transport.isNotEmpty())
        return drawTransportButton (g, button, transport);
    if (const auto zoom = directionOf (button, "zoomDirection"); zoom != 0)
        return drawZoomButton (g, button, zoom);

    const auto h = button.getHeight();
    // Without "toolbar" the height decides: 23 pixels gives 11-point text, 24 gives 14.
    const auto size = button.getProperties().contains ("toolbar") ? 12.0f : (h < 24 ? 11.0f : 14.0f);
    const auto area = button.getLocalBounds().toFloat().reduced (2.0f, 0.0f);
    drawCentredText (g, button, area, size, glyphColour (button, 0.53f));
}
} // namespace quarn::ui

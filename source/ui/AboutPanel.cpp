/*
 * Draws a dimmed overlay with a centred card of product text, and turns Escape, the button or a
 * click on the dimmed area into a call of the close callback. aboutCardBounds() is the one source
 * of the card's position: painting, child layout and hit testing ask it afresh each time, so they
 * agree whatever size the overlay has. Each caller tests the callback first, so it may be empty.
 */
#include "ui/AboutPanel.h"

#include "ui/Drawing.h"
#include "ui/ProductInfo.h"

namespace quarn
{
namespace
{
    struct TextLine
    {
        juce::String text;
        int top, height;
        float designSize;
        bool bold;
        juce::Colour colour;
    };

    // Tops count from the card's top edge. The last line ends at 136 + 22 = 158, just above the
    // link that resized() puts at 161, so added or taller lines need the link moved too.
    std::vector<TextLine> cardLines()
    {
        return {
            { product::name, 18, 34, 23.0f, true, ui::textBright },
            { juce::String ("by ") + product::maker, 52, 22, 13.0f, false, ui::accentOrange },
            { juce::String ("Version ") + product::version, 84, 20, 13.0f, false, ui::textBright },
            { product::kind, 104, 22, 13.0f, false, ui::textBright },
            { product::copyright, 136, 22, 12.0f, false, ui::textDim },
        };
    }
} // namespace

juce::Rectangle<int> aboutCardBounds (juce::Rectangle<int> overlay)
{
    // An overlay of 1000 by 700 at the origin puts the card at (300, 226). One smaller than the
    // card gives a negative offset, and the card then sticks out on both sides.
    return { overlay.getX() + (overlay.getWidth() - AboutPanel::cardWidth) / 2,
             overlay.getY() + (overlay.getHeight() - AboutPanel::cardHeight) / 2, AboutPanel::cardWidth,
             AboutPanel::cardHeight };
}

AboutPanel::AboutPanel (std::function<void()> onClose)
    : onCloseAbout (std::move (onClose)), link (product::websiteText, juce::URL (product::website))
{
    setName ("About Quarn Lab");
    setDescription (juce::String (product::name) + " by " + product::maker + ". Version " + product::version + ". "
                    + product::kind + ".");
    setWantsKeyboardFocus (true);
    // Keeps Tab traversal among the panel's own children instead of letting it reach controls
    // under the overlay.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    link.setFont (ui::uiFont (ui::linkDesignSize), false, juce::Justification::centred);
    link.setColour (juce::HyperlinkButton::textColourId, ui::accentOrange);
    addAndMakeVisible (link);

    close.onClick = [this] {
        if (onCloseAbout)
            onCloseAbout();
    };
    addAndMakeVisible (close);
}

void AboutPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.66f));

    const auto card = aboutCardBounds (getLocalBounds());
    ui::drawPanel (g, card.toFloat(), 1);
    g.setColour (ui::accentOrange.withAlpha (0.4f));
    // The half-pixel inset centres the one-pixel outline on the card's outermost pixels. 399 and
    // 247 are cardWidth and cardHeight less 1 and must change with them.
    g.drawRoundedRectangle ((float) card.getX() + 0.5f, (float) card.getY() + 0.5f, 399.0f, 247.0f, 8.0f, 1.0f);

    for (const auto& line : cardLines())
        ui::drawFittedText (g, line.text,
                            juce::Rectangle<int> (card.getX() + 24, card.getY() + line.top, 352, line.height),
                            line.designSize, line.colour, line.bold, juce::Justification::centred);
}

void AboutPanel::resized()
{
    const auto card = aboutCardBounds (getLocalBounds());
    // Both children are centred by their numbers: 110 + 180 + 110 and 157 + 86 + 157 each make the
    // card's 400.
    link.setBounds (card.getX() + 110, card.getY() + 161, 180, 24);
    close.setBounds (card.getX() + 157, card.getY() + 205, 86, 28);
}

bool AboutPanel::keyPressed (const juce::KeyPress& key)
{
    // Comparing with a bare key code matches only when no modifier is held, so Shift+Escape is
    // passed on.
    if (key != juce::KeyPress::escapeKey)
        return false;
    if (onCloseAbout)
        onCloseAbout();
    return true;
}

void AboutPanel::mouseDown (const juce::MouseEvent& e)
{
    pressedOutsideCard = ! aboutCardBounds (getLocalBounds()).contains (e.getPosition());
}

void AboutPanel::mouseUp (const juce::MouseEvent& e)
{
    // Only a click that both starts and ends on the dimmed area closes the box:
    // a drag out of the card (selecting, aiming at the link) must not.
    const auto releasedOutside = ! aboutCardBounds (getLocalBounds()).contains (e.getPosition());
    const auto wasClick = ! e.mouseWasDraggedSinceMouseDown();
    const auto closes = pressedOutsideCard && releasedOutside && wasClick;
    pressedOutsideCard = false;
    if (closes && onCloseAbout)
        onCloseAbout();
}
} // namespace quarn

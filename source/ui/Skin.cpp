/*
 * Paints combo boxes, horizontal sliders and rotary knobs in the palette's colours and routes
 * JUCE's font queries to the editor's typeface. The constructor gives the base class a colour
 * scheme, renders the knob face once and then overrides single widget colours; the drawing methods
 * only read what was set up there. Most font hooks take a font from the label or the base class
 * and pass it through toUiFont, while getTypefaceForFont catches text that still asks for the
 * default face.
 */
#include "ui/Skin.h"

#include "ui/Drawing.h"

namespace quarn::ui
{
namespace
{
    // Widgets the Skin does not draw (popup menus, scroll bars, alert windows,
    // tooltips, lists) keep LookAndFeel_V4's drawing in these colours.
    juce::LookAndFeel_V4::ColourScheme darkScheme()
    {
        // The scheme is positional: window, widget and menu backgrounds, outline, default text,
        // default fill, highlighted text, highlighted fill, menu text. Swapping two entries still
        // compiles but recolours unrelated widgets.
        return { windowBackground, backgroundDeep, backgroundDeep, gridLine,  textBright,
                 scrollBarThumb,   textBright,     menuHighlight,  textBright };
    }

    // Angles are in radians, clockwise from the top, the same convention JUCE uses for rotary
    // sliders. The final true starts a new sub-path, so no line is drawn from the path's origin to
    // the arc.
    juce::Path arc (juce::Point<float> centre, float radius, float from, float to)
    {
        juce::Path path;
        path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
        return path;
    }
} // namespace

Skin::Skin() : juce::LookAndFeel_V4 (darkScheme()), knobImage (createKnobImage())
{
    // Runs after the base constructor has filled in colours from the scheme, so these entries
    // replace the scheme's.
    setWidgetColours();
}

void Skin::setWidgetColours()
{
    // These are defaults for the whole look: a colour set on a component itself still wins, as
    // with the transparent background SoundBrowser gives its list.
    setColour (juce::Label::textColourId, textBright);
    setColour (juce::ComboBox::textColourId, textBright);
    setColour (juce::ComboBox::arrowColourId, accentOrange);
    setColour (juce::ComboBox::backgroundColourId, backgroundDeep);
    setColour (juce::ComboBox::outlineColourId, gridLine);
    setColour (juce::Slider::textBoxTextColourId, textBright);
    setColour (juce::Slider::textBoxOutlineColourId, gridLine);
    setColour (juce::Slider::textBoxBackgroundColourId, backgroundDeep);
    setColour (juce::Slider::thumbColourId, accentOrange);
    setColour (juce::Slider::trackColourId, accentOrange);
    setColour (juce::TextEditor::backgroundColourId, backgroundDeep);
    setColour (juce::TextEditor::textColourId, textBright);
    setColour (juce::TextEditor::highlightColourId, textSelection);
    setColour (juce::TextEditor::outlineColourId, gridLine);
    setColour (juce::TextEditor::focusedOutlineColourId, accentOrange);
    setColour (juce::PopupMenu::backgroundColourId, backgroundDeep);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, menuHighlight);
    setColour (juce::ScrollBar::thumbColourId, scrollBarThumb);
}

//==============================================================================
void Skin::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                         juce::ComboBox& box)
{
    const auto w = (float) width;
    const auto h = (float) height;
    // The 0.6 inset keeps the one-pixel outline inside the component: its stroke covers 0.1 to 1.1
    // from the edge and is not clipped.
    fillGradient (g, { 0.6f, 0.6f, w - 1.2f, h - 1.2f }, comboTop, comboBottom, 5.0f);

    // Passing true counts the children too, so hovering over or focusing the label inside the box
    // also lights it.
    const auto active = box.isMouseOver (true) || isButtonDown || box.hasKeyboardFocus (true);
    g.setColour (active ? accentOrange : gridLine);
    g.drawRoundedRectangle (0.6f, 0.6f, w - 1.2f, h - 1.2f, 5.0f, 1.0f);

    juce::Path chevron;
    chevron.startNewSubPath (w - 19.0f, h / 2.0f - 2.0f);
    chevron.lineTo (w - 14.0f, h / 2.0f + 2.5f);
    chevron.lineTo (w - 9.0f, h / 2.0f - 2.0f);
    g.setColour (active ? accentOrange : textDim);
    g.strokePath (chevron, juce::PathStrokeType (1.7f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::Font Skin::getComboBoxFont (juce::ComboBox& box)
{
    // A box 29 pixels high gets comboDesignSize, one of 30 gets tallComboDesignSize.
    return uiFont (box.getHeight() < 30 ? comboDesignSize : tallComboDesignSize);
}

void Skin::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label ends at 5 + width - 24 = width - 19, exactly where drawComboBox starts the
    // chevron. Change both together or long text runs under the arrow.
    label.setBounds (5, 0, box.getWidth() - 24, box.getHeight());
    label.setFont (getComboBoxFont (box));
}

//==============================================================================
void Skin::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                             float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                             juce::Slider& slider)
{
    if (style != juce::Slider::LinearHorizontal)
    {
        juce::LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                                slider);
        return;
    }

    const auto left = (float) x;
    const auto cy = (float) y + (float) height / 2.0f;
    g.setColour (backgroundDeep);
    g.fillRoundedRectangle (left, cy - 3.0f, (float) width, 6.0f, 3.0f);

    // A fill of one pixel or less is skipped, which also covers a position at or left of the
    // track's start.
    if (sliderPos - left > 1.0f)
        fillGradient (g, { left, cy - 3.0f, sliderPos - left, 6.0f }, accentOrange, sliderFillEnd, 3.0f);

    // The thumb is 11 wide and centred on sliderPos, but held within the track: with x 0 and width
    // 100, position 100 would put its left edge at 94.5 and is limited to 89. The jmax keeps the
    // upper limit from falling below the lower one when the track is narrower than the thumb.
    const auto t = juce::jlimit (left, juce::jmax (left, left + (float) width - 11.0f), sliderPos - 5.5f);
    g.setColour (backgroundDeep);
    g.fillRoundedRectangle (t - 1.0f, cy - 11.0f, 13.0f, 22.0f, 3.0f);
    fillGradient (g, { t, cy - 10.0f, 11.0f, 20.0f }, textBright, sliderThumbBottom, 2.0f);
    g.setColour (backgroundDeep);
    g.fillRect (t + 2.0f, cy - 0.5f, 7.0f, 1.0f); // the grip
}

void Skin::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion, float startAngle,
                             float endAngle, juce::Slider&)
{
    const juce::Point<float> centre ((float) x + (float) width / 2.0f, (float) y + (float) height / 2.0f);
    // All radii scale with f, the knob's diameter. The value arc has radius 0.61 f, so its
    // diameter is about 0.87 of the shorter side, leaving room for the stroke: a 53-pixel side
    // gives f = 37.6 and an arc 45.9 across.
    const auto f = 0.71f * (float) juce::jmin (width, height);
    const auto knob = juce::Rectangle<float> (f, f).withCentre (centre);

    g.setColour (juce::Colours::black.withAlpha (0.65f));
    g.fillEllipse (knob.expanded (2.0f).translated (0.0f, 2.0f));

    const juce::PathStrokeType stroke (f > 26.0f ? 2.5f : 1.9f, juce::PathStrokeType::curved,
                                       juce::PathStrokeType::rounded);
    // The proportion is clamped so that neither the arc nor the pointer can leave the range
    // between the two angles.
    const auto valueAngle = startAngle + juce::jlimit (0.0f, 1.0f, proportion) * (endAngle - startAngle);
    g.setColour (knobTrack);
    g.strokePath (arc (centre, 0.61f * f, startAngle, endAngle), stroke);
    if (valueAngle > startAngle)
    {
        g.setColour (accentOrange);
        g.strokePath (arc (centre, 0.61f * f, startAngle, valueAngle), stroke);
    }

    // Images are drawn with the current fill's opacity, so it is reset here in case the last arc
    // colour was translucent.
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (knobImage, knob, juce::RectanglePlacement::stretchToFit);

    // The pointer: 0 rad points up, angles grow clockwise.
    const juce::Point<float> direction (std::sin (valueAngle), -std::cos (valueAngle));
    // The pointer ends at 0.48 f, just inside the face's edge at 0.5 f. The wider dark line drawn
    // first leaves a 0.85-pixel border on each side of the bright one.
    const auto inner = centre + direction * (0.19f * f);
    const auto outer = centre + direction * (0.48f * f);
    g.setColour (backgroundDeep);
    g.drawLine ({ inner, outer }, 3.4f);
    g.setColour (textBright);
    g.drawLine ({ inner, outer }, 1.7f);
}

//==============================================================================
juce::Font Skin::getLabelFont (juce::Label& label)
{
    return toUiFont (label.getFont());
}

juce::Font Skin::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    return toUiFont (juce::LookAndFeel_V4::getTextButtonFont (button, buttonHeight));
}

juce::Font Skin::getPopupMenuFont()
{
    return toUiFont (juce::LookAndFeel_V4::getPopupMenuFont());
}

juce::Font Skin::getSliderPopupFont (juce::Slider& slider)
{
    return toUiFont (juce::LookAndFeel_V4::getSliderPopupFont (slider));
}

juce::Font Skin::getAlertWindowTitleFont()
{
    return toUiFont (juce::LookAndFeel_V4::getAlertWindowTitleFont());
}

juce::Font Skin::getAlertWindowMessageFont()
{
    return toUiFont (juce::LookAndFeel_V4::getAlertWindowMessageFont());
}

juce::Font Skin::getAlertWindowFont()
{
    return toUiFont (juce::LookAndFeel_V4::getAlertWindowFont());
}

juce::Typeface::Ptr Skin::getTypefaceForFont (const juce::Font& font)
{
    // Only consulted when the Skin is the default look and feel (the
    // stand-alone app may make it so): the default face becomes the editor's.
    const auto& defaultName = juce::Font::getDefaultSansSerifFontName();
    // A font that names its own typeface is left to the base class; only the default name is
    // replaced.
    if (font.getTypefaceName() == defaultName)
    {
        // uiFont is given design sizes elsewhere in this class, so the font's actual height is
        // divided by fontScale first.
        const auto editorFont = uiFont (font.getHeight() / fontScale, font.isBold());
        if (editorFont.getTypefaceName() != defaultName) // never asks itself again
            return editorFont.getTypefacePtr();
    }
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}
} // namespace quarn::ui

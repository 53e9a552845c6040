/*
 * Draws components and single look-and-feel calls into off-screen software images and judges the
 * result by its pixel colours. Components are given the fixture's skin and a size, then painted
 * without a window. Colours are compared by a summed channel difference, or by which of two
 * palette colours is nearer, which leaves room for antialiasing and blending. Where a glyph or
 * text is tested alone, the image starts out transparent and its most opaque pixel stands for the
 * drawing colour.
 */
#include "ui/Drawing.h"
#include "ui/Skin.h"

#include <gtest/gtest.h>

namespace quarn::ui
{
namespace
{
    // The component needs its size before this call, because the image takes its dimensions from
    // it. Areas the component leaves unpainted stay transparent black, and the component's own
    // alpha level is ignored.
    juce::Image paintComponent (juce::Component& component)
    {
        juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true,
                           juce::SoftwareImageType());
        juce::Graphics g (image);
        component.paintEntireComponent (g, true);
        return image;
    }

    // Sums the channel differences, from 0 for equal colours to 765 for black against white. Alpha
    // is left out, so a test that cares about opacity has to check it separately.
    int distance (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
             + std::abs (a.getBlue() - b.getBlue());
    }

    // The most opaque pixel of an image drawn on a transparent background: its
    // colour is the colour the shape was drawn in.
    juce::Colour strongestPixel (const juce::Image& image)
    {
        // Starts as transparent black, which is also the result for an image with nothing drawn on
        // it. The strict comparison keeps the first of several equally opaque pixels, going row by
        // row.
        juce::Colour best;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > best.getAlpha())
                    best = image.getPixelAt (x, y);
        return best;
    }

    struct SkinFixture : public ::testing::Test
    {
        Skin skin; // declared first: it outlives every component that uses it

        void setUpButton (juce::TextButton& button, int width, int height)
        {
            button.setLookAndFeel (&skin);
            button.setSize (width, height);
        }
    };
} // namespace

TEST_F (SkinFixture, ToggledOnButtonDrawsTheActiveCardAndPlainOneDoesNot)
{
    juce::TextButton on ("Chain"), off ("Chain");
    setUpButton (on, 96, 48);
    setUpButton (off, 96, 48);
    on.setToggleState (true, juce::dontSendNotification);
    // Emptying the text keeps letters away from the sampled pixels; the component name set by the
    // constructor stays "Chain".
    on.setButtonText ({});
    off.setButtonText ({});

    const auto onImage = paintComponent (on);
    const auto offImage = paintComponent (off);

    // The glow tints the middle of the card orange; the plain card stays blue-grey.
    const auto glow = onImage.getPixelAt (48, 30);
    const auto plain = offImage.getPixelAt (48, 30);
    // Red has to lead blue by more than 25, so a slight warm shift would not pass as the glow.
    EXPECT_GT (glow.getRed(), glow.getBlue() + 25) << glow.toString();
    EXPECT_LT (plain.getRed(), plain.getBlue()) << plain.toString();

    // The accent outline at the left edge, against the plain card's grey one.
    const auto edgeOn = onImage.getPixelAt (0, 24);
    const auto edgeOff = offImage.getPixelAt (0, 24);
    // Asks which palette colour is nearer rather than for an exact match, since the outline may
    // blend with what lies beneath it.
    EXPECT_LT (distance (edgeOn, accentOrange), distance (edgeOn, gridLine)) << edgeOn.toString();
    EXPECT_LT (distance (edgeOff, gridLine), distance (edgeOff, accentOrange)) << edgeOff.toString();
}

TEST_F (SkinFixture, Mute3LightsRedWhenOnAndOtherButtonsOrange)
{
    juce::TextButton mute ("mute3"), tune ("tune3");
    for (auto* b : { &mute, &tune })
    {
        setUpButton (*b, 96, 48);
        // Removes only the visible text. The name "mute3" or "tune3" remains, and it is what the
        // accent is chosen by.
        b->setButtonText ({});
        b->setToggleState (true, juce::dontSendNotification);
    }
    const auto red = paintComponent (mute).getPixelAt (0, 24);
    const auto orange = paintComponent (tune).getPixelAt (0, 24);
    EXPECT_LT (distance (red, recordAccent), distance (red, accentOrange)) << red.toString();
    EXPECT_LT (distance (orange, accentOrange), distance (orange, recordAccent)) << orange.toString();
}

TEST_F (SkinFixture, AccentFollowsTransportAndName)
{
    struct Case
    {
        const char* name;
        const char* transport;
        juce::Colour accent;
    };
    // The first three cases carry a transport property, the others rely on the name alone:
    // "mute12" with its number gets the red accent, while a bare "Mute" gets the ordinary orange.
    const Case cases[] = {
        { "Rec", "Rec", recordAccent }, { "Play", "Play", accentTeal }, { "Stop", "Stop", accentOrange },
        { "mute12", "", recordAccent }, { "solo3", "", accentOrange },  { "Mute", "", accentOrange },
    };
    for (const auto& c : cases)
    {
        juce::TextButton button (c.name);
        // An empty transport means the property is not set at all, which is a different state from
        // a property holding an empty string.
        if (*c.transport != 0)
            button.getProperties().set ("transport", c.transport);
        EXPECT_EQ (buttonAccent (button), c.accent) << c.name;
    }
}

TEST_F (SkinFixture, ZoomMagnifierIsBrightWhenEnabledAndDimWhenDisabled)
{
    for (const auto enabled : { true, false })
    {
        juce::TextButton zoom ("Zoom in");
        setUpButton (zoom, 40, 32);
        zoom.getProperties().set ("zoomDirection", 1);
        zoom.setEnabled (enabled);

        // Only the glyph, on a transparent image, so its pixels carry its colour.
        juce::Image glyph (juce::Image::ARGB, 40, 32, true, juce::SoftwareImageType());
        {
            // The inner scope ends the Graphics before the pixels are read, so its drawing is
            // complete by then.
            juce::Graphics g (glyph);
            skin.drawButtonText (g, zoom, false, false);
        }
        const auto seen = strongestPixel (glyph);
        // Stops here if no glyph was drawn, since the colour of a nearly transparent pixel would
        // say nothing.
        ASSERT_GT (seen.getAlpha(), 200) << enabled;
        const auto expected = enabled ? textBright : textDim;
        EXPECT_LE (distance (seen, expected), 6) << enabled << " " << seen.toString();
        EXPECT_EQ (seen.getAlpha(), 255) << "a disabled magnifier keeps full textDim, not faded";
    }
}

TEST_F (SkinFixture, DisabledTextButtonsFadeTheirText)
{
    juce::TextButton button ("Edit");
    setUpButton (button, 63, 26);
    button.setEnabled (false);
    juce::Image text (juce::Image::ARGB, 63, 26, true, juce::SoftwareImageType());
    {
        juce::Graphics g (text);
        skin.drawButtonText (g, button, false, false);
    }
    const auto seen = strongestPixel (text);
    // 0.53 of 255 is about 135. The lower limit leaves room for thin letter strokes that cover no
    // pixel completely.
    EXPECT_GT (seen.getAlpha(), 60);
    EXPECT_LT (seen.getAlpha(), 150); // textDim at 0.53
    // ARGB images store colours multiplied by alpha, so at half opacity the channels read back are
    // rounded more coarsely than those of an opaque pixel.
    EXPECT_LE (distance (seen, textDim), 12) << seen.toString();
}

TEST_F (SkinFixture, HorizontalSliderGetsTheSkinsLookAndVerticalKeepsTheBase)
{
    juce::Slider horizontal (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    juce::Slider vertical (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    for (auto* s : { &horizontal, &vertical })
    {
        s->setLookAndFeel (&skin);
        s->setRange (0.0, 1.0);
        s->setValue (0.5, juce::dontSendNotification);
    }
    // At 0.5 the thumb sits near x = 100 of 200, so x = 40 samples the filled part of the track
    // and x = 170 the empty part.
    horizontal.setSize (200, 40);
    vertical.setSize (40, 200);

    const auto h = paintComponent (horizontal);
    const auto v = paintComponent (vertical);

    // The Skin's thumb is a near-white bar at the middle; its track right of the
    // thumb is backgroundDeep and the fill left of it orange.
    const auto thumbTop = h.getPixelAt (100, 10);
    EXPECT_LE (distance (thumbTop, textBright), 30) << thumbTop.toString();
    EXPECT_LE (distance (h.getPixelAt (170, 20), backgroundDeep), 6) << h.getPixelAt (170, 20).toString();
    EXPECT_LT (distance (h.getPixelAt (40, 18), accentOrange), 40) << h.getPixelAt (40, 18).toString();

    // LookAndFeel_V4 draws the vertical one: a round orange thumb, nothing near white.
    EXPECT_GT (distance (strongestPixel (v), textBright), 60);
    // Counts opaque pixels close to the accent; more than 50 of them means a filled shape and not
    // just a few edge pixels.
    int orange = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 40; ++x)
            orange += distance (v.getPixelAt (x, y), accentOrange) < 20 && v.getPixelAt (x, y).getAlpha() == 255;
    EXPECT_GT (orange, 50);
}

TEST_F (SkinFixture, KnobShowsItsValueArcOnlyUpToTheValue)
{
    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setLookAndFeel (&skin);
    // Angles are radians clockwise from the top. The value 0.3 gives 3.77 + 0.3 * 5.03 = 5.28,
    // about 302 degrees, which is still left of the top; the arc would cross into the right half
    // at roughly 0.5.
    knob.setRotaryParameters (3.77f, 8.8f, true);
    knob.setRange (0.0, 1.0);
    knob.setSize (60, 60);

    const auto countOrange = [] (const juce::Image& image, bool leftHalf) {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = leftHalf ? 0 : 30; x < (leftHalf ? 30 : 60); ++x)
                count += distance (image.getPixelAt (x, y), accentOrange) < 40;
        return count;
    };
    knob.setValue (0.0, juce::dontSendNotification);
    const auto atZero = paintComponent (knob);
    knob.setValue (0.3, juce::dontSendNotification);
    const auto low = paintComponent (knob);

    EXPECT_EQ (countOrange (atZero, true) + countOrange (atZero, false), 0);
    EXPECT_GT (countOrange (low, true), 10); // the arc starts at the lower left...
    EXPECT_EQ (countOrange (low, false), 0); // ...and has not reached the right yet
}

TEST_F (SkinFixture, ComboBoxOutlineAndArrowLightWhenActive)
{
    juce::ComboBox box;
    box.setLookAndFeel (&skin);
    box.setSize (120, 28);
    for (const auto down : { false, true })
    {
        juce::Image image (juce::Image::ARGB, 120, 28, true, juce::SoftwareImageType());
        {
            juce::Graphics g (image);
            // Called directly so that the pressed state can be passed as a flag, without opening a
            // popup.
            skin.drawComboBox (g, 120, 28, down, 0, 0, 120, 28, box);
        }
        const auto edge = image.getPixelAt (60, 0);
        const auto expected = down ? accentOrange : gridLine;
        EXPECT_LT (distance (edge, expected), distance (edge, down ? gridLine : accentOrange)) << down;
    }
    // The font follows the box height in steps: 28 pixels give 12 and 30 pixels give 13, each
    // times fontScale.
    EXPECT_NEAR (skin.getComboBoxFont (box).getHeight(), 12.0f * fontScale, 0.01f);
    box.setSize (120, 30);
    EXPECT_NEAR (skin.getComboBoxFont (box).getHeight(), 13.0f * fontScale, 0.01f);
}
} // namespace quarn::ui

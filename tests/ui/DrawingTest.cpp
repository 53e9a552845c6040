/*
 * Tests the shared drawing helpers by painting into small images in memory and reading single
 * pixels back, and tests the fonts by their measurements and names. Each image starts fully
 * transparent, so any alpha above zero shows that something was drawn there. Colours are mostly
 * compared with a tolerance or by which channel is stronger, since gradients and soft edges rarely
 * give exact values.
 */
#include "ui/Drawing.h"

#include <gtest/gtest.h>

namespace quarn::ui
{
namespace
{
    // The software image type keeps the pixels in ordinary memory, so they are drawn by JUCE's own
    // renderer and not by the platform's.
    juce::Image blankImage (int width, int height)
    {
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        return image;
    }

    // Compares channel by channel, alpha included, so a transparent pixel does not pass for an
    // opaque one of the same colour.
    bool near (juce::Colour a, juce::Colour b, int tolerance = 3)
    {
        return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
            && std::abs (a.getBlue() - b.getBlue()) <= tolerance && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
    }
} // namespace

// 255 is 31 * 8 + 7, so it takes the last colour. In C++ -1 % 8 is -1, so a plain remainder would
// not be enough for a negative track.
TEST (Palette, TrackColoursRepeatEveryEightTracks)
{
    EXPECT_EQ (trackColour (0), juce::Colour (0xffff995a));
    EXPECT_EQ (trackColour (7), juce::Colour (0xff8ad9a1));
    EXPECT_EQ (trackColour (8), trackColour (0));
    EXPECT_EQ (trackColour (255), trackColour (7));
    EXPECT_EQ (trackColour (-1), trackColour (7)); // never indexes outside the palette
}

TEST (FillGradient, RunsFromTheTopColourToTheBottomColour)
{
    auto image = blankImage (40, 100);
    {
        // The inner block ends the Graphics before any pixel is read; the tests below do the same.
        juce::Graphics g (image);
        fillGradient (g, { 0.0f, 0.0f, 40.0f, 100.0f }, juce::Colours::red, juce::Colours::blue, 4.0f);
    }
    EXPECT_TRUE (near (image.getPixelAt (20, 0), juce::Colours::red, 8));
    EXPECT_TRUE (near (image.getPixelAt (20, 99), juce::Colours::blue, 8));
    const auto middle = image.getPixelAt (20, 50);
    // Halfway down, red and blue should have about equal shares.
    EXPECT_NEAR (middle.getRed(), middle.getBlue(), 8);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // rounded corner
}

TEST (DrawPanel, DrawsTheBodyOfEachStyle)
{
    for (int style = 0; style < 2; ++style)
    {
        auto image = blankImage (200, 120);
        {
            juce::Graphics g (image);
            drawPanel (g, { 10.0f, 10.0f, 180.0f, 100.0f }, style);
        }
        // The body starts at y 10, so this is 3 px inside it, past the outline. The gradient has
        // already moved a little there, hence the tolerance of 6.
        const auto top = image.getPixelAt (100, 13);
        EXPECT_TRUE (near (top, panelTop[(size_t) style], 6)) << style << " " << top.toString();
        // The left edge at mid height, away from the corners. The wide tolerance leaves room for
        // the outline to blend with what lies beside it.
        EXPECT_TRUE (near (image.getPixelAt (10, 60), panelOutline[(size_t) style], 40)) << style;
        // The shadow shows two pixels below the body.
        EXPECT_GT (image.getPixelAt (100, 111).getAlpha(), 100) << style;
        // The body ends at y 110, so the shadow has to be gone by the fourth row below it.
        EXPECT_EQ (image.getPixelAt (100, 113).getAlpha(), 0) << style;
    }
}

TEST (DrawPanel, SkipsPanelsOutsideTheClipRegion)
{
    auto image = blankImage (200, 200);
    {
        juce::Graphics g (image);
        g.reduceClipRegion (0, 0, 200, 50);
        drawPanel (g, { 10.0f, 60.0f, 100.0f, 100.0f }, 0); // 10 px below the clip
        g.setColour (juce::Colours::white);
    }
    // Every seventh pixel is enough, as a panel 100 px across cannot fall between the points.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << "," << y;
}

TEST (DrawCard, ActiveCardsGlowInTheAccentAndPlainOnesDoNot)
{
    // The card fills the image, so column 0 is its left outline, and row 24 is clear of the 5 px
    // corners.
    const juce::Rectangle<float> area { 0.0f, 0.0f, 96.0f, 48.0f };
    auto active = blankImage (96, 48);
    auto plain = blankImage (96, 48);
    {
        juce::Graphics g (active);
        drawCard (g, area, accentOrange, true, false, false, 5.0f);
    }
    {
        juce::Graphics g (plain);
        drawCard (g, area, accentOrange, false, false, false, 5.0f);
    }
    // The middle of the active card is tinted towards the accent (more red than
    // blue); the plain card keeps its blue-grey gradient.
    const auto glow = active.getPixelAt (48, 24);
    const auto body = plain.getPixelAt (48, 24);
    EXPECT_GT (glow.getRed(), glow.getBlue() + 20) << glow.toString();
    EXPECT_LT (body.getRed(), body.getBlue()) << body.toString();
    // The outline: the accent around the active card, grey-blue around the plain one.
    const auto activeEdge = active.getPixelAt (0, 24);
    const auto plainEdge = plain.getPixelAt (0, 24);
    EXPECT_GT (activeEdge.getRed(), activeEdge.getBlue() + 60) << activeEdge.toString();
    EXPECT_LT (plainEdge.getRed(), plainEdge.getBlue()) << plainEdge.toString();
}

// Both cards are inactive and differ only in the pressed flag. Row 37 of 40 is close to the foot,
// where the darkening should show.
TEST (DrawCard, PressedCardsDarkenTowardsTheFoot)
{
    auto up = blankImage (60, 40);
    auto down = blankImage (60, 40);
    {
        juce::Graphics g (up);
        drawCard (g, { 0.0f, 0.0f, 60.0f, 40.0f }, accentOrange, false, false, false, 5.0f);
    }
    {
        juce::Graphics g (down);
        drawCard (g, { 0.0f, 0.0f, 60.0f, 40.0f }, accentOrange, false, false, true, 5.0f);
    }
    EXPECT_LT (down.getPixelAt (30, 37).getBrightness(), up.getPixelAt (30, 37).getBrightness());
}

// The scale is 1.23: 12 * 1.23 = 14.76 and 14 * 1.23 = 17.22.
TEST (UiFont, IsTheDesignSizeTimesTheScale)
{
    EXPECT_NEAR (uiFont (12.0f).getHeight(), 14.76f, 0.001f);
    EXPECT_NEAR (uiFont (14.0f, true).getHeight(), 17.22f, 0.001f);
    EXPECT_TRUE (uiFont (14.0f, true).isBold());
    EXPECT_FALSE (uiFont (14.0f).isBold());
}

TEST (UiFont, BoldIsDrawnWithTheBoldFace)
{
    // A bold font that fell back to the regular face would measure the same.
    const juce::String text ("Quarn Lab Percussion Groovebox");
    EXPECT_GT (uiFont (14.0f, true).getStringWidthFloat (text), 1.04f * uiFont (14.0f).getStringWidthFloat (text));
}

// The bold font has to report the same family name as the regular one, whichever family is in use.
TEST (UiFont, UsesSegoeUiOrTheEmbeddedStandIn)
{
    const auto name = uiFont (12.0f).getTypefaceName();
    if (usesSystemTypeface())
        EXPECT_EQ (name, "Segoe UI");
    else
        EXPECT_EQ (name, "Open Sans");
    EXPECT_EQ (uiFont (12.0f, true).getTypefaceName(), name);
}

TEST (UiFont, DefaultWidgetFontsBecomeTheEditorsAndOthersStay)
{
    const auto converted = toUiFont (juce::Font (15.0f, juce::Font::bold));
    EXPECT_EQ (converted.getTypefaceName(), uiFont (12.0f).getTypefaceName());
    // The height is kept as it was; the scale of uiFont is not applied, which would have made it
    // 18.45.
    EXPECT_NEAR (converted.getHeight(), 15.0f, 0.001f);
    EXPECT_TRUE (converted.isBold());

    // A font that names its own typeface must pass through, or monospaced text would lose its even
    // columns.
    const juce::Font mono (juce::Font::getDefaultMonospacedFontName(), 13.0f, juce::Font::plain);
    EXPECT_EQ (toUiFont (mono).getTypefaceName(), mono.getTypefaceName());
}

TEST (FittedText, DrawsInTheColourGivenInsideTheArea)
{
    auto image = blankImage (120, 30);
    {
        juce::Graphics g (image);
        drawFittedText (g, "Quarn", juce::Rectangle<int> (10, 5, 100, 20), 12.0f, juce::Colours::red, true,
                        juce::Justification::centred);
    }
    int inked = 0;
    for (int y = 0; y < 30; ++y)
    {
        for (int x = 0; x < 120; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            if (c.getAlpha() == 0)
                continue;
            ++inked;
            // The area spans x 10 to 109 and y 5 to 24; one extra pixel on each side allows for
            // smoothed glyph edges.
            EXPECT_TRUE (x >= 9 && x <= 110 && y >= 4 && y <= 25) << x << "," << y;
            // Pixels are read back with the alpha divided out, so a faint edge pixel still shows
            // strong red.
            EXPECT_GT (c.getRed(), 200);
            EXPECT_LT (c.getGreen(), 30);
        }
    }
    // Needed because the checks in the loop would all pass on an image with nothing drawn.
    EXPECT_GT (inked, 40);
}
} // namespace quarn::ui

/*
 * Checks that an about overlay centres its card, closes on the right clicks and keys, names itself
 * for accessibility and dims what lies around it. The fixture gives the panel a close callback
 * that only adds to a counter, so the input tests send events and then compare the count. Mouse
 * and key events go straight to the panel's handlers, without a window or a message loop.
 */
#include "support/MouseEvents.h"
#include "ui/AboutPanel.h"
#include "ui/Skin.h"

#include <gtest/gtest.h>

namespace quarn
{
namespace
{
    struct AboutFixture : public ::testing::Test
    {
        // Declared before the panel, so it is destroyed after it and outlives the look-and-feel
        // pointer the panel is given.
        ui::Skin skin;
        int closes = 0;
        AboutPanel panel { [this] { ++closes; } };

        AboutFixture()
        {
            panel.setLookAndFeel (&skin);
            panel.setBounds (0, 0, 1280, 800);
        }
        ~AboutFixture() override { panel.setLookAndFeel (nullptr); }

        juce::MouseEvent event (juce::Point<float> at, juce::Point<float> downAt, bool dragged)
        {
            return quarntest::mouseEvent (panel, at, juce::ModifierKeys(), 1, downAt, dragged);
        }

        void click (juce::Point<float> down, juce::Point<float> up)
        {
            // The release event carries the press point and this flag. A press at (100, 100)
            // released at (1200, 700) differs, so it arrives as a drag.
            const auto dragged = down != up;
            panel.mouseDown (event (down, down, false));
            panel.mouseUp (event (up, down, dragged));
        }
    };

    // The card of a 1280 x 800 overlay is (440, 276, 400, 248).
    const juce::Point<float> outside { 100.0f, 100.0f };
    const juce::Point<float> alsoOutside { 1200.0f, 700.0f };
    const juce::Point<float> inside { 640.0f, 400.0f };
} // namespace

TEST_F (AboutFixture, CardIsCentred)
{
    EXPECT_EQ (aboutCardBounds (panel.getLocalBounds()), juce::Rectangle<int> (440, 276, 400, 248));
    EXPECT_EQ (panel.closeButton().getBounds(), juce::Rectangle<int> (597, 481, 86, 28));
}

TEST_F (AboutFixture, AClickOutsideTheCardCloses)
{
    click (outside, outside);
    EXPECT_EQ (closes, 1);
}

TEST_F (AboutFixture, AClickInsideTheCardOrADragFromItDoesNotClose)
{
    click (inside, inside);
    click (inside, outside); // a drag that starts inside and ends outside
    // One pixel in from the card's top left corner at (440, 276), so a hit area that is slightly
    // too small fails here.
    click ({ 441.0f, 277.0f }, { 441.0f, 277.0f });
    EXPECT_EQ (closes, 0);
}

TEST_F (AboutFixture, PressOutsideReleaseInsideOrADragOutsideDoesNotClose)
{
    click (outside, inside);
    click (outside, alsoOutside); // a drag over the dimmed area is not a click
    EXPECT_EQ (closes, 0);
}

TEST_F (AboutFixture, EscapeAndCloseButtonClose)
{
    EXPECT_TRUE (panel.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    // Keys the panel does not use must return false and leave the count at 1.
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress ('a')));
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (closes, 1);
    panel.closeButton().onClick();
    EXPECT_EQ (closes, 2);
}

TEST_F (AboutFixture, NamesItselfForAccessibility)
{
    EXPECT_EQ (panel.getName(), "About Quarn Lab");
    EXPECT_EQ (panel.getDescription(), "Quarn Lab by Nuvra Audio. Version 5.2.0. Percussion Groovebox.");
    EXPECT_TRUE (panel.getWantsKeyboardFocus());
    EXPECT_TRUE (panel.isKeyboardFocusContainer());
}

TEST_F (AboutFixture, DimsTheEditorAroundARaisedCard)
{
    // Cleared to transparent, so the alpha read below is what the panel itself painted: 0.66 x 255
    // is about 168.
    juce::Image image (juce::Image::ARGB, 1280, 800, true, juce::SoftwareImageType());
    {
        // The inner scope ends the drawing context before any pixel is read.
        juce::Graphics g (image);
        panel.paintEntireComponent (g, true);
    }
    const auto dim = image.getPixelAt (50, 50);
    EXPECT_EQ (dim.getRed(), 0);
    EXPECT_NEAR (dim.getAlpha(), 168, 2);          // black at 0.66
    const auto body = image.getPixelAt (460, 300); // inside the card, clear of its text
    EXPECT_EQ (body.getAlpha(), 255);
    EXPECT_GT (body.getBlue(), body.getRed()); // the style-1 panel's blue-grey
}
} // namespace quarn

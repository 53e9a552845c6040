#include "support/ProcessorAccess.h"
#include "ui/PianoRollFixture.h"

namespace quarn::testing
{
namespace
{
    using RollPicture = PianoRollFixture;

    TEST_F (RollPicture, RowsShadeBlackKeysAndLinesMarkTheBeats)
    {
        const auto image = picture();
        const int x = roll::columnX (1, 752) + 20;
        // Lowest pitch 48 (C): row 1 is C#, row 2 D.
        EXPECT_EQ (image.getPixelAt (x, roll::rowY (1) + 6), juce::Colour (0xff101728));
        EXPECT_EQ (image.getPixelAt (x, roll::rowY (2) + 6), juce::Colour (0xff202d42));
        EXPECT_EQ (image.getPixelAt (roll::columnX (4, 752), 300), juce::Colour (0xff68767f)); // a beat
        EXPECT_EQ (image.getPixelAt (roll::columnX (5, 752), 300), juce::Colour (0xff39455d));
        // The keyboard: a white key is bright, a black key dark grey.
        EXPECT_GT (image.getPixelAt (240, roll::rowY (2) + 6).getBrightness(), 0.7f);
        EXPECT_EQ (image.getPixelAt (240, roll::rowY (1) + 6), juce::Colour (0xff495155));
        EXPECT_GT (image.getPixelAt (275, roll::rowY (1) + 6).getBrightness(), 0.7f); // white behind it
    }

    TEST_F (RollPicture, VelocityBarsRiseWithVelocity)
    {
        note (3, 60, 1, 127);
        note (5, 60, 1, 32);
        const auto image = picture();
        const auto barTop = [&image] (int column) {
            const int x = roll::columnX (column, 752) + 5;
            int y = roll::laneBottom - 1;
            while (y > roll::laneTop && image.getPixelAt (x, y - 1).getRed() > 150)
                --y;
            return y;
        };
        EXPECT_NEAR (barTop (3), roll::laneTop, 1);
        EXPECT_NEAR (barTop (5), roll::laneBottom - 32 * 76 / 127, 1);
        EXPECT_EQ (barTop (4), roll::laneBottom - 1); // no note, no bar
        // The bar is 6 px wide from 2 px right of the column line.
        EXPECT_LT (image.getPixelAt (roll::columnX (3, 752) + 10, 620).getRed(), 60);
    }

    TEST_F (RollPicture, SelectedNoteIsOutlinedBright)
    {
        note (2, 60, 2);
        note (6, 60, 2);
        session.selectAt (0, 6);
        const auto image = picture();
        const auto selected = roll::noteBounds (6, stepAt (6), state().window (752));
        const auto other = roll::noteBounds (2, stepAt (2), state().window (752));
        const auto edge = [&image] (juce::Rectangle<int> r) { return image.getPixelAt (r.getX() + 10, r.getY() + 1); };
        EXPECT_GT (edge (selected).getBrightness(), 0.9f);
        EXPECT_GT (edge (selected).getBlue(), 200);
        EXPECT_LT (edge (other).getBlue(), 120); // the orange outline
    }

    TEST_F (RollPicture, PlayheadAppearsOnlyInsideTheWindow)
    {
        // The line is 1.5 px wide: look for its warm colour around its x.
        const auto drawnAt = [this] (float position, int x) {
            quarn::ProcessorTestAccess::display (processor).displayPosition = position;
            roll.followPlayhead();
            const auto image = picture();
            for (int dx = -1; dx <= 1; ++dx)
            {
                const auto c = image.getPixelAt (x + dx, 400);
                if (c.getRed() > 200 && c.getRed() > c.getBlue() + 70)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE (drawnAt (2.0f, 284 + 2 * 47));
        EXPECT_FALSE (drawnAt (2.0f, 284 + 4 * 47 + 20));
        EXPECT_FALSE (drawnAt (20.0f, 284 + 4 * 47)); // outside the window
        state().firstStep = 16;
        EXPECT_TRUE (drawnAt (20.0f, 284 + 4 * 47));
    }

    TEST_F (RollPicture, PressedKeyAndPatternEndAreShown)
    {
        makePattern (1, 10);
        press ({ 240, roll::rowY (2) + 6 });
        auto image = picture();
        const auto key = image.getPixelAt (240, roll::rowY (2) + 6);
        EXPECT_GT (key.getRed(), 230);
        EXPECT_LT (key.getBlue(), 190); // orange over the white key
        release();
        image = picture();
        EXPECT_GT (image.getPixelAt (240, roll::rowY (2) + 6).getBlue(), 190);

        // Columns past the end of a 10-step pattern are darker than inside it.
        const int y = roll::rowY (2) + 6;
        EXPECT_LT (image.getPixelAt (roll::columnX (12, 752) + 20, y).getBrightness(),
                   image.getPixelAt (roll::columnX (8, 752) + 20, y).getBrightness() * 0.7f);
    }
} // namespace
} // namespace quarn::testing

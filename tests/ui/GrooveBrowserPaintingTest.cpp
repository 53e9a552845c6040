/*
 * Checks the browser's geometry as plain numbers first and then its painting as pixels. The layout
 * tests call the free functions that place detail rows, step cells, hit bars and the progress bar.
 * The pixel tests open the browser through BrowserRig, take a picture and look up colours at
 * points worked out with those same functions, so a wrong layout function is best tracked down in
 * the layout tests. Layout positions count from the left edge of a block that starts 44 pixels in
 * at a width of 1280.
 */
#include "BrowserFixture.h"
#include "ui/GrooveBrowserLayout.h"
#include "ui/GrooveBrowserPainting.h"
#include "ui/Palette.h"

#include <cmath>

namespace quarn::uitest
{
namespace
{
    using namespace grooveLayout;

    TEST (GrooveBrowserLayout, DetailRowsShare335PixelsAtMost39Each)
    {
        // The height is 335 / tracks in whole pixels, capped at 39: 8 tracks would give 41 and get
        // 39, 9 get 37 and 16 get 20. No tracks must give the cap and not a division by zero.
        const std::pair<int, int> cases[] = { { 0, 39 }, { 1, 39 },  { 7, 39 }, { 8, 39 },
                                              { 9, 37 }, { 12, 27 }, { 16, 20 } };
        for (const auto& [tracks, height] : cases)
            EXPECT_EQ (detailRowHeight (tracks), height) << tracks;
        // Rows start at 306, so row 3 at 20 pixels each begins at 306 + 60.
        EXPECT_EQ (detailRowY (3, 20), 366);
    }

    TEST (GrooveBrowserLayout, CellsSplitThe251PixelStrip)
    {
        // A cell is one pixel narrower than its whole-number share: 251 / 16 is 15, which leaves
        // 14. It starts 3 pixels below the row's top and is 6 shorter than the row, so 39 gives
        // 33.
        EXPECT_EQ (detailCell (0, 16, 306, 39), juce::Rectangle<int> (886, 309, 14, 33));
        // The start is multiplied before dividing, so rounding doesn't add up along the strip: 15
        // * 251 / 16 is 235, where 15 steps of 15 pixels would reach just 225.
        EXPECT_EQ (detailCell (15, 16, 306, 39), juce::Rectangle<int> (886 + 15 * 251 / 16, 309, 14, 33));
        EXPECT_EQ (detailCell (63, 64, 306, 20), juce::Rectangle<int> (886 + 247, 309, 2, 14));
        EXPECT_EQ (detailCell (0, 1024, 306, 20).getWidth(), 1); // never thinner than a pixel
        // A bar grows from the cell foot: 13% of the cell at the lowest velocity, all of it at 127.
        const juce::Rectangle<int> cell (886, 309, 14, 33);
        EXPECT_FLOAT_EQ (detailHitBar (cell, 127).getHeight(), 33.0f);
        EXPECT_FLOAT_EQ (detailHitBar (cell, 127).getBottom(), 342.0f);
        // At velocity 1 this comes to 0.1369 * 33, about 4.5 pixels, so the softest hit can still
        // be seen.
        EXPECT_NEAR (detailHitBar (cell, 1).getHeight(), (0.87f / 127.0f + 0.13f) * 33.0f, 1e-4f);
    }

    TEST (GrooveBrowserLayout, ProgressIsThePositionShareOf251)
    {
        // The share is rounded: 8 of 16 is 125.5 and gives 126, while 15.9 of 16 is 249.4 and
        // gives 249. Positions past the end stay at 251, and a negative position, a length of zero
        // or a NaN gives 0.
        const std::tuple<float, int, int> cases[] = {
            { 0.0f, 16, 0 },  { 8.0f, 16, 126 }, { 15.9f, 16, 249 },        { 16.0f, 16, 251 }, { 40.0f, 16, 251 },
            { -1.0f, 16, 0 }, { 5.0f, 0, 0 },    { std::nanf (""), 16, 0 }, { 32.0f, 64, 126 },
        };
        for (const auto& [position, length, progress] : cases)
            EXPECT_EQ (progressFor (position, length), progress) << position << " of " << length;
        // At a width of 1280 the bar starts at 44 + 886 = 930, right above the cells, which begin
        // in the row at 306.
        EXPECT_EQ (progressBarIn (1280), juce::Rectangle<int> (44 + 886, 301, 251, 3));
        EXPECT_TRUE (inStarColumn (42));
        EXPECT_FALSE (inStarColumn (43));
    }

    struct GrooveBrowserPixels : BrowserRig
    {
        static constexpr int a = 44; // the block's left edge at 1280 pixels
    };

    TEST_F (GrooveBrowserPixels, DetailsShowEveryTrackInItsColourWithItsHits)
    {
        browser->openBrowser (13, true);
        const auto& details = *browser->getDetails();
        const auto image = picture();
        const int h = detailRowHeight (details.tracks);
        for (int t = 0; t < details.tracks; ++t)
        {
            // Sampled halfway down the row, inside the colour mark that stands for the track.
            const int y = detailRowY (t, h);
            EXPECT_EQ (image.getPixelAt (a + 691, y + h / 2), ui::trackColour (t)) << t;
            for (int i = 0; i < details.length(); ++i)
            {
                // Layout cells count from the block, so they are shifted by its left edge to match
                // the picture.
                const auto cell = detailCell (i, details.length(), y, h).translated (a, 0);
                // Bars grow upwards, so the foot tells whether a step is on, and the top tells
                // whether its bar stays short of full height.
                const auto foot = image.getPixelAt (cell.getCentreX(), cell.getBottom() - 2);
                const auto top = image.getPixelAt (cell.getCentreX(), cell.getY() + 1);
                const auto& step = details.stepAt (t, i);
                // The background changes every four steps: 0 to 3 are lighter, 4 to 7 darker, 8 to
                // 11 lighter again.
                const auto cellColour = (i & 4) == 0 ? juce::Colour (0xff29374f) : ui::backgroundDeep;
                EXPECT_EQ (foot, step.on ? ui::trackColour (t) : cellColour) << t << " " << i;
                // Steps from velocity 120 up are left out, since their bars may reach the sampled
                // top pixel.
                if (! step.on || step.vel < 120)
                    EXPECT_EQ (top, cellColour) << t << " " << i;
            }
        }
    }

    TEST_F (GrooveBrowserPixels, NoSelectionLeavesTheKitColumnEmpty)
    {
        // No favourite has been stored, so this filter empties the list and leaves nothing to
        // select. The toggle sends no notification, so openBrowser() is what has to apply it.
        browser->favouritesButton.setToggleState (true, juce::dontSendNotification);
        browser->openBrowser (13, true);
        ASSERT_EQ (browser->getDetails(), nullptr);
        const auto image = picture();
        // Scans the colour column downwards from the first row, so a mark left over in any palette
        // colour is found wherever it lies.
        for (int y = 306; y < 640; ++y)
            for (const auto& colour : ui::trackPalette)
                ASSERT_NE (image.getPixelAt (a + 691, y), colour) << y;
    }

    TEST_F (GrooveBrowserPixels, TheProgressBarShowsOnlyWhilePreviewing)
    {
        browser->openBrowser (13, true);
        const int length = browser->getDetails()->length();
        auto image = picture();
        // Without a preview, neither the filled part nor the empty track of the bar may be
        // painted.
        EXPECT_NE (image.getPixelAt (a + 886 + 50, 302), ui::accentTeal);
        EXPECT_NE (image.getPixelAt (a + 886 + 200, 302), ui::gridLine);

        browser->setPreview (true);
        // Works back from the wanted result: 100 / 251 of the pattern length has to come out as a
        // progress of 100 pixels once the poll reads it.
        position = (float) length * 100.0f / 251.0f;
        browser->timerCallback();
        ASSERT_EQ (browser->getPreviewProgress(), 100);
        image = picture();
        EXPECT_EQ (image.getPixelAt (a + 886, 301), ui::accentTeal);
        // The filled part covers offsets 0 to 99 and the rest 100 to 250. Both sides of each
        // border are sampled, and rows 301 to 303 cover the bar's height of 3.
        EXPECT_EQ (image.getPixelAt (a + 886 + 99, 303), ui::accentTeal);
        EXPECT_EQ (image.getPixelAt (a + 886 + 100, 302), ui::gridLine);
        EXPECT_EQ (image.getPixelAt (a + 886 + 250, 302), ui::gridLine);
        EXPECT_NE (image.getPixelAt (a + 886 + 251, 302), ui::gridLine);
    }

    juce::Image rowPicture (const GrooveBrowser& browser, int row, int program, bool selected)
    {
        // Starts out transparent, so an alpha of 0 proves that the row painter left a pixel alone.
        juce::Image image (juce::Image::ARGB, 617, 44, true);
        juce::Graphics g (image);
        paintGrooveRow (g, browser, row, program, 617, 44, selected);
        return image;
    }

    TEST_F (GrooveBrowserPixels, RowsShowTheStarTheStripesAndTheSelection)
    {
        star (13, "1");
        browser->openBrowser (13, true);
        // Row and program are passed separately, so program 14 can be painted as row 0 and as row
        // 1 to show that the stripe follows the row.
        const auto favourite = rowPicture (*browser, 0, 13, false);
        const auto plain = rowPicture (*browser, 0, 14, false);
        EXPECT_EQ (favourite.getPixelAt (22, 22), ui::accentOrange);
        EXPECT_NE (plain.getPixelAt (22, 22), ui::accentOrange);
        EXPECT_EQ (plain.getPixelAt (22, 22).getAlpha(), 0); // only an outline
        EXPECT_GT (plain.getPixelAt (22, 13).getAlpha(), 0); // the outline near the top point

        EXPECT_EQ (plain.getPixelAt (40, 5).getAlpha(), 0); // even rows show the list's background
        EXPECT_EQ (rowPicture (*browser, 1, 14, false).getPixelAt (40, 5), juce::Colour (0xff131c2c));

        const auto selected = rowPicture (*browser, 1, 14, true);
        const auto edge = selected.getPixelAt (1, 22);
        // The outline may blend with what lies beneath it, so the test asks for clearly more red
        // than blue instead of an exact colour.
        EXPECT_GT (edge.getRed(), edge.getBlue() + 40); // the orange outline of the active card
    }
} // namespace
} // namespace quarn::uitest

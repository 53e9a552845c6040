/*
 * Paints the grid into an off-screen image and compares single pixels with the colours expected
 * there. GridPaint adds the painting helpers to the Grid fixture, and distance gives the tolerance
 * for blended or antialiased pixels. Other tests check the cost of drawing instead: which areas a
 * playhead move invalidates, when the overview image is rebuilt, and how many heap allocations a
 * paint makes. An image is a still copy, so a test paints again after each change it wants to see.
 */
#include "ui/GridFixture.h"

#include "support/AllocationCounter.h"
#include "ui/GridStyle.h"

#include <cmath>

namespace quarn::testing
{
namespace
{
    // Records what a component asks to have repainted.
    struct RepaintRecorder : juce::CachedComponentImage
    {
        std::vector<juce::Rectangle<int>> areas;
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override
        {
            // A width this large matches neither strip width, so a full repaint fails the test
            // that checks the areas.
            areas.push_back ({ 0, 0, 100000, 100000 });
            return true;
        }
        bool invalidate (const juce::Rectangle<int>& area) override
        {
            areas.push_back (area);
            return true;
        }
        void releaseResources() override {}
    };

    // Sums the differences of red, green and blue, from 0 for equal colours to 765 for black
    // against white. Alpha is ignored.
    int distance (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
             + std::abs (a.getBlue() - b.getBlue());
    }
} // namespace

struct GridPaint : Grid
{
    // The black fill gives pixels that nothing draws on a known colour. Child components are
    // painted too.
    juce::Image paintGrid()
    {
        juce::Image image (juce::Image::ARGB, grid->getWidth(), grid->getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        grid->paintEntireComponent (g, true);
        return image;
    }
    // A pixel low in a cell's bar (velocity 127 fills most of the cell).
    juce::Colour barPixel (const juce::Image& image, int step, int track)
    {
        const auto p = cell (step, track);
        const int top = grid::rowsTop + grid::rowHeight * (track - grid->view().firstRow);
        return image.getPixelAt (p.x, top + 30);
    }
};

TEST_F (GridPaint, WithoutTracksNoRowIsDrawn)
{
    makePattern (0, 16);
    const auto image = paintGrid();
    for (int y : { 60, 150, 300, 400 })
        for (int x : { 150, 400, 700 })
            EXPECT_EQ (image.getPixelAt (x, y), juce::Colours::black) << x << "," << y;
}

TEST_F (GridPaint, RowsAlternateTheirBackgroundsAndTheSelectedRowIsTinted)
{
    selectedTrack = 2;
    refresh();
    const auto image = paintGrid();
    const int x = 290; // between the Fill buttons and the step area
    EXPECT_EQ (image.getPixelAt (x, grid::rowsTop + 3), grid::colours::rowEven);
    EXPECT_EQ (image.getPixelAt (x, grid::rowsTop + 41 + 3), grid::colours::rowOdd);
    // Track 2 is an even row, so the tint is mixed into rowEven. The tolerance of 3 allows for
    // rounding in each channel.
    const auto tinted = grid::colours::rowEven.interpolatedWith (ui::trackColour (2), 0.145f);
    EXPECT_LE (distance (image.getPixelAt (x, grid::rowsTop + 82 + 3), tinted), 3);
}

TEST_F (GridPaint, CellsShowTheirVelocityAsBarHeight)
{
    setStep (0, 1, true, 127);
    setStep (0, 2, true, 1);
    const auto image = paintGrid();
    const int top = grid::rowsTop;
    const int x1 = cell (1, 0).x, x2 = cell (2, 0).x;
    // Velocity 127: the bar reaches 28 px above the cell foot; velocity 1 only 4.
    EXPECT_GT (distance (image.getPixelAt (x1, top + 12), grid::colours::cellOddBeat), 60);
    // At 12 px the low bar leaves the cell background visible, and at 32 px it covers it, so the
    // two samples measure height.
    EXPECT_LE (distance (image.getPixelAt (x2, top + 12), grid::colours::cellEvenBeat), 3);
    EXPECT_GT (distance (image.getPixelAt (x2, top + 32), grid::colours::cellEvenBeat), 60);
}

TEST_F (GridPaint, ACycleRepeatsItsStepsInTheDimmerColour)
{
    change ([] (Sequence& s) { s.cycle[1] = 3; });
    for (int s = 0; s < 3; ++s)
        setStep (1, s, true, 127);
    const auto image = paintGrid();
    const auto background = grid::colours::rowOdd;
    for (int s = 0; s < 3; ++s)
    {
        const auto own = barPixel (image, s, 1);
        // Steps of three keep the phase: step 1 is compared with 4, 7, 10 and 13. A repeat must be
        // nearer to the row background than its source, yet still stand out from it.
        for (int repeat = s + 3; repeat < 16; repeat += 3)
        {
            const auto shown = barPixel (image, repeat, 1);
            EXPECT_LT (distance (shown, background), distance (own, background)) << "repeat " << repeat;
            EXPECT_GT (distance (shown, background), 30) << "still drawn: " << repeat;
        }
    }
}

TEST_F (GridPaint, MutedAndUnsoloedTracksAreDrawnDark)
{
    const auto dark = grid::colours::textDim.darker (0.3f);
    auto barOf = [this] (const juce::Image& image, int track) {
        return image.getPixelAt (1, grid::rowsTop + grid::rowHeight * track + 20);
    };
    auto image = paintGrid();
    EXPECT_EQ (barOf (image, 1), ui::trackColour (1));

    processor.setParameterNotifyingHost ("mute2", 1.0f);
    image = paintGrid();
    EXPECT_EQ (barOf (image, 1), dark);
    EXPECT_EQ (barOf (image, 0), ui::trackColour (0));

    // Mute is released first, so that the dark bar below can come only from the solo on track 3.
    processor.setParameterNotifyingHost ("mute2", 0.0f);
    processor.setParameterNotifyingHost ("solo4", 1.0f);
    image = paintGrid();
    EXPECT_EQ (barOf (image, 1), dark);
    EXPECT_EQ (barOf (image, 3), ui::trackColour (3));
}

TEST_F (GridPaint, TheSelectedCellIsFramed)
{
    selectedTrack = 1;
    selectedPosition = 5;
    refresh();
    const auto image = paintGrid();
    const auto v = grid->view();
    // Six pixels in from the left side of the cell, the sample meets the top edge of the frame.
    const int x = (int) std::round (v.xOfStep (5.0)) + 6;
    const int frameY = grid::rowsTop + grid::rowHeight + 5;
    EXPECT_LE (distance (image.getPixelAt (x, frameY), grid::colours::textBright), 80);
    EXPECT_GT (distance (image.getPixelAt (x, frameY + grid::rowHeight), grid::colours::textBright), 200)
        << "no frame one row lower";
}

TEST_F (GridPaint, NarrowCellsDrawBarsAtEveryOnStep)
{
    makePattern (2, 1024);
    // With every second step on, a pixel column that covers two steps holds one that is on. Nearly
    // all columns of the first half must therefore show the track colour.
    for (int s = 0; s < 512; s += 2)
        setStep (0, s, true, 127);
    grid->setVisibleSteps (1024, 0.0f);
    const auto image = paintGrid();
    const int middle = (int) grid->view().xOfStep (512.0);
    int left = 0, right = 0;
    for (int x = grid::stepLeft; x < grid->view().gridRight; ++x)
        if (distance (image.getPixelAt (x, grid::rowsTop + 30), ui::trackColour (0)) < 200)
            ++(x < middle ? left : right);
    EXPECT_GT (left, (middle - grid::stepLeft) * 9 / 10) << "the first half shows its bars";
    EXPECT_EQ (right, 0) << "the second half is empty";
}

TEST_F (GridPaint, AudioLanesShowTheClipAndItsPeaks)
{
    makeAudioTrack (1, 4);
    processor.setParameterNotifyingHost ("bpm", 120.0f); // one second of clip is 8 steps
    const auto image = paintGrid();
    const auto v = grid->view();
    const int top = grid::rowsTop + grid::rowHeight;
    // Rounding inwards keeps both columns within the clip. The offsets of 3 and 4 px then step
    // clearly to one side of an edge, past any blended pixel.
    const int start = (int) std::ceil (v.xOfStep (4.0));
    const int end = (int) std::floor (v.xOfStep (12.0));
    EXPECT_LE (distance (image.getPixelAt (start - 3, top + 20), grid::colours::rowOdd), 3)
        << "nothing before the clip";
    // The swing grows from silence: its peaks reach the lane's top late, not early.
    const auto colour = ui::trackColour (1);
    EXPECT_LE (distance (image.getPixelAt (end - 3, top + 8), colour), 40);
    EXPECT_GT (distance (image.getPixelAt (start + 3, top + 8), colour), 100);
    EXPECT_LE (distance (image.getPixelAt (end + 4, top + 20), grid::colours::rowOdd), 3) << "the clip ends at step 12";
}

TEST_F (GridPaint, ThePlayheadIsDrawnInsideTheView)
{
    grid->setPlayhead (3.0f);
    const auto image = paintGrid();
    const int x = (int) std::floor (grid->view().xOfStep (3.0));
    float brightest = 0.0f;
    // The line may fall between two pixel columns, so the brightest of three neighbours is taken.
    for (int dx = -1; dx <= 1; ++dx)
        brightest = std::max (brightest, image.getPixelAt (x + dx, 300).getBrightness());
    EXPECT_GT (brightest, 0.6f);
    EXPECT_LT (image.getPixelAt (x + 8, 300).getBrightness(), 0.3f);
}

TEST_F (GridPaint, PlayheadMovesRepaintOnlyTheTwoStrips)
{
    makePattern (2, 64);
    grid->setVisibleSteps (32, 0.0f);
    // With Follow on, a playhead move could page the view and repaint far more than the strips.
    button ("Follow").setToggleState (false, juce::dontSendNotification);
    auto* recorder = new RepaintRecorder;
    // The component takes ownership of the recorder. Passing nullptr at the end deletes it, so the
    // pointer must not be used after that.
    grid->setCachedComponentImage (recorder);
    grid->setPlayhead (4.0f);
    recorder->areas.clear();
    grid->setPlayhead (4.0f);
    EXPECT_TRUE (recorder->areas.empty()) << "an unchanged position repaints nothing";
    grid->setPlayhead (5.0f);
    // The old and the new position each need a 16 px strip in the grid and a 5 px strip in the
    // overview, four areas in all.
    ASSERT_EQ (recorder->areas.size(), 4u);
    for (const auto& area : recorder->areas)
        EXPECT_TRUE (area.getWidth() == 16 || area.getWidth() == 5) << area.toString();
    grid->setCachedComponentImage (nullptr);
}

TEST_F (GridPaint, TheOverviewIsRebuiltOnlyWhenItsInputsChange)
{
    grid::Overview overview;
    // A constant rate, so that between two calls only the version or the view field changed by the
    // test differs.
    const auto rate = [] (int) { return 6000.0; };
    auto v = grid->view();
    EXPECT_TRUE (overview.update (shown, v, 7, rate));
    EXPECT_FALSE (overview.update (shown, v, 7, rate));
    EXPECT_TRUE (overview.update (shown, v, 8, rate)) << "a new version";
    v.visibleSteps = 64;
    EXPECT_TRUE (overview.update (shown, v, 8, rate)) << "a new span";
    v.gridRight += 10;
    EXPECT_TRUE (overview.update (shown, v, 8, rate)) << "a new width";
    EXPECT_FALSE (overview.update (shown, v, 8, rate));
}

TEST_F (GridPaint, TheOverviewMarksEveryOnStepInItsTracksColour)
{
    setStep (2, 8, true);
    grid::Overview overview;
    auto v = grid->view();
    // Sixteen steps across the image put step 8 at its middle; the added pixel moves the sample
    // inside the mark.
    v.visibleSteps = 16;
    overview.update (shown, v, 1, [] (int) { return 6000.0; });
    const auto& image = overview.image();
    const int x = image.getWidth() * 8 / 16 + 1;
    const int y = grid::overviewBandTop (2, 4) + 1;
    EXPECT_EQ (image.getPixelAt (x, y), ui::trackColour (2));
    // Places without a step stay transparent, so the background can show through the overview
    // image.
    EXPECT_EQ (image.getPixelAt (x, grid::overviewBandTop (1, 4) + 1).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (image.getWidth() * 4 / 16 + 1, y).getAlpha(), 0);
}
} // namespace quarn::testing

namespace quarn::testing
{
TEST_F (GridPaint, PaintingMoreCellsAllocatesNothingMore)
{
    // Narrow cells, names and labels: the count of heap allocations of a
    // paint must not grow with the cells that are on.
    makePattern (9, 1024);
    grid->setVisibleSteps (1024, 0.0f);
    juce::Image image (juce::Image::ARGB, grid->getWidth(), grid->getHeight(), true);
    auto allocationsOfAPaint = [&] {
        paintGrid(); // names, labels and the overview are made on the first paint after a change
        // Graphics is created before the counting scope, so its own allocations are left out of
        // the count.
        juce::Graphics g (image);
        quarntest::AllocationScope scope;
        grid->paintEntireComponent (g, true);
        return scope.count();
    };
    const auto empty = allocationsOfAPaint();
    change ([] (Sequence& s) {
        for (int b = 0; b < maxBlocks; ++b)
            for (int t = 0; t < 9; ++t)
                for (auto& step : s.pageForWrite (b)[(size_t) t])
                    step.on = true;
    });
    const auto full = allocationsOfAPaint();
    // The margin of 8 is tiny against 9 * 1024 = 9,216 cells, so even one allocation per row of
    // cells would exceed it.
    EXPECT_LE (full, empty + 8) << "9,216 cells on";
}
} // namespace quarn::testing

namespace quarn::testing
{
TEST_F (GridPaint, DropTargetsAreMarkedOverTheRows)
{
    const int boundary = grid::rowsTop + 2 * grid::rowHeight; // between tracks 1 and 2
    // Three pixels into row 2 is its upper half, so the sound would be inserted before track 2 and
    // the line lies on the boundary.
    grid->itemDragMove (soundAt (1, { 500, boundary + 3 }));
    auto image = paintGrid();
    EXPECT_LE (distance (image.getPixelAt (600, boundary), grid::colours::accentOrange), 60) << "the insert line";
    EXPECT_GT (distance (image.getPixelAt (600, boundary + 10), grid::colours::accentOrange), 100);

    grid->itemDragMove (soundAt (1, { 40, grid::rowsTop + grid::rowHeight + 20 }));
    image = paintGrid();
    const int boxTop = grid::rowsTop + grid::rowHeight + 12;
    // Captures image by reference, so each call reads the picture painted last.
    const auto frameDistance = [&] {
        return std::min (distance (image.getPixelAt (60, boxTop - 1), grid::colours::accentOrange),
                         distance (image.getPixelAt (60, boxTop), grid::colours::accentOrange));
    };
    EXPECT_LE (frameDistance(), 150) << "the replace frame (a 1.3 px line across two pixel rows)";
    EXPECT_GT (distance (image.getPixelAt (600, boundary), grid::colours::accentOrange), 100) << "no insert line now";

    grid->itemDragExit (soundAt (1, {}));
    image = paintGrid();
    EXPECT_GT (frameDistance(), 300);
}
} // namespace quarn::testing

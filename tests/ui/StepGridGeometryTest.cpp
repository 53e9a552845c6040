/*
 * Checks the arithmetic that turns pixels into steps, rows and drop places, and steps back into
 * pixels, without creating a grid component. Tests that need a view fill one through viewOf, and
 * the expected numbers follow from the layout: steps start at x 304, rows start at y 44 and a row
 * is 41 px high. Each test builds its own values, so no order between them matters.
 */
#include "ui/StepGridGeometry.h"

#include "document/EmptyPattern.h"
#include "document/PatternLength.h"

#include <gtest/gtest.h>

namespace quarn::grid
{
namespace
{
    // Fields not set here keep the defaults of View. With the default gridRight the step area is
    // 805 - 304 = 501 px wide, which the expected values below rely on.
    View viewOf (int firstStep, int visible, int length, int tracks, int gridRight = 805)
    {
        View v;
        v.gridRight = gridRight;
        v.firstStep = firstStep;
        v.visibleSteps = visible;
        v.length = length;
        v.tracks = tracks;
        return v;
    }
} // namespace

TEST (StepGridGeometry, StepAtXIsClampedToThePatternButTheColumnIsNot)
{
    const auto v = viewOf (0, 32, 16, 4); // 501 px over 32 steps
    EXPECT_EQ (stepAtX (v, 304), 0);
    // Integer division makes 16 * 501 / 32 = 250, half a pixel short of where column 16 begins.
    // The extra pixel carries x over that border, while stepAtX holds at 15, the last step of the
    // pattern.
    EXPECT_EQ (columnAtX (v, 304 + 16 * 501 / 32 + 1), 16);
    EXPECT_EQ (stepAtX (v, 304 + 16 * 501 / 32 + 1), 15);
    EXPECT_EQ (columnAtX (v, 303), -1);
    EXPECT_EQ (stepAtX (v, 100), 0);
    EXPECT_EQ (columnAtX (viewOf (40, 16, 64, 1), 304), 40);
}

TEST (StepGridGeometry, RowsWithoutTracksHaveNoRow)
{
    EXPECT_EQ (rowAtY (viewOf (0, 16, 16, 0), 100), -1);
    EXPECT_EQ (trackAtY (viewOf (0, 16, 16, 0), 100), -1);
    const auto v = viewOf (0, 16, 16, 3);
    EXPECT_EQ (rowAtY (v, 44), 0);
    EXPECT_EQ (rowAtY (v, 44 + 41 * 2 + 40), 2);
    // y 400 falls in slot (400 - 44) / 41 = 8, far below three tracks. rowAtY clamps it to row 2,
    // whereas trackAtY reports -1.
    EXPECT_EQ (rowAtY (v, 400), 2) << "clamped to the last track";
    EXPECT_EQ (trackAtY (v, 400), -1) << "an empty slot is no track";
    EXPECT_EQ (rowAtY (v, 10), 0);
}

TEST (StepGridGeometry, ZoomLevels)
{
    struct Case
    {
        int visible;
        bool in;
        int expected;
    };
    // 20 is not a level itself, so it goes to its neighbours 16 and 24. The ends 1 and 1024 return
    // themselves.
    for (auto c : { Case { 12, true, 8 }, Case { 12, false, 16 }, Case { 1, true, 1 }, Case { 1024, false, 1024 },
                    Case { 20, true, 16 }, Case { 20, false, 24 }, Case { 1024, true, 768 } })
        EXPECT_EQ (nextZoomLevel (c.visible, c.in), c.expected) << c.visible << (c.in ? " in" : " out");
}

TEST (StepGridGeometry, RulerLabelsReadBeatsWhenABeatIsWideEnough)
{
    const auto wide = rulerSpacing (6.0f); // a beat of 24 px
    EXPECT_TRUE (wide.showsBeats);
    EXPECT_EQ (wide.labelWidth, 46);
    // Eight steps of 6 px give 48 px, enough for a 46 px label; four would give only 24.
    EXPECT_EQ (wide.interval, 8);
    const auto narrow = rulerSpacing (5.9f);
    EXPECT_FALSE (narrow.showsBeats);
    EXPECT_EQ (narrow.labelWidth, 24);
    EXPECT_EQ (narrow.interval, 16);
    EXPECT_EQ (rulerSpacing (0.49f).interval, 64);
}

TEST (StepGridGeometry, RulerLabelsNeverOverlap)
{
    for (int visible : { 1, 4, 16, 24, 48, 96, 256, 512, 1024 })
        for (int firstStep : { 0, 3, 17 })
        {
            const auto v = viewOf (firstStep, visible, 1024, 1);
            const auto spacing = rulerSpacing (v.stepWidth());
            // Far enough left that the first label passes the distance check whatever its x.
            float lastX = -1000.0f;
            int labels = 0;
            for (int s = 0; s < visible && v.firstStep + s < v.length; ++s)
            {
                if (! rulerLabelAt (v, spacing, s))
                    continue;
                const float x = v.xOfStep (v.firstStep + s);
                EXPECT_GE (x - lastX, (float) spacing.labelWidth - 0.01f) << visible << " from " << firstStep;
                lastX = x;
                ++labels;
            }
            // Without this count, a view that got no labels would pass the loop unnoticed.
            EXPECT_GT (labels, 0) << visible;
        }
}

TEST (StepGridGeometry, EndMarkerShowsOnlyInsideTheView)
{
    float x = 0.0f;
    EXPECT_TRUE (endMarkerX (viewOf (0, 16, 16, 1), x));
    EXPECT_FLOAT_EQ (x, 805.0f);
    EXPECT_FALSE (endMarkerX (viewOf (0, 16, 64, 1), x));
    EXPECT_FALSE (endMarkerX (viewOf (16, 16, 16, 1), x)) << "at the left edge it is hidden";
}

TEST (StepGridGeometry, OverviewBands)
{
    EXPECT_EQ (overviewBandHeight (1), 3);
    EXPECT_EQ (overviewBandHeight (6), 3);  // q = 4
    EXPECT_EQ (overviewBandHeight (10), 1); // q = 2
    EXPECT_EQ (overviewBandHeight (256), 1);
    EXPECT_EQ (overviewBandHeight (0), 3);
    EXPECT_EQ (overviewBandTop (0, 256), 2);
    // Bands of 256 tracks start between y 2 and y 30, so many of them share a pixel row.
    EXPECT_EQ (overviewBandTop (255, 256), 30);
    const auto w = overviewWindow (viewOf (64, 64, 256, 1));
    EXPECT_FLOAT_EQ (w.x0, 304.0f + 64.0f * 501.0f / 256.0f);
    EXPECT_FLOAT_EQ (w.x1 - w.x0, 64.0f * 501.0f / 256.0f);
}

TEST (StepGridGeometry, DropTargets)
{
    Sequence s;
    clearToEmptyPattern (s);
    s.tracks = 5;
    auto v = viewOf (0, 16, 16, 5);
    // x 40 with y 20 px into row 1 hits the name line and replaces track 1. Further right, the
    // half of the row decides: 20 px down inserts before track 1, 30 px down before track 2.
    EXPECT_EQ (soundDropTarget (v, { 40, 44 + 41 + 20 }, s), (DropTarget { 1, true }));
    EXPECT_EQ (soundDropTarget (v, { 40, 44 + 41 + 5 }, s), (DropTarget { 1, false })) << "above the name line";
    EXPECT_EQ (soundDropTarget (v, { 300, 44 + 41 + 20 }, s), (DropTarget { 1, false }));
    EXPECT_EQ (soundDropTarget (v, { 300, 44 + 41 + 30 }, s), (DropTarget { 2, false }));
    EXPECT_EQ (soundDropTarget (v, { 300, 42 }, s), (DropTarget { 0, false }));
    EXPECT_EQ (soundDropTarget (v, { 300, 410 }, s), (DropTarget { 5, false })) << "limited to the end";
    EXPECT_EQ (soundDropTarget (v, { 300, 30 }, s), DropTarget {});
    EXPECT_EQ (soundDropTarget (v, { 805, 100 }, s), DropTarget {});

    // Row 2 dropped at its own upper or lower border would stay where it is, so neither counts as
    // a target.
    EXPECT_EQ (rowDropTarget (v, { 40, 44 + 41 * 2 + 2 }, 2), DropTarget {});
    EXPECT_EQ (rowDropTarget (v, { 40, 44 + 41 * 3 - 2 }, 2), DropTarget {});
    EXPECT_EQ (rowDropTarget (v, { 40, 44 + 41 * 4 }, 2), (DropTarget { 4, false }));
    // The target is a gap counted before the row is taken out. Moving row 2 to gap 4 leaves it at
    // index 3, which is number 4 counted from one.
    EXPECT_EQ (moveSlotNumber (2, 4), 4);
    EXPECT_EQ (moveSlotNumber (2, 0), 1);
}

TEST (StepGridGeometry, PlayheadStripsCoverTheMarker)
{
    const auto v = viewOf (16, 16, 64, 1);
    EXPECT_TRUE (playheadStrip (v, 10.0f).isEmpty());
    // The view covers steps 16 to 31, so position 32 is already outside.
    EXPECT_TRUE (playheadStrip (v, 32.0f).isEmpty());
    const auto strip = playheadStrip (v, 20.0f);
    const float x = v.xOfStep (20.0);
    EXPECT_LE ((float) strip.getX(), x - 4.0f);
    EXPECT_GE ((float) strip.getRight(), x + 4.0f);
    EXPECT_EQ (strip.getWidth(), 16);
    EXPECT_EQ (strip.getHeight(), 403);
    EXPECT_EQ (strip.getBottom(), 413);
    EXPECT_EQ (overviewPlayheadStrip (v, 20.0f).getWidth(), 5);
    EXPECT_TRUE (overviewPlayheadStrip (v, -1.0f).isEmpty());
}
} // namespace quarn::grid

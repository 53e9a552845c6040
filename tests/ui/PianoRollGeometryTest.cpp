/*
 * Pins down the piano roll's arithmetic between pixels and musical positions, without a component
 * or a processor. A `RollWindow` holds the first step, the lowest pitch and the width in pixels,
 * and the same window serves drawing, hit testing and the playhead. The expected values are worked
 * out from a grid starting at x 284, y 208, with 16 columns and rows 13 pixels high.
 */
#include "ui/PianoRollGeometry.h"

#include <gtest/gtest.h>

namespace quarn::roll
{
namespace
{
    TEST (PianoRollGeometry, ColumnsAndRowsUnderThePointer)
    {
        // At width 752 a column is 752 / 16 = 47 pixels, so x 330 is the last of column 0 and 331
        // the first of column 1. Positions outside the grid go to the nearest column.
        const struct
        {
            int x, column;
        } columns[] = { { 0, 0 }, { 284, 0 }, { 330, 0 }, { 331, 1 }, { 1035, 15 }, { 1300, 15 } };
        for (const auto& c : columns)
            EXPECT_EQ (columnAt (c.x, 752), c.column) << "x " << c.x;
        EXPECT_EQ (columnAt (284 + 87, 1392), 1); // 1392 / 16 = 87 px columns at 1920

        // Rows count from the bottom: y 208 to 220 is row 24, y 520 to 532 is row 0.
        const struct
        {
            int y, row;
        } rows[] = {
            { 100, 24 }, { 208, 24 }, { 220, 24 }, { 221, 23 }, { 519, 1 }, { 520, 0 }, { 532, 0 }, { 700, 0 }
        };
        for (const auto& r : rows)
            EXPECT_EQ (rowAt (r.y), r.row) << "y " << r.y;
        for (int row = 0; row < visiblePitches; ++row)
            EXPECT_EQ (rowAt (rowY (row)), row);
    }

    TEST (PianoRollGeometry, NoteRectanglesFollowPositionLengthAndPitch)
    {
        Step note;
        note.on = true;
        note.pitch = 58;
        note.len = 1;
        const RollWindow window { 0, 48, 752 };
        // x is 284 + 5 * 47 + 1 = 520 and the width 47 - 2 = 45, leaving a pixel free on both
        // sides. Pitch 58 is row 10, so y is 208 + 14 * 13 = 390.
        EXPECT_EQ (noteBounds (5, note, window), juce::Rectangle<int> (520, 390, 45, 13));
        note.len = 4;
        EXPECT_EQ (noteBounds (5, note, window).getWidth(), 186);
        EXPECT_EQ (noteBounds (14, note, { 16, 48, 752 }).getX(), 191); // two steps before the window
        note.pitch = 72;
        EXPECT_EQ (noteBounds (0, note, window).getY(), 208); // the top row
        EXPECT_EQ (noteBounds (0, note, { 0, 60, 752 }).getY(), 208 + 12 * 13);
    }

    TEST (PianoRollGeometry, HitTestSearchesFifteenPositionsBack)
    {
        Sequence s;
        s.tracks = 1;
        s.count = 2;
        auto& page = s.pageForWrite (0);
        page[0][1] = { true, 100, 100, 0, 1, 60, 16 }; // 1..16
        page[0][3] = { true, 100, 100, 0, 1, 62, 2 };
        const RollWindow window { 0, 48, 752 };
        const auto atRow = [] (int column, int pitch) {
            return juce::Point<int> (columnX (column, 752) + 20, rowY (pitch - 48) + 6);
        };
        EXPECT_EQ (noteAt (s, 0, 15, atRow (15, 60), window), 1); // the long note's last column
        EXPECT_EQ (noteAt (s, 0, 4, atRow (4, 62), window), 3);
        EXPECT_EQ (noteAt (s, 0, 5, atRow (5, 62), window), -1);
        EXPECT_EQ (noteAt (s, 0, 4, atRow (4, 61), window), -1); // right column, wrong row
        // The long note also covers this column, so the row decides which note is hit.
        EXPECT_EQ (noteAt (s, 0, 3, atRow (3, 62), window), 3);
        EXPECT_EQ (noteAt (s, 1, 3, atRow (3, 62), window), -1);   // no such track
        EXPECT_EQ (noteAt (s, 0, 40, atRow (15, 60), window), -1); // past the pattern
    }

    TEST (PianoRollGeometry, SnapVelocityAndWindowLimits)
    {
        const struct
        {
            // The grid is a choice, not a step count: choice 3 snaps down to multiples of 4, so 7
            // gives 4 rather than 6.
            int step, grid, snapped;
        } snaps[] = { { 7, 1, 7 }, { 7, 2, 6 }, { 7, 3, 4 }, { 8, 3, 8 }, { 0, 3, 0 }, { -3, 2, 0 } };
        for (const auto& c : snaps)
            EXPECT_EQ (snapToGrid (c.step, c.grid), c.snapped);

        EXPECT_EQ (laneVelocityAt (554), 127);
        EXPECT_EQ (laneVelocityAt (500), 127);
        EXPECT_EQ (laneVelocityAt (592), 63);
        EXPECT_EQ (laneVelocityAt (629), 1);
        EXPECT_EQ (laneVelocityAt (640), 1);

        // The last full window starts at 48 - 16 = 32; a pattern shorter than 16 steps stays at 0.
        // For pitches the limit is 127 - 24 = 103.
        EXPECT_EQ (clampFirstStep (40, 48), 32);
        EXPECT_EQ (clampFirstStep (5, 12), 0);
        EXPECT_EQ (clampFirstStep (-1, 48), 0);
        EXPECT_EQ (clampLowestPitch (110), 103);
        EXPECT_EQ (clampLowestPitch (-4), 0);
    }

    TEST (PianoRollGeometry, PlayheadOnlyInsideTheWindow)
    {
        const RollWindow window { 16, 48, 752 };
        EXPECT_FLOAT_EQ (playheadX (18.5f, window), 284.0f + 2.5f * 47.0f);
        EXPECT_LT (playheadX (15.9f, window), 0.0f);
        // The end is exclusive: step 32 belongs to the next window, and a negative x means no
        // playhead.
        EXPECT_LT (playheadX (32.0f, window), 0.0f);
        EXPECT_LT (playheadX (-1.0f, window), 0.0f);
        EXPECT_EQ (playheadStrip (18.0f, window), juce::Rectangle<int> (281 + 94, 207, 8, 425));
        EXPECT_TRUE (playheadStrip (40.0f, window).isEmpty());
    }

    TEST (PianoRollGeometry, NoteNamesPutMiddleCInOctaveThree)
    {
        EXPECT_EQ (noteName (60), "C3");
        // The octave is pitch / 12 - 2, so 60 gives 3 and 0 gives -2.
        EXPECT_EQ (noteName (0), "C-2");
        EXPECT_EQ (noteName (61), "C#3");
        EXPECT_EQ (noteName (127), "G8");
        EXPECT_EQ (pitchRangeText (48), "C2 - C4");
        EXPECT_EQ (pitchRangeText (103), "G6 - G8");
        EXPECT_TRUE (isBlackKey (61));
        EXPECT_FALSE (isBlackKey (64));
        EXPECT_TRUE (isBlackKey (70));
    }

    TEST (PianoRollGeometry, WheelSplitKeepsTheSignedFraction)
    {
        EXPECT_EQ (splitWheel (2.75f).whole, 2);
        EXPECT_FLOAT_EQ (splitWheel (2.75f).remainder, 0.75f);
        // Cut towards zero, not rounded down, so whole and remainder share a sign and add up to
        // the input.
        EXPECT_EQ (splitWheel (-1.5f).whole, -1);
        EXPECT_FLOAT_EQ (splitWheel (-1.5f).remainder, -0.5f);
    }
} // namespace
} // namespace quarn::roll

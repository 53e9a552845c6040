/*
 * Checks the grid edits by calling them on a Sequence built in memory and reading its stored pages
 * back. The pattern helper makes an empty pattern of the wanted size, a test then adds a cycle or
 * an audio region where it needs one, and onCells turns the result into a set that can be compared
 * at once. Positions are folded through a track's cycle before they reach a page, so several
 * expectations look at a lower step than the one edited.
 */
#include "editing/GridEdits.h"

#include "clips/AudioRegion.h"
#include "document/EmptyPattern.h"
#include "document/PatternLength.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace quarn
{
namespace
{
    // The clear runs first so that it cannot overwrite the track count and length set after it.
    Sequence pattern (int tracks, int length)
    {
        Sequence s;
        clearToEmptyPattern (s);
        s.tracks = tracks;
        setPatternLength (s, length);
        return s;
    }

    // Reads the pages directly instead of going through the cycle, so a hit in a cycled track is
    // listed once, where it is stored. The pairs are (step, track).
    std::set<std::pair<int, int>> onCells (const Sequence& s)
    {
        std::set<std::pair<int, int>> cells;
        for (int t = 0; t < s.tracks; ++t)
            for (int p = 0; p < s.length(); ++p)
                if (s.pageAt (p / 16)[(size_t) t][(size_t) (p % 16)].on)
                    cells.insert ({ p, t });
        return cells;
    }
} // namespace

TEST (GridEdits, StrokesSetTheRoundedLineBetweenTwoCells)
{
    using Cells = std::set<std::pair<int, int>>;
    struct Case
    {
        int fromStep, fromTrack, toStep, toTrack;
        Cells expected;
    };
    // The line is sampled along its longer axis. From (0, 3) to (2, 0) there are four rows for
    // three steps, so step 1 is set on two tracks. From (0, 0) to (4, 2) step 1 lies at track 0.5
    // and rounds to 1, while the same line drawn backwards rounds it to 0.
    const Case cases[] {
        { 3, 2, 3, 2, { { 3, 2 } } },
        { 1, 0, 5, 0, { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 } } },
        { 5, 0, 1, 0, { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 } } },
        { 2, 0, 2, 3, { { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 } } },
        { 0, 0, 4, 2, { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 2 }, { 4, 2 } } },
        { 4, 2, 0, 0, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 2 } } }, // halves round away from the start
        { 0, 3, 2, 0, { { 0, 3 }, { 1, 2 }, { 1, 1 }, { 2, 0 } } },
    };
    for (const auto& c : cases)
    {
        auto s = pattern (4, 16);
        strokeSteps (s, c.fromStep, c.fromTrack, c.toStep, c.toTrack, true);
        EXPECT_EQ (onCells (s), c.expected)
            << c.fromStep << "," << c.fromTrack << " -> " << c.toStep << "," << c.toTrack;
    }
}

TEST (GridEdits, StrokesSkipAudioTracksAndMissingTracksAndTakeCyclesIntoAccount)
{
    auto s = pattern (3, 32);
    s.regions[1] = std::make_shared<AudioRegion>();
    s.cycle[2] = 3;
    // The line passes (20, 0), (21, 1), (21, 2), (22, 3) and (22, 4). Track 1 holds audio and is
    // skipped, and 21 % 3 stores the hit of track 2 in step 0.
    strokeSteps (s, 20, 0, 22, 4, true); // rows 3 and 4 do not exist
    EXPECT_EQ (onCells (s), (std::set<std::pair<int, int>> { { 20, 0 }, { 0, 2 } }))
        << "step 21 of track 2 is step 0 of its cycle";
    EXPECT_EQ (s.bar, 1) << "the editing block follows the stroke's end";
}

TEST (GridEdits, ErasingStrokesTurnCellsOffAndLeaveTheirValues)
{
    auto s = pattern (1, 16);
    // A velocity of 33 differs from the default 100, so a stroke that reset the whole step would
    // show.
    auto& step = s.pageForWrite (0)[0][4];
    step.on = true;
    step.vel = 33;
    strokeSteps (s, 2, 0, 6, 0, false);
    EXPECT_FALSE (s.pageAt (0)[0][4].on);
    EXPECT_EQ (s.pageAt (0)[0][4].vel, 33);
}

TEST (GridEdits, VelocityIsClampedAndOnlyForStepTracks)
{
    auto s = pattern (2, 16);
    s.cycle[0] = 4;
    // Step 9 of a 4-step cycle is stored in step 1, and 300 is cut to 127. The lower limit is 1,
    // not 0.
    setStepVelocity (s, 0, 9, 300);
    EXPECT_EQ (s.pageAt (0)[0][1].vel, 127);
    setStepVelocity (s, 0, 1, -4);
    EXPECT_EQ (s.pageAt (0)[0][1].vel, 1);
    s.regions[1] = std::make_shared<AudioRegion>();
    setStepVelocity (s, 1, 3, 40);
    EXPECT_EQ (s.pageAt (0)[1][3].vel, 100);
}

TEST (GridEdits, ToggleFlipsAStepThroughTheCycle)
{
    auto s = pattern (2, 16);
    s.cycle[1] = 5;
    // The result tells whether a step was changed, not whether it is now on: the second call
    // switches the same stored step off (12 % 5 = 2) and still returns true.
    EXPECT_TRUE (toggleStep (s, 1, 12));
    EXPECT_TRUE (s.pageAt (0)[1][2].on);
    EXPECT_TRUE (toggleStep (s, 1, 2));
    EXPECT_FALSE (s.pageAt (0)[1][2].on);
    s.regions[0] = std::make_shared<AudioRegion>();
    EXPECT_FALSE (toggleStep (s, 0, 2));
    EXPECT_FALSE (toggleStep (s, 5, 2));
}

TEST (GridEdits, LoopRangeRunsFromTheAnchorToThePointerEitherWay)
{
    auto s = pattern (1, 32);
    // The end is exclusive while both given steps belong to the range, so 9 and 4 become 4 to 10,
    // and a single step 6 becomes 6 to 7.
    setLoopRange (s, 9, 4);
    EXPECT_EQ (std::make_pair (s.rangeStart, s.rangeEnd), std::make_pair (4, 10));
    setLoopRange (s, 4, 9);
    EXPECT_EQ (std::make_pair (s.rangeStart, s.rangeEnd), std::make_pair (4, 10));
    setLoopRange (s, 6, 6);
    EXPECT_EQ (std::make_pair (s.rangeStart, s.rangeEnd), std::make_pair (6, 7));
    setLoopRange (s, 20, 500);
    EXPECT_EQ (std::make_pair (s.rangeStart, s.rangeEnd), std::make_pair (20, 32)) << "kept inside the pattern";
    clearLoopRange (s);
    EXPECT_EQ (std::make_pair (s.rangeStart, s.rangeEnd), std::make_pair (0, 0));
}

TEST (GridEdits, ClipMovesInstallAMovedCopy)
{
    auto s = pattern (2, 64);
    auto region = std::make_shared<AudioRegion>();
    region->at = 3;
    region->gain = 0.5f;
    s.regions[1] = region;
    // The region is shared through a pointer, so the move has to replace it and not write into it.
    moveClip (s, 1, 10);
    ASSERT_NE (s.regions[1], region);
    EXPECT_EQ (s.regions[1]->at, 10);
    EXPECT_EQ (s.regions[1]->gain, 0.5f);
    EXPECT_EQ (region->at, 3) << "whoever still holds the old region sees it unchanged";
    // The start is kept on a step of the pattern, 0 to 63 for 64 steps.
    moveClip (s, 1, 900);
    EXPECT_EQ (s.regions[1]->at, 63);
    moveClip (s, 1, -5);
    EXPECT_EQ (s.regions[1]->at, 0);
    moveClip (s, 0, 5); // a step track has no clip
    EXPECT_EQ (s.regions[0], nullptr);
}
} // namespace quarn

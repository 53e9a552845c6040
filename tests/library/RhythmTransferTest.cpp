/*
 * Checks transferRhythm, which copies steps from a source pattern into a target while the target
 * keeps its own sounds. The tests build small patterns, mark a few steps, run the transfer and
 * read the target back. They pin down which source track feeds which target track, how steps wrap
 * and where writing stops.
 */
#include "clips/AudioRegion.h"
#include "document/PatternLength.h"
#include "library/RhythmTransfer.h"
#include "support/FixtureBank.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

// Positions: 1, 2 kicks; 3, 4 snares; 5 hat; 6 bell.
struct RhythmTransfer : ::testing::Test
{
    Bank bank = fixtures::makeFixtureBank (
        { { "Kick A", 0 }, { "Kick B", 0 }, { "Snare A", 1 }, { "Snare B", 1 }, { "Hat", 2 }, { "Bell", 9 } });

    static Sequence pattern (std::vector<int32_t> lanes, int length)
    {
        Sequence s;
        s.tracks = (int32_t) lanes.size();
        for (size_t i = 0; i < lanes.size(); ++i)
            s.lanes[i] = lanes[i];
        // A length above 16 needs more than one page, so it is set before any step is marked.
        setPatternLength (s, length);
        return s;
    }

    // Marks track t with a recognisable step at every position in `positions`.
    static void mark (Sequence& s, int track, std::initializer_list<int> positions, uint8_t vel)
    {
        for (int p : positions)
        {
            // Pages hold 16 steps: position 20 is step 4 of page 1.
            auto& step = s.pageForWrite (p / 16)[(size_t) track][(size_t) (p % 16)];
            step.on = true;
            step.vel = vel;
            step.pitch = 64;
            step.len = 2;
        }
    }
};

TEST_F (RhythmTransfer, TwoTargetKicksShareOneSourceKick)
{
    auto source = pattern ({ 1, 3 }, 16);
    mark (source, 0, { 0, 6 }, 111);
    auto target = pattern ({ 2, 1, 4 }, 16);
    transferRhythm (target, source, bank);

    // Tracks are paired by family, not by sound: "Kick B" takes the rhythm of "Kick A". The snare
    // pairs with the silent source snare and stays off.
    EXPECT_EQ (target.stepAt (0, 6), source.stepAt (0, 6));
    EXPECT_EQ (target.stepAt (1, 6), source.stepAt (0, 6));
    EXPECT_FALSE (target.stepAt (2, 6).on);
    EXPECT_EQ (target.stepAt (0, 6).vel, 111);
    EXPECT_EQ (target.stepAt (1, 6).pitch, 64);
}

TEST_F (RhythmTransfer, KicksTakeTurnsOverTheSourceKicks)
{
    auto source = pattern ({ 2, 1 }, 16);
    mark (source, 0, { 1 }, 70);
    mark (source, 1, { 2 }, 80);
    auto target = pattern ({ 1, 5, 2 }, 16);
    mark (target, 2, { 9 }, 30); // overwritten: the whole pattern is copied
    transferRhythm (target, source, bank);

    // Pairing goes by order within the family. The first target kick takes source track 0 although
    // its own sound is on source track 1; the second takes track 1.
    EXPECT_EQ (target.stepAt (0, 1).vel, 70);
    EXPECT_FALSE (target.stepAt (0, 2).on);
    EXPECT_EQ (target.stepAt (2, 2).vel, 80);
    EXPECT_FALSE (target.stepAt (2, 1).on);
    EXPECT_FALSE (target.stepAt (2, 9).on);
    // The hat has no match and falls back to source track 1 % 2.
    EXPECT_EQ (target.stepAt (1, 2).vel, 80);
}

TEST_F (RhythmTransfer, WholePatternWrapsAShorterSource)
{
    auto source = pattern ({ 1 }, 12);
    mark (source, 0, { 0, 5 }, 90);
    auto target = pattern ({ 1 }, 32);
    transferRhythm (target, source, bank);

    // The 12-step source repeats from the start of the target, so hits fall on 0, 5, 12, 17, 24
    // and 29.
    for (int step = 0; step < 32; ++step)
        EXPECT_EQ (target.stepAt (0, step).on, step % 12 == 0 || step % 12 == 5) << step;
}

TEST_F (RhythmTransfer, SelectionBoundsTheCopyAndSourceCyclesRepeat)
{
    auto source = pattern ({ 3 }, 16);
    source.cycle[0] = 3;
    mark (source, 0, { 1 }, 60);
    auto target = pattern ({ 4 }, 32);
    // The end of the range is exclusive: steps 8 to 19 are written, and the marks at 7, 20 and 21
    // must survive.
    target.rangeStart = 8;
    target.rangeEnd = 20;
    mark (target, 0, { 7, 20, 21 }, 40);
    transferRhythm (target, source, bank);

    // Target step 8 + j takes source step (j % 16) % 3.
    for (int step = 8; step < 20; ++step)
        EXPECT_EQ (target.stepAt (0, step).on, (step - 8) % 3 == 1) << step;
    EXPECT_EQ (target.stepAt (0, 7).vel, 40);
    EXPECT_EQ (target.stepAt (0, 20).vel, 40);
    EXPECT_EQ (target.stepAt (0, 21).vel, 40);
}

TEST_F (RhythmTransfer, TargetCycleLimitsAndFoldsTheCopy)
{
    auto source = pattern ({ 5 }, 16);
    mark (source, 0, { 0, 4 }, 60);
    auto target = pattern ({ 5 }, 16);
    target.cycle[0] = 6;
    mark (target, 0, { 5, 6 }, 40);
    transferRhythm (target, source, bank);

    // Reads the stored page directly, to see what was written. With a cycle of 6 only steps 0 to 5
    // are: the old hit at 5 is cleared by an empty source step.
    EXPECT_TRUE (target.pageAt (0)[0][0].on);
    EXPECT_TRUE (target.pageAt (0)[0][4].on);
    EXPECT_FALSE (target.pageAt (0)[0][5].on);
    EXPECT_EQ (target.pageAt (0)[0][6].vel, 40); // beyond the cycle: never written
}

TEST_F (RhythmTransfer, AudioTracksAndEmptySourcesChangeNothing)
{
    auto source = pattern ({ 1 }, 16);
    mark (source, 0, { 3 }, 60);
    auto target = pattern ({ 1, 2 }, 16);
    // A region makes track 0 an audio track, which the transfer skips; track 1 still receives the
    // rhythm.
    target.regions[0] = std::make_shared<AudioRegion>();
    mark (target, 0, { 5 }, 40);
    transferRhythm (target, source, bank);
    EXPECT_EQ (target.stepAt (0, 5).vel, 40);
    EXPECT_FALSE (target.stepAt (0, 3).on);
    EXPECT_TRUE (target.stepAt (1, 3).on);

    auto untouched = pattern ({ 1 }, 16);
    const auto revision = untouched.revisions[0];
    // With no source tracks there is nothing to pair with, and the modulo fallback would divide by
    // zero. The unchanged revision shows that no page was even opened for writing.
    auto empty = pattern ({}, 16);
    transferRhythm (untouched, empty, bank);
    EXPECT_EQ (untouched.revisions[0], revision);
}

TEST_F (RhythmTransfer, WrittenPagesGetFreshStamps)
{
    auto source = pattern ({ 1 }, 16);
    mark (source, 0, { 3 }, 60);
    auto target = pattern ({ 1 }, 16);
    const auto before = target;
    transferRhythm (target, source, bank);
    // Copies of a sequence share pages until one is written. The write must give the target its
    // own page and a new revision, so a holder of the old copy sees no change.
    EXPECT_NE (target.revisions[0], before.revisions[0]);
    EXPECT_FALSE (before.stepAt (0, 3).on); // the earlier copy still holds the old page
}
} // namespace

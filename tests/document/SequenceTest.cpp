/*
 * Exercises the pattern value type on its own, without a processor. Writes go through
 * pageForWrite, which hands out a 16-step block and renews its revision stamp, and reads go
 * through stepAt, which applies the track's cycle. Copying a Sequence shares the pages until one
 * side writes, so several tests compare page addresses and stamps as well as step contents.
 */
#include "document/Sequence.h"

#include <gtest/gtest.h>

namespace
{
using quarn::Sequence;
using quarn::Step;

TEST (Sequence, FreshPatternDefaults)
{
    const Sequence s;
    EXPECT_EQ (s.tracks, 6);
    EXPECT_EQ (s.count, 1);
    EXPECT_EQ (s.length(), 16);
    EXPECT_TRUE (s.host);
    EXPECT_FALSE (s.midiOnly);
    EXPECT_FALSE (s.loopBlock);
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ (s.lanes[(size_t) t], t);
    EXPECT_EQ (s.lanes[6], 0);
    // Most of these cells lie beyond the 6 tracks and 16 steps of a fresh pattern, and stepAt must
    // still answer them with a default step.
    for (int t = 0; t < quarn::maxTracks; t += 17)
        for (int p = 0; p < quarn::maxSteps; p += 13)
            EXPECT_EQ (s.stepAt (t, p), Step {});
    EXPECT_TRUE (Step {}.isEmpty());
}

TEST (Sequence, LengthFromCountAndLastBlock)
{
    Sequence s;
    s.count = 3;
    s.lastBlockSteps = 5;
    // All blocks but the last count 16 steps: 2 * 16 + 5 = 37.
    EXPECT_EQ (s.length(), 37);
    s.count = 64;
    s.lastBlockSteps = 16;
    EXPECT_EQ (s.length(), 1024);
}

TEST (Sequence, StepAtFollowsTheTrackCycle)
{
    Sequence s;
    s.count = 2;
    auto& first = s.pageForWrite (0);
    first[0][0].vel = 11;
    first[1][5].vel = 22;
    first[2][9].vel = 99;
    s.pageForWrite (1)[2][9].vel = 33;

    // With a cycle of 3, position 30 wraps to 30 % 3 = 0 and reads the marked step. Position 1
    // keeps the default velocity of 100.
    s.cycle[0] = 3;
    for (int p : { 0, 3, 6, 30 })
        EXPECT_EQ (s.stepAt (0, p).vel, 11) << p;
    EXPECT_EQ (s.stepAt (0, 1).vel, 100);

    s.cycle[1] = 20;
    EXPECT_EQ (s.stepAt (1, 25).vel, 22); // block 0, step 5

    EXPECT_EQ (s.stepAt (2, 25).vel, 33); // no cycle: block 1, step 9
}

TEST (Sequence, WritingAfterACopyLeavesTheCopyAlone)
{
    Sequence original;
    original.pageForWrite (0)[0][0].on = true;
    const auto stampBefore = original.revisions[0];

    Sequence copy = original;
    EXPECT_EQ (copy.pages[0], original.pages[0]); // shared, not copied

    // The copy still refers to this page, so the write has to go to a new page. The copy keeps the
    // old page together with its old stamp.
    original.pageForWrite (0)[0][1].on = true;
    EXPECT_NE (copy.pages[0], original.pages[0]);
    EXPECT_TRUE (copy.stepAt (0, 0).on);
    EXPECT_FALSE (copy.stepAt (0, 1).on);
    EXPECT_TRUE (original.stepAt (0, 1).on);
    EXPECT_EQ (copy.revisions[0], stampBefore);
    EXPECT_GT (original.revisions[0], stampBefore);
}

TEST (Sequence, SoleOwnerWritesInPlaceWithAFreshStamp)
{
    Sequence s;
    auto* page = &s.pageForWrite (4);
    const auto stamp = s.revisions[4];
    // Nobody else holds the page, so its address stays the same and just the stamp grows.
    EXPECT_EQ (&s.pageForWrite (4), page);
    EXPECT_GT (s.revisions[4], stamp);
}

TEST (Sequence, NewPagesHoldDefaultSteps)
{
    Sequence s;
    const auto& page = s.pageForWrite (10);
    for (const auto& row : page)
        for (const auto& step : row)
            ASSERT_EQ (step, Step {});
    EXPECT_EQ (page[0][0].vel, 100); // not zeroed memory
}

TEST (Sequence, StampsNeverRepeatAcrossSequences)
{
    Sequence a, b;
    // Both are first writes to block 0 of fresh patterns. Stamps counted per pattern would come
    // out equal here.
    a.pageForWrite (0);
    b.pageForWrite (0);
    EXPECT_NE (a.revisions[0], b.revisions[0]);
}

TEST (Sequence, MidiBankFollowsTheTrackCount)
{
    Sequence s;
    s.tracks = 10;
    s.midiBank = 3;
    s.clampMidiBank();
    EXPECT_EQ (s.midiBank, 0);
    s.tracks = 256;
    s.midiBank = 17;
    s.clampMidiBank();
    EXPECT_EQ (s.midiBank, 17);
    s.midiBank = -2;
    s.clampMidiBank();
    EXPECT_EQ (s.midiBank, 0);
    // Zero tracks must give bank 0 as well, not a negative last bank.
    s.tracks = 0;
    s.midiBank = 1;
    s.clampMidiBank();
    EXPECT_EQ (s.midiBank, 0);
}

TEST (Sequence, TitleIsCutOnACharacterBoundary)
{
    Sequence s;
    // 254 + 2 bytes make 256. A cut at 255 would keep half of the last character, so the whole
    // character goes.
    std::string longTitle (254, 'a');
    longTitle += "\xc3\xa9"; // two-byte character across the 255-byte limit
    s.setTitle (longTitle.c_str());
    EXPECT_EQ (std::string (s.titleText()), std::string (254, 'a'));
    s.setTitle ("Groove");
    EXPECT_STREQ (s.titleText(), "Groove");
}
} // namespace

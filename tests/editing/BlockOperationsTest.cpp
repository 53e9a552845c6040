/*
 * Runs the block commands of an EditSession against a real processor: length changes, duplicating,
 * pasting, range and loop handling, and the block menu. Tests set up a pattern with makePattern or
 * processor.edit, issue a session command and then read a fresh snapshot. Set-up leaves the undo
 * history empty, so canUndo tells whether the command itself was recorded. Menu commands go
 * through blockMenuResult with the value of openMenu and a numeric id.
 */
#include "EditingFixture.h"

#include "document/FactoryRhythms.h"
#include "editing/BlockOperations.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

struct Blocks : Editing
{
};

TEST_F (Blocks, SetLengthClampsAndSplitsIntoBlocks)
{
    struct Case
    {
        int steps, length, count, lastBlockSteps;
    };
    // 20 steps split into 16 + 4, so two blocks with 4 in the last. A multiple of 16 such as 32
    // ends in a full block of 16, not in an empty one. Requests outside 1 to 1024 are clamped.
    for (const auto& c : { Case { 20, 20, 2, 4 }, Case { 0, 1, 1, 1 }, Case { -5, 1, 1, 1 },
                           Case { 2000, 1024, 64, 16 }, Case { 32, 32, 2, 16 } })
    {
        makePattern (2, 64);
        session.setLength (c.steps);
        const auto s = pattern();
        EXPECT_EQ (s.length(), c.length) << c.steps;
        EXPECT_EQ (s.count, c.count) << c.steps;
        EXPECT_EQ (s.lastBlockSteps, c.lastBlockSteps) << c.steps;
        EXPECT_TRUE (session.canUndo());
    }
}

TEST_F (Blocks, ShortenThenLengthenBringsTheStepsBack)
{
    makePattern (2, 64);
    hit (1, 40);
    // The range and the selected block all lie past step 16, so shortening has to pull them in.
    // The range 20 to 40 collapses to the empty range 16 to 16, and block 3 becomes block 0.
    processor.edit ([] (Sequence& s) {
        s.rangeStart = 20;
        s.rangeEnd = 40;
        s.bar = 3;
    });
    session.setLength (16);
    auto s = pattern();
    EXPECT_EQ (s.rangeEnd, 16);
    EXPECT_EQ (s.rangeStart, 16);
    EXPECT_EQ (s.bar, 0);

    session.setLength (64);
    // Shortening hides the steps past the end but does not erase them.
    EXPECT_TRUE (pattern().stepAt (1, 40).on);
}

TEST_F (Blocks, DuplicateAtEndOfA20StepPattern)
{
    makePattern (3, 20);
    for (int t = 0; t < 3; ++t)
        hit (t, 2 + t);
    hit (2, 18); // block A2 stays as it is
    // Block 0 is selected. The partial second block grows to 16 steps, so the copy starts on a
    // block boundary at 32 and the length goes from 20 to 48.
    session.duplicateBlockAtEnd();

    const auto s = pattern();
    EXPECT_EQ (s.length(), 48);
    EXPECT_EQ (s.bar, 2);
    EXPECT_EQ (s.pageAt (2), s.pageAt (0));
    EXPECT_TRUE (s.stepAt (2, 18).on);
    EXPECT_EQ (link.revealedPositions.back(), 32);
    EXPECT_TRUE (session.canUndo());
}

TEST_F (Blocks, DuplicateStopsAt64Blocks)
{
    // 1024 steps are 64 full blocks, which leaves no room for another.
    makePattern (1, 1024);
    session.duplicateBlockAtEnd();
    EXPECT_EQ (pattern().length(), 1024);
    EXPECT_FALSE (session.canUndo());
}

TEST_F (Blocks, PasteCopiesEveryTracksRow)
{
    makePattern (3, 48);
    for (int t = 0; t < 3; ++t)
        hit (t, 5 + t);
    processor.edit ([] (Sequence& s) { s.pageForWrite (0)[200][9].on = true; }); // a row beyond the tracks
    // The selected track must not narrow the copy, since a block is copied with all its rows.
    session.setSelectedTrack (1);
    session.copyBlock();
    EXPECT_FALSE (session.canUndo()); // copying records nothing

    session.selectAt (1, 32);
    session.pasteBlock();
    const auto s = pattern();
    for (int t = 0; t < 3; ++t)
        EXPECT_TRUE (s.stepAt (t, 32 + 5 + t).on) << t;
    EXPECT_TRUE (s.pageAt (2)[200][9].on);
    EXPECT_TRUE (session.canUndo());
}

TEST_F (Blocks, PasteWithoutACopyDoesNothing)
{
    makePattern (1, 16);
    session.pasteBlock();
    EXPECT_FALSE (session.canUndo());
}

TEST_F (Blocks, SelectingAnotherBlockIsNotRecorded)
{
    makePattern (2, 48);
    // 37 = 2 * 16 + 5, so this selects block 2 and step 5 within it.
    session.selectAt (1, 37);
    EXPECT_EQ (pattern().bar, 2);
    EXPECT_EQ (session.selectedStep(), 5);
    EXPECT_FALSE (session.canUndo());

    // Choosing a block directly goes to its first step and reveals position 1 * 16 = 16.
    session.selectBlock (1);
    EXPECT_EQ (pattern().bar, 1);
    EXPECT_EQ (session.selectedStep(), 0);
    EXPECT_EQ (link.revealedPositions.back(), 16);
    EXPECT_FALSE (session.canUndo());
}

TEST_F (Blocks, ClearTimelineSelection)
{
    makePattern (1, 32);
    // There is no range yet, so clearing must not leave an empty undo entry.
    session.clearTimelineSelection();
    EXPECT_FALSE (session.canUndo());
    processor.edit ([] (Sequence& s) {
        s.rangeStart = 4;
        s.rangeEnd = 12;
    });
    // Id 4 clears the range, this time with something to record.
    session.blockMenuResult (session.openMenu(), 4);
    EXPECT_EQ (pattern().rangeStart, 0);
    EXPECT_EQ (pattern().rangeEnd, 0);
    EXPECT_TRUE (session.canUndo());
}

TEST (LoopButton, TextFollowsTheModeSelectionAndBlock)
{
    struct Case
    {
        bool loop;
        int rangeStart, rangeEnd, bar;
        const char* text;
    };
    // With looping off the text is "Chain" whatever the range. With looping on, a range that holds
    // steps gives "Loop", while an empty one such as 8 to 8 counts as no selection and the block
    // is named: bar 1 gives A2.
    const Case cases[] = {
        { false, 0, 0, 1, "Chain" },  { false, 4, 8, 1, "Chain" }, { true, 0, 0, 1, "Loop A2" },
        { true, 0, 0, 0, "Loop A1" }, { true, 4, 8, 1, "Loop" },   { true, 8, 8, 1, "Loop A2" },
    };
    for (const auto& c : cases)
    {
        Sequence s;
        s.count = 3;
        s.loopBlock = c.loop;
        s.rangeStart = c.rangeStart;
        s.rangeEnd = c.rangeEnd;
        s.bar = c.bar;
        EXPECT_EQ (loopButtonText (s), c.text);
    }
}

TEST_F (Blocks, ChainToggleIsRecorded)
{
    makePattern (1, 32);
    session.toggleLoopBlock();
    EXPECT_TRUE (pattern().loopBlock);
    // Passing false steps back in the history.
    session.historyMove (false);
    EXPECT_FALSE (pattern().loopBlock);
}

TEST_F (Blocks, FillPatternWithRhythmFromTheMenu)
{
    makePattern (6, 32);
    // Rhythm ids start at 10, so 12 stands for rhythm 2.
    session.blockMenuResult (session.openMenu(), 10 + 2);
    Sequence expected = pattern();
    // Undo gives back the empty pattern, so the direct call below starts from the same state as
    // the menu command did.
    session.historyMove (false);
    auto empty = pattern();
    fillPatternWithRhythm (empty, 2);
    for (int t = 0; t < 6; ++t)
        for (int p = 0; p < 32; ++p)
            EXPECT_EQ (expected.stepAt (t, p), empty.stepAt (t, p));
}

TEST_F (Blocks, MenusDoNothingWithoutTracksButUndo)
{
    makePattern (2, 16);
    session.setLength (32);
    session.clearAll();
    ASSERT_EQ (pattern().tracks, 0);
    // The version grows with edits, so an equal value afterwards shows that none of these ids
    // changed the pattern.
    const int version = processor.getVersion();
    for (int id : { 1, 3, 12, 30, 38, 44, 50, 90, 1000 })
        session.blockMenuResult (session.openMenu(), id);
    EXPECT_EQ (processor.getVersion(), version);
    // Id 40 is undo. It has to work without tracks, or a cleared pattern could not be brought back
    // from this menu.
    session.blockMenuResult (session.openMenu(), 40);
    EXPECT_EQ (pattern().tracks, 2);
}
} // namespace

/*
 * Covers the tools that fill or rearrange the steps of one track, first as plain functions on a
 * Sequence and then through the session's menus and dialog. Without a cycle the tools work over
 * the whole pattern, though a fill keeps to the selected range if there is one; with a cycle they
 * work on the cycle's steps. In the session part openMenu hands out a ticket, and the result that
 * comes back with it is applied only if pattern and selected track still match.
 */
#include "EditingFixture.h"

#include "document/FactoryRhythms.h"
#include "editing/RhythmTools.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

Sequence soundTracks (int tracks, int length)
{
    Sequence s;
    clearToEmptyPattern (s);
    s.tracks = tracks;
    setPatternLength (s, length);
    return s;
}

// The range excludes its end. stepAt reads through the cycle, so positions past the cycle would
// list its hits again; callers pass the cycle length as the end to see one round.
std::vector<int> onPositions (const Sequence& s, int track, int from, int to)
{
    std::vector<int> on;
    for (int p = from; p < to; ++p)
        if (s.stepAt (track, p).on)
            on.push_back (p);
    return on;
}

TEST (Euclidean, SpreadsHitsRotatesAndAccentsTheFirst)
{
    struct Case
    {
        int hits, length, rotation;
        std::vector<int> on;
    };
    // Three hits over eight steps lie 3, 3 and 2 steps apart. Rotation adds to the positions and
    // wraps: with -1 the hits 0, 3 and 6 move to 7, 2 and 5.
    const Case cases[] = {
        { 3, 8, 0, { 0, 3, 6 } },
        { 3, 8, 1, { 1, 4, 7 } },
        { 3, 8, 9, { 1, 4, 7 } },  // rotation wraps
        { 3, 8, -1, { 2, 5, 7 } }, // a negative rotation turns the other way
        { 0, 8, 0, {} },
        { 12, 8, 0, { 0, 1, 2, 3, 4, 5, 6, 7 } }, // hits clamp to the length
        { 4, 20, 0, { 0, 4, 8, 12 } },            // the length clamps to a 16-step pattern
    };
    for (const auto& c : cases)
    {
        auto s = soundTracks (2, 16);
        // In the case with length 20 the figure covers 16 steps. Step 15 then belongs to it and
        // has to be switched off by the fill.
        s.pageForWrite (0)[1][15].on = true; // beyond the figure: out of the cycle, left alone
        euclideanFill (s, 1, c.hits, c.length, c.rotation);
        const int n = std::min (c.length, 16);
        EXPECT_EQ (s.cycle[1], n);
        EXPECT_EQ (onPositions (s, 1, 0, n), c.on) << c.hits << "/" << c.length << " rot " << c.rotation;
        // The remainder keeps the sign of its left operand in C++, so a negative rotation needs
        // the second step: -1 % 8 is -1, plus 8 gives 7.
        const int shift = ((c.rotation % n) + n) % n;
        for (int i = 0; i < n; ++i)
        {
            const auto& step = s.stepAt (1, i);
            // Off steps get a velocity too. The accent of 115 follows the rotation and wins over
            // the odd and even values: with rotation 1 it sits on step 1, which would otherwise
            // have 83.
            const int expected = i == shift ? 115 : (i % 2 == 1 ? 83 : 98);
            EXPECT_EQ (step.vel, expected) << "step " << i;
            EXPECT_EQ (step.chance, 100);
            EXPECT_EQ (step.pitch, 60);
        }
    }
}

TEST (Euclidean, ZeroLengthMakesAOneStepCycle)
{
    auto s = soundTracks (1, 16);
    // The length is raised to 1, so the single hit in step 0 sounds at position 9 and everywhere
    // else.
    euclideanFill (s, 0, 1, 0, 0);
    EXPECT_EQ (s.cycle[0], 1);
    EXPECT_TRUE (s.stepAt (0, 9).on);
}

TEST (RhythmTools, RotateAndReverseStayInsideTheCycle)
{
    struct Case
    {
        int command;
        std::vector<int> order; // which original step now sits at 0, 1, 2
    };
    // The order is read from the new slot back to the old one: after a turn to the left, slot 0
    // holds what was step 1.
    const Case cases[] = { { rotateLeft, { 1, 2, 0 } }, { rotateRight, { 2, 0, 1 } }, { reverseSteps, { 2, 1, 0 } } };
    for (const auto& c : cases)
    {
        auto s = soundTracks (1, 16);
        s.cycle[0] = 3;
        auto& page = s.pageForWrite (0);
        // The three steps differ in several fields and the middle one is off, so the comparison
        // shows that whole steps travel and not just their hits.
        for (int i = 0; i < 3; ++i)
            page[0][(size_t) i] = { i != 1, (uint8_t) (10 + i), 100, (int8_t) i, 1, (uint8_t) (40 + i), 2 };
        page[0][3] = { true, 99, 100, 0, 1, 60, 4 }; // hidden by the cycle
        const auto before = s.pageAt (0)[0];

        juce::Random random (7);
        rhythmTools (s, 0, c.command, random);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (s.pageAt (0)[0][(size_t) i], before[(size_t) c.order[(size_t) i]]) << c.command << " step " << i;
        EXPECT_EQ (s.pageAt (0)[0][3], before[3]);
    }
}

TEST (RhythmTools, WithoutACycleTheWholePatternTurns)
{
    auto s = soundTracks (1, 32);
    s.rangeStart = 4; // the selection does not limit the tools
    s.rangeEnd = 8;
    // The hit sits on the last position, so one turn to the right must carry it from page 1 round
    // to step 0 of page 0. Limited to the selection from 4 to 8, the tool would leave it at 31.
    s.pageForWrite (1)[0][15].on = true; // position 31
    juce::Random random (7);
    rhythmTools (s, 0, rotateRight, random);
    EXPECT_EQ (onPositions (s, 0, 0, 32), std::vector<int> { 0 });
    rhythmTools (s, 0, clearNotes, random);
    EXPECT_TRUE (onPositions (s, 0, 0, 32).empty());
}

TEST (RhythmTools, HumanizeTouchesOnlyHitsAndStaysInRange)
{
    auto s = soundTracks (1, 64);
    auto& page = s.pageForWrite (0);
    // The first two hits start at the ends of the velocity and timing ranges, where a random
    // change is most likely to cross a limit.
    page[0][0] = { true, 1, 100, -45, 1, 60, 4 };
    page[0][1] = { true, 127, 100, 45, 1, 60, 4 };
    page[0][2] = { true, 64, 100, 0, 1, 60, 4 };
    // An off step with values unlike the defaults, so that a change to it can be seen.
    page[0][3] = { false, 5, 100, 44, 1, 60, 4 };
    const auto rest = page[0][3];

    juce::Random random (99);
    bool moved = false;
    // The rounds build on each other, so values can drift towards the limits instead of starting
    // from the middle again.
    for (int round = 0; round < 200; ++round)
    {
        rhythmTools (s, 0, humanize, random);
        for (int p = 0; p < 64; ++p)
        {
            const auto& step = s.stepAt (0, p);
            EXPECT_GE (step.vel, 1);
            EXPECT_LE (step.vel, 127);
            EXPECT_GE (step.ms, -45);
            EXPECT_LE (step.ms, 45);
            if (p >= 3)
                EXPECT_EQ (step, p == 3 ? rest : Step {}) << "position " << p;
        }
        // Without this check a humanize that did nothing would pass the range checks.
        moved = moved || s.stepAt (0, 2).vel != 64;
    }
    EXPECT_TRUE (moved);
}

TEST (FillTrack, BackbeatOver32Steps)
{
    auto s = soundTracks (2, 32);
    // A text shorter than the track is repeated until the end, which gives the same two hits in
    // both blocks. Steps that stay off get velocity 94.
    fillTrack (s, 1, fillPatterns[4].text);
    EXPECT_STREQ (fillPatterns[4].name, "Backbeat");
    EXPECT_EQ (onPositions (s, 1, 0, 32), (std::vector<int> { 4, 12, 20, 28 }));
    for (int p = 0; p < 32; ++p)
        EXPECT_EQ (s.stepAt (1, p).vel, s.stepAt (1, p).on ? 116 : 94) << p;
}

TEST (FillTrack, VelocitiesFollowTheCharacters)
{
    auto s = soundTracks (1, 16);
    // The second round of the text is checked, steps 4 to 7, which also proves that four
    // characters repeat over 16 steps.
    fillTrack (s, 0, "Xxg.");
    EXPECT_EQ (s.stepAt (0, 4).vel, 116);
    EXPECT_EQ (s.stepAt (0, 5).vel, 94);
    EXPECT_EQ (s.stepAt (0, 6).vel, 54);
    EXPECT_FALSE (s.stepAt (0, 7).on);
}

TEST (FillTrack, QuarterNotesFillOnlyTheSelection)
{
    auto s = soundTracks (1, 32);
    s.rangeStart = 8;
    s.rangeEnd = 24;
    s.pageForWrite (0)[0][1].on = true;  // outside: kept
    s.pageForWrite (1)[0][14].on = true; // position 30, outside
    // A hit on every fourth step inside 8 to 24 gives 8, 12, 16 and 20. The end is exclusive, so
    // 24 stays off.
    fillTrack (s, 0, fillPatterns[2].text);
    EXPECT_EQ (onPositions (s, 0, 0, 32), (std::vector<int> { 1, 8, 12, 16, 20, 30 }));
}

TEST (FillTrack, ACycledTrackFillsItsCycleOnly)
{
    auto s = soundTracks (1, 32);
    s.cycle[0] = 6;
    // The two characters fill steps 0 to 5. The second page stays null because positions past the
    // cycle are not written.
    fillTrack (s, 0, "X.");
    EXPECT_EQ (onPositions (s, 0, 0, 6), (std::vector<int> { 0, 2, 4 }));
    EXPECT_EQ (s.pages[1], nullptr);
}

TEST (FillTrack, EmptyTextOrMissingTrackDoNothing)
{
    auto s = soundTracks (1, 16);
    fillTrack (s, 0, "");
    fillTrack (s, 1, "X");
    fillTrack (s, -1, "X");
    // A page that is still null shows that nothing was written, not even default steps.
    EXPECT_EQ (s.pages[0], nullptr);
}

TEST (LaneForFamily, MatchesTheKitRoles)
{
    // The pairs are family and lane. The fifteen families share six lanes, so several of them map
    // to the same one.
    const std::vector<std::pair<int, int>> cases { { 0, 0 },  { 1, 1 },  { 2, 2 },  { 3, 3 },  { 4, 4 },
                                                   { 5, 5 },  { 6, 1 },  { 7, 2 },  { 8, 3 },  { 9, 5 },
                                                   { 10, 4 }, { 11, 4 }, { 12, 5 }, { 13, 5 }, { 14, 5 } };
    for (const auto& [family, lane] : cases)
        EXPECT_EQ (rhythmLaneFor (family), lane) << family;
}

// Through the session: history, staleness and the menu texts.
struct RhythmCommands : Editing
{
};

TEST_F (RhythmCommands, FactoryRhythmFillUsesTheLaneOfTheTrackFamily)
{
    makePattern (6, 16); // track 5 plays "Clap" (family 6: lane 1)
    session.setSelectedTrack (5);
    // Menu results from 20 on pick a factory rhythm by index, here number 3.
    session.fillMenuResult (session.openMenu(), 20 + 3);

    // The expected steps come from the plain fill on a fresh pattern, so this test checks the
    // choice of rhythm and lane and leaves the fill itself to the tests above.
    Sequence expected = soundTracks (6, 16);
    fillTrack (expected, 5, factoryRhythms[3].lanes[1]);
    const auto s = pattern();
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ (s.stepAt (5, p), expected.stepAt (5, p)) << p;
    EXPECT_TRUE (session.canUndo());
}

TEST_F (RhythmCommands, StaleOrDismissedMenusDoNothing)
{
    makePattern (3, 16);
    session.setSelectedTrack (1);
    // The edit that follows changes the pattern after the ticket was given out, so both menu
    // results must be dropped.
    auto ticket = session.openMenu();
    processor.edit ([] (Sequence& s) { s.swing = 5; }); // a host change while the menu is open
    session.fillMenuResult (ticket, 1);
    session.blockMenuResult (ticket, reverseSteps);

    // This ticket belongs to track 1. It is refused while track 2 is selected, and result 0 means
    // the menu was dismissed.
    ticket = session.openMenu();
    session.setSelectedTrack (2);
    session.fillMenuResult (ticket, 1);
    session.setSelectedTrack (1);
    session.fillMenuResult (ticket, 0);
    EXPECT_TRUE (onPositions (pattern(), 1, 0, 16).empty());
    EXPECT_FALSE (session.canUndo());

    // The refusals did not use up the ticket. With track 1 selected again and the pattern
    // unchanged, choice 1 fills all 16 steps.
    session.fillMenuResult (ticket, 1);
    EXPECT_EQ (onPositions (pattern(), 1, 0, 16).size(), 16u);
}

TEST_F (RhythmCommands, AHostProgramChangeWhileTheMenuIsOpenDropsTheChoice)
{
    makePattern (3, 16);
    hit (1, 0);
    session.setSelectedTrack (1);
    const auto ticket = session.openMenu();
    processor.setCurrentProgram (2);
    // Taken after the program change, so a reversal that still went through would show as a
    // difference from the loaded pattern.
    const auto loaded = pattern();
    session.blockMenuResult (ticket, reverseSteps);
    for (int p = 0; p < loaded.length(); ++p)
        EXPECT_EQ (pattern().stepAt (1, p), loaded.stepAt (1, p));
    EXPECT_FALSE (session.canUndo());
}

TEST_F (RhythmCommands, EuclideanDialogOpensWithTheCycleAndItsResultIsChecked)
{
    makePattern (3, 32);
    processor.edit ([] (Sequence& s) { s.cycle[1] = 40; });
    session.setSelectedTrack (1);
    // Result 35 opens the dialog instead of changing steps. The cycle of 40 is longer than the
    // pattern, so the dialog starts at 32, its largest value.
    session.blockMenuResult (session.openMenu(), 35);
    ASSERT_EQ (link.dialogs.size(), 1u);
    EXPECT_EQ (link.dialogs[0].largestCycle, 32);
    EXPECT_EQ (link.dialogs[0].initialCycle, 32);

    const auto ticket = link.dialogs[0].ticket;
    session.euclideanResult (ticket, 3, 8, 0);
    EXPECT_EQ (pattern().cycle[1], 8);
    EXPECT_EQ (onPositions (pattern(), 1, 0, 8), (std::vector<int> { 0, 3, 6 }));
    EXPECT_TRUE (session.canUndo());

    session.euclideanResult (ticket, 1, 4, 0); // the pattern moved on since the dialog opened
    EXPECT_EQ (pattern().cycle[1], 8);
}

TEST_F (RhythmCommands, EuclideanDialogDefaultsToSixteen)
{
    makePattern (1, 64);
    session.blockMenuResult (session.openMenu(), 35);
    // The track has no cycle, so the dialog offers 16 although the pattern would allow 64.
    ASSERT_EQ (link.dialogs.size(), 1u);
    EXPECT_EQ (link.dialogs[0].initialCycle, 16);
    EXPECT_EQ (link.dialogs[0].largestCycle, 64);
}

TEST_F (RhythmCommands, StepKnobsRecordOncePerDrag)
{
    makePattern (2, 32);
    session.selectAt (1, 20);
    // Four knob changes between start and end of the drag share one history entry. Fractions are
    // cut off, so 77.9 is stored as 77.
    session.knobDragStarted();
    session.knobValueChanged (0, 77.9);
    session.knobValueChanged (1, 55.0);
    session.knobValueChanged (2, -12.0);
    session.knobValueChanged (3, 3.0);
    session.knobDragEnded();
    EXPECT_EQ (session.undoStack().size(), 1u);
    const auto step = pattern().stepAt (1, 20);
    EXPECT_EQ (step.vel, 77);
    EXPECT_EQ (step.chance, 55);
    EXPECT_EQ (step.ms, -12);
    EXPECT_EQ (step.repeat, 3);

    // In this view knob 0 sets the pitch and knob 2 the length. Without a drag around them the two
    // changes are recorded separately, which brings the stack from 1 to 3.
    session.setView (EditSession::View::midi);
    session.knobValueChanged (0, 72.0);
    session.knobValueChanged (2, 9.0);
    EXPECT_EQ (session.undoStack().size(), 3u);
    EXPECT_EQ (pattern().stepAt (1, 20).pitch, 72);
    EXPECT_EQ (pattern().stepAt (1, 20).len, 9);
}

TEST_F (RhythmCommands, AlterWritesThroughTheCycle)
{
    makePattern (2, 32);
    processor.edit ([] (Sequence& s) { s.cycle[1] = 5; });
    session.selectAt (1, 22); // position 22 plays step 2 of the cycle
    session.alter ([] (Step& step) { step.on = true; });
    EXPECT_TRUE (pattern().pageAt (0)[1][2].on);
    EXPECT_TRUE (pattern().stepAt (1, 22).on);
    // Page 1, index 6 is position 22 itself. It must stay off, since 22 % 5 sends the write to
    // step 2.
    EXPECT_FALSE (pattern().pageAt (1)[1][6].on);
}

TEST_F (RhythmCommands, DeleteKeySwitchesTheSelectedStepOff)
{
    makePattern (2, 16);
    hit (1, 4);
    session.selectAt (1, 4);
    // In the pads view the command must report that it did nothing, and the hit has to survive for
    // the second call.
    session.setView (EditSession::View::pads);
    EXPECT_FALSE (session.switchOffSelectedStep());
    session.setView (EditSession::View::steps);
    EXPECT_TRUE (session.switchOffSelectedStep());
    EXPECT_FALSE (pattern().stepAt (1, 4).on);
    EXPECT_TRUE (session.canUndo());
}
} // namespace

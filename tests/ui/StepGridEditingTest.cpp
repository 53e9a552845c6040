/*
 * Drives the step grid with simulated clicks, drags, keys and drops, then checks the edited
 * sequence and the callbacks recorded by the fixture. Points come from cell (step, track) and
 * header (track), whereas setStep, stepOf and the recorded selections put the track first. A whole
 * gesture runs through click or dragAlong; press, dragTo and release are called singly where the
 * state in mid-gesture matters. Recorded edits are counted in beforeEdits, so the tests can tell
 * one history entry per gesture from one per changed step.
 */
#include "ui/GridFixture.h"

#include "editing/GridEdits.h"

namespace quarn::testing
{
namespace
{
    using Mode = StepGrid::DragMode;
} // namespace

TEST_F (Grid, LeftClickPaintsAndKeepsAnOnStepOnRightClickErases)
{
    setStep (1, 3, true);
    click (cell (3, 1));
    EXPECT_TRUE (stepOf (1, 3).on) << "pressing paints: an on step stays on";
    click (cell (5, 1));
    EXPECT_TRUE (stepOf (1, 5).on);
    click (cell (3, 1), right());
    EXPECT_FALSE (stepOf (1, 3).on);
    EXPECT_TRUE (stepOf (1, 5).on);
    // The first click counts too, although it left an already lit step as it was.
    EXPECT_EQ (beforeEdits, 3) << "every paint and erase is recorded first";
    EXPECT_EQ (selects.back(), std::make_pair (1, 3));
}

TEST_F (Grid, PaintingARepeatColumnOfACycleWritesTheUnderlyingStep)
{
    change ([] (Sequence& s) { s.cycle[2] = 3; });
    click (cell (10, 2)); // 10 mod 3 = 1
    // pageAt reads the stored steps, while stepOf resolves the cycle. The one stored step at 1
    // therefore shows in columns 1, 4, 7, 10 and 13, and nothing is written at the clicked column
    // 10.
    EXPECT_TRUE (shown.pageAt (0)[2][1].on);
    EXPECT_FALSE (shown.pageAt (0)[2][10].on);
    for (int repeat : { 1, 4, 7, 10, 13 })
        EXPECT_TRUE (stepOf (2, repeat).on) << repeat;
}

TEST_F (Grid, ADiagonalStrokeSetsTheRoundedLineAndSkipsAudioRows)
{
    makeAudioTrack (2, 0);
    // From (1, track 0) to (7, track 3): seven columns across four rows.
    dragAlong (cell (1, 0), { cell (7, 3) });
    // The track rises by 3 / 6 = 0.5 per column and halves round up: column 2 gives 0.5, so track
    // 1; column 4 gives 1.5, so track 2; column 6 gives 2.5, so track 3.
    const std::vector<std::pair<int, int>> line {
        { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 2 }, { 5, 2 }, { 6, 3 }, { 7, 3 }
    };
    for (auto [step, track] : line)
        if (track != 2)
            EXPECT_TRUE (stepOf (track, step).on) << step << "," << track;
    int on = 0;
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 16; ++s)
            on += stepOf (t, s).on ? 1 : 0;
    // Seven cells lie on the line, and the two in columns 4 and 5 fall on audio track 2.
    EXPECT_EQ (on, 5) << "only the cells on the line, none on the audio row";
    EXPECT_FALSE (stepOf (2, 4).on);
    EXPECT_FALSE (stepOf (2, 5).on);
}

TEST_F (Grid, StrokeAcrossSegmentsFollowsThePointerAndSelects)
{
    // The pointer jumps from column 4 to column 9 here, so the steps between have to be filled in
    // by the grid and not by separate moves.
    dragAlong (cell (2, 1), { cell (3, 1), cell (4, 1), cell (9, 1) });
    for (int s = 2; s <= 9; ++s)
        EXPECT_TRUE (stepOf (1, s).on) << s;
    EXPECT_EQ (selects.back(), std::make_pair (1, 9));
    EXPECT_EQ (beforeEdits, 1) << "one stroke is one history entry";
}

TEST_F (Grid, RightDragErasesAlongTheStroke)
{
    for (int s = 0; s < 16; ++s)
        setStep (0, s, true);
    dragAlong (cell (4, 0), { cell (8, 0) }, right());
    // Both ends of the stroke are erased, so steps 4 to 8 are off and the rest stay on.
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ (stepOf (0, s).on, s < 4 || s > 8) << s;
}

TEST_F (Grid, VelocityFollowsAVerticalDragInTheAnchorColumn)
{
    struct Case
    {
        int dy, velocity;
    };
    // Each pixel is worth 2 velocity units, upwards being louder: 100 + 2 * 5 = 110 and 100 - 2 *
    // 30 = 40. Beyond the range the value is held, so 140 becomes 127 and -300 becomes 1, not 0,
    // which keeps the step audible as a note.
    for (auto [dy, velocity] : { Case { -20, 127 }, Case { 30, 40 }, Case { -5, 110 }, Case { 200, 1 } })
    {
        // Restores velocity 100 for each case, since the previous drag has changed it.
        setStep (1, 6, true, 100);
        const auto from = cell (6, 1);
        dragAlong (from, { from + juce::Point<int> (1, dy) });
        EXPECT_EQ (stepOf (1, 6).vel, velocity) << dy;
        EXPECT_TRUE (stepOf (1, 6).on);
        EXPECT_FALSE (stepOf (0, 6).on || stepOf (2, 6).on || stepOf (3, 6).on) << "velocity drags paint nothing";
    }
}

TEST_F (Grid, SmallMovesInTheAnchorColumnNeitherPaintNorChangeVelocity)
{
    setStep (1, 6, true, 100);
    const auto from = cell (6, 1);
    grid->press (from, left());
    // Offsets count from the press point. Up to 3 pixels of vertical movement leave the press
    // undecided, whereas the 5 pixels in the velocity test already change the value.
    grid->dragTo (from + juce::Point<int> (3, 2));
    EXPECT_EQ (grid->dragMode(), Mode::pressOnStep);
    grid->dragTo (from + juce::Point<int> (4, -3));
    EXPECT_EQ (grid->dragMode(), Mode::pressOnStep);
    grid->release();
    EXPECT_EQ (stepOf (1, 6).vel, 100);
}

TEST_F (Grid, ShiftClickOnlySelects)
{
    const int version = processor.getVersion();
    click (cell (9, 2), shiftLeft());
    EXPECT_FALSE (stepOf (2, 9).on);
    EXPECT_EQ (beforeEdits, 0);
    EXPECT_EQ (selects.back(), std::make_pair (2, 9));
    EXPECT_EQ (processor.getVersion(), version) << "nothing was edited";
}

TEST_F (Grid, PressesPastThePatternEndAreIgnored)
{
    grid->setVisibleSteps (32, 0.0f); // columns 16..31 are blank
    click (cell (20, 1));
    // Column 16 is the first one past the end, so this checks the boundary itself.
    click (cell (16, 1));
    for (int s = 0; s < 16; ++s)
        EXPECT_FALSE (stepOf (1, s).on) << "the last step must not be painted from the blank area: " << s;
    EXPECT_EQ (beforeEdits, 0);
    // And the ruler there sets no loop.
    click ({ cell (24, 0).x, 30 });
    EXPECT_EQ (shown.rangeEnd, 0);
}

TEST_F (Grid, PressesInAnEmptySlotBelowTheLastTrackAreIgnored)
{
    // The pattern has tracks 0 to 3, so row 6 is an empty slot that lies inside the visible area.
    click (cell (2, 6));
    click (header (6));
    EXPECT_TRUE (selects.empty());
    EXPECT_EQ (beforeEdits, 0);
}

TEST_F (Grid, EndMarkerDragClampsTheLengthAndKeepsTheData)
{
    makePattern (2, 64);
    setStep (0, 50, true);
    grid->fitPattern();
    const auto v = grid->view();
    // Three pixels left of the pattern end, close enough to grab the end marker. The view was
    // fitted first so that step 64 is on screen.
    const int markerX = (int) v.xOfStep (64) - 3;
    dragAlong ({ markerX, 8 }, { { 100, 8 } }); // left of step 1
    EXPECT_EQ (shown.length(), 1);
    // Step 50 is stored on page 3 at index 2, as 3 * 16 + 2 = 50. The stored page is read directly
    // because the step now lies outside the pattern.
    EXPECT_TRUE (shown.pageAt (3)[0][2].on) << "blocks beyond the new length keep their data";

    grid->setVisibleSteps (16, 0.0f);
    const int marker = (int) grid->view().xOfStep (1);
    grid->press ({ marker, 8 }, left());
    ASSERT_EQ (grid->dragMode(), Mode::length);
    for (int i = 0; i < 200; ++i)
        grid->dragTo ({ 5000, 8 }); // auto-repeat while the pointer is far right
    grid->release();
    EXPECT_EQ (shown.length(), 1024);
    // The length went from 64 to 1 and up to 1024, and the step is back because shortening does
    // not erase it.
    EXPECT_TRUE (stepOf (0, 50).on);
}

TEST_F (Grid, FitModeFollowsTheLengthOnlyAfterTheLengthDrag)
{
    grid->fitPattern();
    ASSERT_EQ (grid->view().visibleSteps, 16);
    const int marker = (int) grid->view().xOfStep (16) - 2;
    grid->press ({ marker, 8 }, left());
    // The x position is worked out in the 16-step view. If the view refitted during the drag, the
    // same x would stand for a different step and the length would run away from the pointer.
    grid->dragTo ({ (int) grid->view().xOfStep (8), 8 });
    EXPECT_EQ (shown.length(), 8);
    EXPECT_EQ (grid->view().visibleSteps, 16) << "the view holds still under the pointer";
    grid->release();
    EXPECT_EQ (grid->view().visibleSteps, 8);
}

TEST_F (Grid, RulerDragSetsTheLoopRangeAndDoubleClickClearsIt)
{
    // y = 30 lies in the ruler, while the length drags use y = 8. Dragging backwards from 9 to 4
    // still gives an ordered range, whose end is exclusive: 9 + 1 = 10.
    dragAlong ({ cell (9, 0).x, 30 }, { { cell (4, 0).x, 30 } });
    EXPECT_EQ (shown.rangeStart, 4);
    EXPECT_EQ (shown.rangeEnd, 10);
    grid->doubleClick ({ cell (5, 0).x, 30 });
    EXPECT_EQ (shown.rangeStart, 0);
    EXPECT_EQ (shown.rangeEnd, 0);
}

TEST_F (Grid, AudioLaneDragMovesTheClipByANewRegion)
{
    makeAudioTrack (1, 2);
    const auto before = shown.regions[1];
    // The clip moves by the distance dragged, not to the pointer: 7 - 3 = 4 columns take it from 2
    // to 6.
    dragAlong (cell (3, 1), { cell (7, 1) });
    ASSERT_NE (shown.regions[1], nullptr);
    EXPECT_EQ (shown.regions[1]->at, 6);
    EXPECT_EQ (before->at, 2) << "the old region is replaced, not changed";
    EXPECT_EQ (beforeEdits, 1);
    // The pointer ends left of the first column, so the unclamped position would be negative.
    dragAlong (cell (6, 1), { { 0, cell (0, 1).y } });
    EXPECT_EQ (shown.regions[1]->at, 0) << "clamped at the pattern start";
}

TEST_F (Grid, AudioLaneRightClickOpensTheTrackMenuAndDoubleClickOpensTheTrack)
{
    makeAudioTrack (1, 0);
    click (cell (3, 1), right());
    ASSERT_EQ (trackMenus.size(), 1u);
    EXPECT_EQ (selects.back(), std::make_pair (1, 3));
    grid->doubleClick (cell (3, 1));
    EXPECT_EQ (opens, 1);
}

TEST_F (Grid, HeaderClickSelectsAndAuditionsUnlessThePatternChanged)
{
    click (header (2));
    EXPECT_EQ (selects.back().first, 2);
    EXPECT_TRUE (grid->hasHeaderFocus());
    EXPECT_EQ (grid->auditions, std::vector<int> { 2 });

    grid->press (header (3), left());
    // The audition comes at the release, and not if the pattern has changed since the press, so
    // track 3 is not added to the list.
    change ([] (Sequence& s) { s.swing = 20; }); // another edit lands meanwhile
    grid->release();
    EXPECT_EQ (grid->auditions, std::vector<int> { 2 });

    click (header (1), right());
    EXPECT_EQ (trackMenus.size(), 1u);
    grid->doubleClick (header (1));
    EXPECT_EQ (opens, 1);
}

TEST_F (Grid, RowDroppedOnANewSlotMovesTheTrack)
{
    makePattern (6, 16);
    // Track 1 dropped at the boundary below track 3 (slot 4): lands at 3.
    dragAlong (header (1), { header (1) + juce::Point<int> (0, 8), { 40, grid::rowsTop + 4 * grid::rowHeight + 2 } });
    // Slots are counted with the dragged row still in place. Moving down therefore loses one when
    // the row is taken out, 4 - 1 = 3, while a move up keeps its slot number, as in the drop at 0
    // below.
    EXPECT_EQ (moves, (std::vector<std::pair<int, int>> { { 1, 3 } }));
    // Track 4 dropped above track 0.
    dragAlong (header (4), { header (4) + juce::Point<int> (0, -8), { 40, grid::rowsTop + 2 } });
    EXPECT_EQ (moves.back(), std::make_pair (4, 0));
    EXPECT_TRUE (grid->auditions.empty()) << "a drag is not a click";
}

TEST_F (Grid, RowDroppedJustAboveOrBelowItselfChangesNothing)
{
    makePattern (6, 16);
    for (int boundary : { 2, 3 }) // the slots above and below track 2
    {
        // Both points lie 3 pixels inside track 2's own row, next to its upper and its lower
        // boundary. Either slot would put the track back where it is.
        const int y = grid::rowsTop + boundary * grid::rowHeight + (boundary == 2 ? 3 : -3);
        grid->press (header (2), left());
        grid->dragTo ({ 40, y + (boundary == 2 ? 12 : -12) });
        grid->dragTo ({ 40, y });
        EXPECT_EQ (grid->dragMode(), Mode::rowDrag);
        // A negative target means there is nowhere to drop.
        EXPECT_LT (grid->dropTarget().target, 0) << boundary;
        grid->release();
    }
    EXPECT_TRUE (moves.empty());
}

TEST_F (Grid, APatternChangeDuringARowDragAbandonsIt)
{
    makePattern (6, 16);
    grid->press (header (1), left());
    grid->dragTo ({ 40, grid::rowsTop + 4 * grid::rowHeight + 2 });
    EXPECT_EQ (grid->dropTarget().target, 4);
    // The text counts from one: the row would land at index 3 once it is taken out of its old
    // place, which reads as slot 4.
    EXPECT_EQ (grid->statusText(), "Move to slot 4");
    // Even an edit that leaves the rows alone ends the drag, because the row number taken at the
    // press belongs to the earlier pattern.
    change ([] (Sequence& s) { s.swing = 10; });
    grid->dragTo ({ 40, grid::rowsTop + 4 * grid::rowHeight + 3 });
    EXPECT_LT (grid->dropTarget().target, 0);
    grid->release();
    EXPECT_TRUE (moves.empty());

    // Also when the change lands after the last move.
    grid->press (header (1), left());
    grid->dragTo ({ 40, grid::rowsTop + 4 * grid::rowHeight + 2 });
    // No move follows this change, so the release has to notice it by itself.
    change ([] (Sequence& s) { s.swing = 20; });
    grid->release();
    EXPECT_TRUE (moves.empty());
}

TEST_F (Grid, EscapeCancelsARowDrag)
{
    makePattern (6, 16);
    grid->press (header (1), left());
    grid->dragTo ({ 40, grid::rowsTop + 4 * grid::rowHeight + 2 });
    EXPECT_TRUE (grid->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (grid->dragMode(), Mode::none);
    grid->release();
    EXPECT_TRUE (moves.empty());
    // The release after Escape must not be taken for a plain header click either, which would
    // audition the track.
    EXPECT_TRUE (grid->auditions.empty());
}

TEST_F (Grid, RowDragNearTheBottomScrollsOnTimerTicks)
{
    makePattern (30, 16);
    grid->press (header (3), left());
    grid->dragTo ({ 40, 405 });
    const int first = grid->view().firstRow;
    // Ticks are called by hand, so the test does not depend on a running timer; each one scrolls
    // by a single row.
    grid->autoScrollTick();
    grid->autoScrollTick();
    EXPECT_EQ (grid->view().firstRow, first + 2);
    EXPECT_EQ (grid->dropTarget().target, grid->view().firstRow + 9) << "the target follows the rows";
    grid->dragTo ({ 40, 200 });
    grid->autoScrollTick();
    EXPECT_EQ (grid->view().firstRow, first + 2) << "away from the edge the rows stay";
    grid->release();
}

TEST_F (Grid, SoundDropsInsertBetweenRowsAndReplaceOnANameLine)
{
    const int nameLineY = grid::rowsTop + grid::rowHeight * 1 + 20;
    EXPECT_TRUE (grid->isInterestedInDragSource (soundAt (2, {})));
    EXPECT_FALSE (grid->isInterestedInDragSource (soundAt (99, {})));
    EXPECT_FALSE (grid->isInterestedInDragSource ({ juce::var ("kick"), nullptr, {} }));

    grid->itemDragEnter (soundAt (2, { 40, nameLineY }));
    // Status texts count tracks and slots from one, while the recorded pairs hold the zero-based
    // track or slot followed by the sound index.
    EXPECT_EQ (grid->statusText(), "Replace sound on track 2");
    grid->itemDropped (soundAt (2, { 40, nameLineY }));
    EXPECT_EQ (replaces, (std::vector<std::pair<int, int>> { { 1, 2 } }));

    grid->itemDragEnter (soundAt (3, { 200, grid::rowsTop + 2 * grid::rowHeight + 4 }));
    EXPECT_EQ (grid->statusText(), "Insert at slot 3");
    grid->itemDropped (soundAt (3, { 200, grid::rowsTop + 2 * grid::rowHeight + 4 }));
    EXPECT_EQ (inserts, (std::vector<std::pair<int, int>> { { 2, 3 } }));
    EXPECT_EQ (grid->statusText(), "4 tracks");
}

TEST_F (Grid, SoundDropsAreRefusedAtTheTrackLimitExceptAReplace)
{
    makePattern (maxTracks, 16);
    grid->itemDragMove (soundAt (1, { 200, grid::rowsTop + 2 * grid::rowHeight }));
    EXPECT_LT (grid->dropTarget().target, 0);
    grid->itemDropped (soundAt (1, { 200, grid::rowsTop + 2 * grid::rowHeight }));
    EXPECT_TRUE (inserts.empty());
    // Replacing adds no track, so the limit does not apply to it.
    grid->itemDropped (soundAt (1, { 40, grid::rowsTop + 20 }));
    EXPECT_EQ (replaces, (std::vector<std::pair<int, int>> { { 0, 1 } }));
    EXPECT_FALSE (grid->isInterestedInFileDrag ({ "/tmp/a.wav" }));
}

TEST_F (Grid, NoReplaceOnAnAudioTrackName)
{
    makeAudioTrack (1, 0);
    grid->itemDragMove (soundAt (1, { 40, grid::rowsTop + grid::rowHeight + 20 }));
    EXPECT_FALSE (grid->dropTarget().replace);
}

TEST_F (Grid, OneDroppedFileImportsIt)
{
    const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto a = temp.getChildFile ("a.wav").getFullPathName(), b = temp.getChildFile ("b.wav").getFullPathName();
    EXPECT_FALSE (grid->isInterestedInFileDrag ({ a, b }));
    ASSERT_TRUE (grid->isInterestedInFileDrag ({ a }));
    grid->filesDropped ({ a }, 400, 100);
    ASSERT_EQ (droppedFiles.size(), 1u);
    EXPECT_EQ (droppedFiles[0].getFullPathName(), a);
}

TEST_F (Grid, WithoutTracksPressesAndKeysDoNothing)
{
    makePattern (0, 16);
    click (cell (2, 0));
    click (header (0));
    click ({ cell (2, 0).x, 30 });
    // Returning false leaves the key for a parent component to handle.
    EXPECT_FALSE (grid->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (grid->keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_FALSE (grid->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (selects.empty());
    // Neither count can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ (beforeEdits + changes, 0);
    EXPECT_FALSE (button ("Clear All").isEnabled());
    EXPECT_FALSE (button ("Clear Steps").isEnabled());
    EXPECT_EQ (grid->tooltipAt (header (0)), "");
}

TEST_F (Grid, ArrowsMoveTheSelectionWithinThePattern)
{
    makePattern (12, 16);
    selectedTrack = 0;
    selectedPosition = 0;
    refresh();
    // The key counts as handled even though the selection is already at the first step and stays
    // there.
    EXPECT_TRUE (grid->keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (selects.back(), std::make_pair (0, 0));
    for (int i = 0; i < 10; ++i)
        grid->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (selects.back(), std::make_pair (10, 0));
    // Nine rows fit in the view, so showing row 10 needs rows 2 to 10.
    EXPECT_EQ (grid->view().firstRow, 2) << "the selected row is kept in view";
    for (int i = 0; i < 20; ++i)
        grid->keyPressed (juce::KeyPress (juce::KeyPress::rightKey));
    EXPECT_EQ (selects.back(), std::make_pair (10, 15));
    EXPECT_FALSE (grid->keyPressed (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::ctrlModifier, 0)));
}

TEST_F (Grid, ReturnTogglesTheSelectedStepOrOpensAnAudioTrack)
{
    change ([] (Sequence& s) { s.cycle[1] = 4; });
    selectedTrack = 1;
    selectedPosition = 9; // 9 mod 4 = 1
    refresh();
    EXPECT_TRUE (grid->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (shown.pageAt (0)[1][1].on);
    EXPECT_EQ (beforeEdits, 1);
    grid->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_FALSE (shown.pageAt (0)[1][1].on);

    makeAudioTrack (1, 0);
    const int version = processor.getVersion();
    EXPECT_TRUE (grid->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (opens, 1);
    // An unchanged version shows that Return opened the audio track without toggling a step in it.
    EXPECT_EQ (processor.getVersion(), version);
}

TEST_F (Grid, KeysGoToTheTrackKeysFirstAfterAHeaderPress)
{
    click (header (1));
    const juce::KeyPress copy ('c', juce::ModifierKeys::ctrlModifier, 0);
    // Stays set to the end, so the false result further down comes from the callback not being
    // asked at all, which the unchanged count confirms.
    trackKeysHandled = true;
    EXPECT_TRUE (grid->keyPressed (copy));
    EXPECT_EQ (trackKeys.size(), 1u);
    click (cell (1, 1)); // a press in the steps ends the header focus
    EXPECT_FALSE (grid->keyPressed (copy));
    EXPECT_EQ (trackKeys.size(), 1u);
}

TEST_F (Grid, ButtonsRaiseTheirCallbacksAndFillSelectsItsTrack)
{
    for (auto* name : { "+ Track", "+ Audio", "Clear All", "Clear Steps" })
        button (name).onClick();
    EXPECT_EQ (addTracks, 1);
    EXPECT_EQ (addAudio, 1);
    EXPECT_EQ (clearAlls, 1);
    EXPECT_EQ (clearSteps, 1);

    button ("Fill 3").onClick();
    EXPECT_EQ (selects.back().first, 2);
    ASSERT_EQ (fillMenus.size(), 1u);
    // The menu opens at the button's row in screen coordinates: local y is 54 + 82 + 21 = 157,
    // with two rows of 41 pixels above it.
    EXPECT_EQ (fillMenus[0], grid->localPointToGlobal (juce::Point<int> (264, 54 + 2 * 41 + 21)));
}

TEST_F (Grid, TrackLimitDisablesAddingTracks)
{
    makePattern (maxTracks, 16);
    EXPECT_FALSE (button ("+ Track").isEnabled());
    EXPECT_FALSE (button ("+ Audio").isEnabled());
    // Going back below the limit has to enable the button again, so its state must follow each
    // pattern change.
    makePattern (9, 16);
    EXPECT_TRUE (button ("+ Track").isEnabled());
}
} // namespace quarn::testing

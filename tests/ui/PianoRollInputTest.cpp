/*
 * Sends presses, drags and wheel events to the roll and reads the outcome back from the pattern,
 * the roll's state and the undo history. A point from cell (column, row) becomes a position by
 * adding state().firstStep and a pitch by adding the lowest pitch, so with 48 at the bottom, row
 * 12 is pitch 60. Notes put in with note() do not count in entries(), which leaves that number to
 * the gestures. A press chooses the drag mode, the drags that follow act on the pattern at once,
 * and the release ends the gesture, so several drags can be checked between one press and its
 * release.
 */
#include "ui/PianoRollFixture.h"

#include "clips/AudioRegion.h"

namespace quarn::testing
{
namespace
{
    using Roll = PianoRollFixture;

    TEST_F (Roll, EmptyCellAddsAOneStepNoteOfTheRowsPitchOnTheTimeGrid)
    {
        // Column 5, row 10 with the lowest pitch 48: pitch 58, rounded down
        // to the grid (1/16, 1/8, 1/4).
        const std::pair<int, int> cases[] = { { 1, 5 }, { 2, 4 }, { 3, 4 } };
        // Grid 1 keeps position 5, grid 2 rounds it down to an even position and grid 3 to a
        // multiple of 4, so the last two both give 4.
        for (const auto& [grid, expected] : cases)
        {
            // A fresh pattern is needed for each grid: the note that the first case leaves at 5
            // would otherwise be hit by the next click, and no note would be added at 4.
            makePattern (2, 32);
            state().timeGrid = grid;
            click (cell (5, 10));
            const auto step = stepAt (expected);
            EXPECT_TRUE (step.on) << "grid " << grid;
            EXPECT_EQ (step.pitch, 58);
            EXPECT_EQ (step.len, 1);
            EXPECT_EQ (selectedPosition(), expected);
            // This has force for the two coarser grids, where position 5 under the pointer must
            // stay empty although the click landed there.
            EXPECT_FALSE (stepAt (5).on && expected != 5);
        }
    }

    TEST_F (Roll, ThePitch58NoteIsDrawnAndGrabbedInItsCell)
    {
        click (cell (5, 10));
        const auto image = picture();
        const auto r = roll::noteBounds (5, stepAt (5), state().window (rollWidth()));
        // The note is inset by 1 px on both sides of its 47 px column, hence 45, and fills the 13
        // px row. Row 24 is the top one at y 208, so row 10 lies 14 rows further down.
        EXPECT_EQ (r, juce::Rectangle<int> (284 + 5 * 47 + 1, 208 + 14 * 13, 45, 13));
        EXPECT_TRUE (isNoteColour (image.getPixelAt (r.getCentreX(), r.getCentreY())));
        EXPECT_FALSE (isNoteColour (image.getPixelAt (r.getCentreX(), r.getY() - 6))); // row 11 is empty
        // The note ends at x 565 and column 6 starts at 566, so 6 px past the end is a pixel of
        // the next, empty column.
        EXPECT_FALSE (isNoteColour (image.getPixelAt (r.getRight() + 6, r.getCentreY())));

        // A second press on it selects it instead of adding another note.
        session.selectAt (0, 0);
        // The selection was moved to 0 beforehand, so finding it at 5 again can come from this
        // press alone. The single entry counted below is the one of the first click.
        press (cell (5, 10));
        EXPECT_EQ (selectedPosition(), 5);
        EXPECT_EQ (state().dragMode, PianoRollState::moveDrag);
        release();
        EXPECT_EQ (entries(), 1u);
    }

    TEST_F (Roll, PressNearTheRightEndResizesAndElsewhereMoves)
    {
        note (2, 60, 3);
        const auto r = roll::noteBounds (2, stepAt (2), state().window (rollWidth()));
        // Presses 3 and 4 px from the right end resize, while 12 px from it already moves. The
        // border between the two lies somewhere in that gap.
        press ({ r.getRight() - 3, r.getCentreY() });
        EXPECT_EQ (state().dragMode, PianoRollState::resizeDrag);
        // The length counts the column under the pointer as well: 9 - 2 + 1 = 8.
        drag (cell (9, 12)); // column 9: length 8
        EXPECT_EQ (stepAt (2).len, 8);
        drag ({ 1200, r.getCentreY() }); // beyond the roll: column 15, length 14
        EXPECT_EQ (stepAt (2).len, 14);
        drag ({ 100, r.getCentreY() }); // left of the roll: never below one step
        EXPECT_EQ (stepAt (2).len, 1);
        release();
        EXPECT_EQ (state().dragMode, PianoRollState::noDrag);
        EXPECT_EQ (entries(), 1u);

        // The note is put back to length 3 because the resize left it at 1. Only then does r,
        // measured before the drags, describe the note again.
        note (2, 60, 3);
        press ({ r.getRight() - 12, r.getCentreY() });
        EXPECT_EQ (state().dragMode, PianoRollState::moveDrag);
        EXPECT_EQ (selectedPosition(), 2);
    }

    TEST_F (Roll, ResizeIsClampedToSixteenSteps)
    {
        // The pattern has to be long enough for a note at 17 to grow past 16 steps, otherwise its
        // end could be what stops the resize.
        makePattern (1, 64);
        state().firstStep = 16;
        note (17, 60, 1);
        const auto r = roll::noteBounds (17, stepAt (17), state().window (rollWidth()));
        press ({ r.getRight() - 4, r.getCentreY() });
        EXPECT_EQ (state().dragMode, PianoRollState::resizeDrag);
        // Without this scroll the cap would not be reached: column 15 would be position 31 and the
        // length 31 - 17 + 1 = 15. With the window at 32 it is position 47, which asks for 31
        // steps and gets 16.
        state().firstStep = 32; // the window scrolled while dragging
        drag (cell (15, 12));
        EXPECT_EQ (stepAt (17).len, 16);
    }

    // One held drag is followed through two targets. Length and velocity travel with the note, and
    // the pitch follows the rows, three up from 60 being 63.
    TEST_F (Roll, DraggingMovesTheNoteInTimeAndPitch)
    {
        note (2, 60, 2, 77);
        press (cell (2, 12));
        drag (cell (6, 15)); // four columns right, three rows up
        EXPECT_FALSE (stepAt (2).on);
        // The place left behind must equal a default step, not merely be switched off, so no old
        // pitch, length or velocity stays there.
        EXPECT_EQ (stepAt (2), Step {});
        const auto moved = stepAt (6);
        EXPECT_TRUE (moved.on);
        EXPECT_EQ (moved.pitch, 63);
        EXPECT_EQ (moved.len, 2);
        EXPECT_EQ (moved.vel, 77);
        EXPECT_EQ (selectedPosition(), 6);
        // The same press is still held, so the note goes from 6 to 4 and must leave nothing at 6.
        // Both moves together make the one entry counted after the release.
        drag (cell (4, 12)); // back over the way it came
        EXPECT_TRUE (stepAt (4).on);
        EXPECT_FALSE (stepAt (6).on);
        EXPECT_EQ (stepAt (4).pitch, 60);
        release();
        EXPECT_EQ (entries(), 1u);
    }

    // The target column holds a note of pitch 64 while the drag stays on the row of pitch 60. It
    // is refused all the same, because a track has one step per position, whatever its pitch.
    TEST_F (Roll, DragOntoAnotherNoteChangesNothing)
    {
        note (2, 60, 1, 90);
        note (6, 64, 3, 50);
        // Whole steps are compared with this snapshot, so a change of velocity or length in either
        // note would show too.
        const auto before = processor.snapshot();
        press (cell (2, 12));
        drag (cell (6, 12));
        release();
        EXPECT_EQ (stepAt (2), before.stepAt (0, 2));
        EXPECT_EQ (stepAt (6), before.stepAt (0, 6));
        EXPECT_EQ (selectedPosition(), 2);
        EXPECT_EQ (entries(), 0u);
    }

    TEST_F (Roll, MovingANoteFromA1ToPosition20MakesA2TheEditingBlock)
    {
        note (3, 60, 1);
        press (cell (3, 12));
        const auto from = cell (3, 12);
        // A move counts columns from the pressed point and goes on past the 16 visible ones,
        // unlike a resize, which stops at column 15.
        drag ({ from.x + 17 * 47, from.y }); // 17 steps right, past the visible columns
        EXPECT_TRUE (stepAt (20).on);
        EXPECT_FALSE (stepAt (3).on);
        // Position 20 is 16 + 4, so the block counted from zero is 1 and the step inside it is 4.
        EXPECT_EQ (processor.snapshot().bar, 1);
        EXPECT_EQ (session.selectedStep(), 4);
        release();
        EXPECT_EQ (entries(), 1u);
    }

    TEST_F (Roll, MovesStayInsideThePatternAndOnTheGrid)
    {
        note (5, 60, 1);
        state().timeGrid = 3;
        press (cell (5, 12));
        // 5 + 60 = 65 is first held to the last position, 31, and then rounded down to a multiple
        // of 4, which gives 28.
        drag ({ cell (5, 12).x + 60 * 47, cell (5, 12).y }); // far beyond the end: last position, snapped
        EXPECT_TRUE (stepAt (28).on);
        drag ({ 0, cell (5, 12).y });
        EXPECT_TRUE (stepAt (0).on);
        // Both the first target and the starting place must be empty again, as each move takes the
        // note away from where it last stood.
        EXPECT_FALSE (stepAt (28).on);
        EXPECT_FALSE (stepAt (5).on);
    }

    TEST_F (Roll, ANoteStartingBeforeTheWindowIsDrawnAndGrabbedThere)
    {
        // Length 4 from position 14 covers 14 to 17. With the window starting at 16, the last two
        // steps show in columns 0 and 1, and pitch 62 puts them in row 14.
        note (14, 62, 4);
        state().firstStep = 16;
        // The selection starts on 16 so that the later change to 14, the note's own start, can be
        // told apart from it.
        session.selectAt (0, 16);
        const auto image = picture();
        const int y = roll::rowY (14) + 6;
        EXPECT_TRUE (isNoteColour (image.getPixelAt (284 + 20, y)));      // column 0
        EXPECT_TRUE (isNoteColour (image.getPixelAt (284 + 47 + 20, y))); // column 1
        EXPECT_FALSE (isNoteColour (image.getPixelAt (284 + 2 * 47 + 20, y)));
        EXPECT_FALSE (isNoteColour (image.getPixelAt (250, y))); // nothing spills over the keyboard

        // This is column 1, position 17, inside the note's tail but well away from its right end.
        // The press must therefore find the note that started earlier and take it for a move, not
        // add a new one at 17.
        press ({ 284 + 47 + 20, y });
        EXPECT_EQ (selectedPosition(), 14);
        EXPECT_EQ (state().dragMode, PianoRollState::moveDrag);
        EXPECT_FALSE (stepAt (17).on);
        release();
        EXPECT_EQ (entries(), 0u);
    }

    // The lane runs from y 554 to 630, and its 76 px map to 127 by integer division. Height 38
    // gives 63 and height 1 gives 1. Once pressed, the drag keeps setting the velocity outside the
    // lane, held between 1 and 127.
    TEST_F (Roll, VelocityLaneGives127AtItsTopAnd1BelowItsBottom)
    {
        note (4, 60, 1, 50);
        const int x = cell (4, 0).x;
        press ({ x, 554 });
        EXPECT_EQ (selectedPosition(), 4);
        EXPECT_EQ (stepAt (4).vel, 127);
        drag ({ x, 592 });
        EXPECT_EQ (stepAt (4).vel, (630 - 592) * 127 / 76);
        drag ({ x, 629 });
        EXPECT_EQ (stepAt (4).vel, 1);
        drag ({ x, 700 });
        EXPECT_EQ (stepAt (4).vel, 1);
        drag ({ x, 100 });
        EXPECT_EQ (stepAt (4).vel, 127);
        release();
        EXPECT_EQ (entries(), 1u);
    }

    TEST_F (Roll, OnePressRecordsOneEntryOnlyWhenItChangesNotes)
    {
        struct Case
        {
            const char* what;
            std::function<void (Roll&)> act;
            // The number of undo entries expected after act, counted from a cleared history.
            size_t entries;
        };
        // Adding a note and dragging it on is one entry, since it is one press. Gestures that end
        // with the notes as they were must record none, such as a 5 px drag that stays in its
        // column.
        const Case cases[] = {
            { "add and drag",
              [] (Roll& r) {
                  r.press (r.cell (8, 3));
                  r.drag (r.cell (10, 5));
                  r.drag (r.cell (11, 5));
                  r.release();
              },
              1 },
            { "select a note", [] (Roll& r) { r.click (r.cell (2, 12)); }, 0 },
            { "drag a note back to its place",
              [] (Roll& r) {
                  r.press (r.cell (2, 12));
                  r.drag (r.cell (2, 12) + juce::Point<int> (5, 0));
                  r.release();
              },
              0 },
            { "right button on an empty cell", [] (Roll& r) { r.click (r.cell (9, 9), true); }, 0 },
            { "right button on a note", [] (Roll& r) { r.click (r.cell (2, 12), true); }, 1 },
            { "velocity lane on an empty column", [] (Roll& r) { r.click ({ r.cell (9, 0).x, 600 }); }, 0 },
            { "velocity lane to the same value", [] (Roll& r) { r.click ({ r.cell (2, 0).x, 554 }); }, 0 },
            { "keyboard strip",
              [] (Roll& r) {
                  r.press ({ 240, r.cell (0, 3).y });
                  r.drag ({ 240, r.cell (0, 9).y });
                  r.release();
              },
              0 },
            { "beyond the pattern's end",
              [] (Roll& r) {
                  r.makePattern (2, 8);
                  r.click (r.cell (10, 3));
                  r.click ({ r.cell (12, 0).x, 600 });
              },
              0 },
        };
        for (const auto& c : cases)
        {
            // The cases change the pattern, the last one even its length, so each starts from a
            // rebuilt one. The window goes back to 0 so that a cell means the same position in
            // each case.
            makePattern (2, 32);
            state().firstStep = 0;
            // Velocity 127 is what the lane gives at y 554, which makes the "same value" case a
            // press without any change.
            note (2, 60, 2, 127);
            session.clearHistory();
            c.act (*this);
            EXPECT_EQ (entries(), c.entries) << c.what;
        }
    }

    TEST_F (Roll, RightButtonSwitchesOnlyAHitNoteOff)
    {
        note (2, 60, 1);
        click (cell (9, 9), true);
        EXPECT_FALSE (stepAt (9).on);
        click (cell (2, 12), true);
        EXPECT_FALSE (stepAt (2).on);
        EXPECT_EQ (state().dragMode, PianoRollState::noDrag);
    }

    // The strip lies left of x 284, where the columns begin. Its rows give the same pitches as the
    // roll, row 12 being 60 and row 24 being 72, and -1 stands for no key held.
    TEST_F (Roll, KeyboardStripAuditionsWithoutChangingTheSelection)
    {
        press ({ 240, cell (0, 12).y });
        EXPECT_EQ (state().dragMode, PianoRollState::keyboardDrag);
        EXPECT_EQ (state().auditionedPitch, 60);
        drag ({ 240, cell (0, 24).y });
        EXPECT_EQ (state().auditionedPitch, 72);
        release();
        EXPECT_EQ (state().auditionedPitch, -1);
        EXPECT_EQ (selectedPosition(), 0);
    }

    TEST_F (Roll, PressesDoNothingWithoutTracksOrOnAClipTrack)
    {
        makePattern (0, 32);
        EXPECT_EQ (session.view(), EditSession::View::steps); // the MIDI view needs a track
        // The session gave the view up when the tracks went, so it is set by hand to let the click
        // meet the roll with no track at all.
        session.setView (EditSession::View::midi);
        click (cell (3, 3));
        EXPECT_EQ (processor.snapshot().tracks, 0);

        makePattern (2, 32);
        processor.edit ([] (Sequence& s) { s.regions[1] = std::make_shared<AudioRegion>(); });
        session.setSelectedTrack (1);
        click (cell (3, 3));
        // This helper takes the position first and the track second, the reverse of the snapshot's
        // stepAt.
        EXPECT_FALSE (stepAt (3, 1).on);
        EXPECT_EQ (entries(), 0u);
    }

    // One unit of wheel is 12 steps or 12 pitches, so 40 events overshoot by far and the value
    // must come to rest exactly on its limit.
    TEST_F (Roll, WheelScrollsAndStopsAtItsLimits)
    {
        makePattern (1, 48);
        for (int i = 0; i < 40; ++i)
            wheel (-1.0f, 0.0f);
        EXPECT_EQ (state().firstStep, 32); // the last 16 steps
        wheel (0.0f, 1.0f, true);          // shift turns the vertical wheel into time
        EXPECT_EQ (state().firstStep, 20);
        for (int i = 0; i < 40; ++i)
            wheel (2.0f, 0.5f);
        EXPECT_EQ (state().firstStep, 0);

        for (int i = 0; i < 40; ++i)
            wheel (0.0f, 1.0f);
        // 25 rows are visible, so the lowest pitch can rise to 127 - 24 = 103.
        EXPECT_EQ (state().lowestPitch, 103); // the top row is 127
        for (int i = 0; i < 40; ++i)
            wheel (0.1f, -1.0f);
        EXPECT_EQ (state().lowestPitch, 0);
    }

    TEST_F (Roll, WheelCarriesFractionsToTheNextEvent)
    {
        wheel (0.0f, 0.05f); // 0.6 of a pitch
        EXPECT_EQ (state().lowestPitch, 48);
        wheel (0.0f, 0.05f); // 1.2
        EXPECT_EQ (state().lowestPitch, 49);
        // Of the 1.2 pitches gathered, the whole one has been applied and 0.2 waits for the next
        // event. The tolerance allows for float rounding.
        EXPECT_NEAR (state().wheelPitches, 0.2f, 1e-4f);
        // The false result tells the caller that the roll did not take the event, and the pitch
        // has to stay as it was.
        EXPECT_FALSE (roll.getInput().mouseWheel ({ 100, 300 }, 0.0f, 1.0f, false)); // over the sound list
        EXPECT_EQ (state().lowestPitch, 49);
    }

    TEST_F (Roll, ScrollingKeepsTheWindowInsideThePattern)
    {
        roll.scrollToStep (100);
        EXPECT_EQ (state().firstStep, 16);
        roll.scrollToStep (-5);
        EXPECT_EQ (state().firstStep, 0);
        roll.scrollToStep (16);
        makePattern (1, 20); // the pattern shrinks under the window
        // The limit is the length minus the 16 visible steps, 20 - 16 = 4, and it holds when the
        // pattern changes as well as on a scroll. A pattern shorter than the window gives 0
        // instead of a negative start.
        EXPECT_EQ (state().firstStep, 4);
        makePattern (1, 8);
        EXPECT_EQ (state().firstStep, 0);
    }

    TEST_F (Roll, WiderSurfaceWidensTheColumns)
    {
        setWidth (1920);
        // 1392 px over 16 columns makes them 87 px wide instead of 47. A click in the last column
        // then shows that input and layout use the same width.
        EXPECT_EQ (rollWidth(), 1392);
        click (cell (15, 0));
        EXPECT_TRUE (stepAt (15).on);
        EXPECT_EQ (stepAt (15).pitch, 48);
    }

    TEST_F (Roll, NotesAreEditedThroughTheTrackCycle)
    {
        // With a cycle of 8, position p plays step p % 8, so 10 reaches the stored step 2 and 13
        // reaches 5.
        processor.edit ([] (Sequence& s) { s.cycle[0] = 8; });
        note (2, 60, 1);
        // Position 10 plays the cycle's step 2: it can be grabbed and moved there.
        press (cell (10, 12));
        EXPECT_EQ (selectedPosition(), 10);
        drag (cell (13, 12));
        release();
        EXPECT_FALSE (stepAt (2).on);
        EXPECT_TRUE (stepAt (5).on);
        // Reading through the cycle shows the one stored note at 5 and at 13 alike, while the
        // selection keeps the position that was dragged to, 13.
        EXPECT_TRUE (stepAt (13).on);
        EXPECT_EQ (selectedPosition(), 13);
    }
} // namespace
} // namespace quarn::testing

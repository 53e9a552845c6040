/*
 * Tests the piano-roll style edits, which treat a step that is on as a note with pitch, length and
 * velocity. The fixture holds a bare Sequence of two tracks and 32 steps, and put plants notes in
 * track 0 for the edits to work on. The edits return whether they changed the pattern, so a
 * refusal and a change without effect both give false.
 */
#include "editing/NoteEdits.h"

#include <gtest/gtest.h>

namespace quarn
{
namespace
{
    struct NoteEdits : ::testing::Test
    {
        Sequence s;
        NoteEdits()
        {
            s.tracks = 2;
            s.count = 2; // 32 steps
        }
        // Writes straight into the page and ignores the cycle, so the position must be a stored
        // one between 0 and 31. Position 20 would be page 1, index 4.
        Step& put (int position, int pitch, int len)
        {
            auto& step = s.pageForWrite (position / 16)[0][(size_t) (position % 16)];
            step.on = true;
            step.pitch = (uint8_t) pitch;
            step.len = (uint8_t) len;
            return step;
        }
    };

    TEST_F (NoteEdits, AddKeepsTheStepsOtherFields)
    {
        // The step is still off but already has a velocity, which adding a note must keep.
        s.pageForWrite (0)[0][3].vel = 40;
        EXPECT_TRUE (addNote (s, 0, 3, 58));
        const auto& step = s.stepAt (0, 3);
        EXPECT_TRUE (step.on);
        EXPECT_EQ (step.pitch, 58);
        EXPECT_EQ (step.len, 1);
        EXPECT_EQ (step.vel, 40);
        EXPECT_FALSE (addNote (s, 0, 3, 58)); // already that note
    }

    TEST_F (NoteEdits, RefusesPositionsAndTracksOutsideThePattern)
    {
        // Copies the page pointers, not the steps. A refused edit that still took a page for
        // writing would therefore fail the comparison at the end.
        const auto before = s.pages;
        EXPECT_FALSE (addNote (s, 0, 32, 60));
        EXPECT_FALSE (addNote (s, 0, -1, 60));
        EXPECT_FALSE (addNote (s, 2, 0, 60));
        EXPECT_FALSE (removeNote (s, 0, 1000));
        EXPECT_FALSE (moveNote (s, 0, 0, 40, Step {}));
        EXPECT_FALSE (setNoteLength (s, 0, 2000, 4));
        EXPECT_FALSE (setNoteVelocity (s, -1, 0, 4));
        EXPECT_EQ (s.pages, before); // not even a page was taken for writing
    }

    TEST_F (NoteEdits, MoveEmptiesTheSourceAndRefusesAnOccupiedTarget)
    {
        // This is a copy of the step, so the new pitch reaches the pattern only when moveNote
        // writes it.
        auto note = put (2, 60, 3);
        note.pitch = 65;
        put (6, 70, 1);
        EXPECT_FALSE (moveNote (s, 0, 2, 6, note));
        EXPECT_EQ (s.stepAt (0, 2).pitch, 60);
        EXPECT_EQ (s.stepAt (0, 6).pitch, 70);

        EXPECT_TRUE (moveNote (s, 0, 2, 20, note));
        EXPECT_EQ (s.stepAt (0, 2), Step {});
        EXPECT_EQ (s.stepAt (0, 20), note);

        // In place only the pitch changes.
        note.pitch = 50;
        EXPECT_TRUE (moveNote (s, 0, 20, 20, note));
        EXPECT_EQ (s.stepAt (0, 20).pitch, 50);
        // The same call again finds the pitch already at 50 and reports no change.
        EXPECT_FALSE (moveNote (s, 0, 20, 20, note));
    }

    TEST_F (NoteEdits, EditsGoThroughTheTrackCycle)
    {
        s.cycle[0] = 8;
        auto note = put (1, 60, 1);
        // 25 % 8 = 1, so the note planted in step 1 is also the one heard at position 25.
        EXPECT_EQ (storedPosition (s, 0, 25), 1);
        EXPECT_TRUE (setNoteVelocity (s, 0, 25, 30));
        EXPECT_EQ (s.stepAt (0, 1).vel, 30);
        // Read again because the velocity has changed since the first copy, and a move writes the
        // whole note it is given.
        note = s.stepAt (0, 1);
        // 9 is stored in 1 as well: moving there only moves the selection.
        EXPECT_FALSE (moveNote (s, 0, 1, 9, note));
        EXPECT_TRUE (moveNote (s, 0, 9, 12, note)); // 12 is stored in 4
        EXPECT_FALSE (s.stepAt (0, 1).on);
        EXPECT_TRUE (s.stepAt (0, 4).on);
        // 28 % 8 = 4, the step the note has just been moved to.
        EXPECT_TRUE (removeNote (s, 0, 28));
        EXPECT_FALSE (s.stepAt (0, 4).on);
    }

    TEST_F (NoteEdits, LengthAndVelocityAreClampedAndNeedANote)
    {
        put (4, 60, 2);
        // Lengths run from 1 to 16 steps: 0 and -5 become 1, and 40 becomes 16.
        const struct
        {
            int asked, length;
        } lengths[] = { { 0, 1 }, { -5, 1 }, { 9, 9 }, { 16, 16 }, { 40, 16 } };
        for (const auto& c : lengths)
        {
            setNoteLength (s, 0, 4, c.asked);
            EXPECT_EQ (s.stepAt (0, 4).len, c.length) << c.asked;
        }
        EXPECT_TRUE (setNoteVelocity (s, 0, 4, 300));
        EXPECT_EQ (s.stepAt (0, 4).vel, 127);
        EXPECT_TRUE (setNoteVelocity (s, 0, 4, 0));
        EXPECT_EQ (s.stepAt (0, 4).vel, 1);

        EXPECT_FALSE (setNoteVelocity (s, 0, 5, 64)); // an off step is no note
        EXPECT_FALSE (setNoteLength (s, 0, 5, 3));
        EXPECT_EQ (s.stepAt (0, 5), Step {});
    }
} // namespace
} // namespace quarn

/*
 * Edits notes by copying a step, changing the copy and passing it to writeStep, which compares
 * before writing and reports whether anything changed. Each edit calls editable first, because the
 * cycle lookup and step access rely on valid indices. moveNote alone touches two steps, so it
 * compares stored positions, not pattern positions.
 */
#include "editing/NoteEdits.h"

#include "editing/RhythmTools.h"

#include <algorithm>

namespace quarn
{
namespace
{
    bool editable (const Sequence& s, int track, int position) noexcept
    {
        return track >= 0 && track < s.tracks && position >= 0 && position < s.length();
    }

    // Writes a step only when it differs, so an unchanged note leaves its
    // page (and the audio thread's copy of it) alone.
    bool writeStep (Sequence& s, int track, int position, const Step& step)
    {
        if (s.stepAt (track, position) == step)
            return false;
        trackStepForWrite (s, track, position) = step;
        return true;
    }
} // namespace

int storedPosition (const Sequence& s, int track, int position) noexcept
{
    const int c = s.cycle[(size_t) track];
    // With a cycle of 12, positions 2 and 14 both give 2.
    return c > 0 ? position % c : position;
}

bool addNote (Sequence& s, int track, int position, int pitch)
{
    if (! editable (s, track, position))
        return false;
    // A note already here takes the new pitch and goes back to length 1, keeping its velocity.
    Step step = s.stepAt (track, position);
    step.on = true;
    step.pitch = (uint8_t) std::clamp (pitch, 0, 127);
    step.len = 1;
    return writeStep (s, track, position, step);
}

bool removeNote (Sequence& s, int track, int position)
{
    if (! editable (s, track, position))
        return false;
    Step step = s.stepAt (track, position);
    // Pitch, length and velocity stay in the step. Removing where nothing is on returns false.
    step.on = false;
    return writeStep (s, track, position, step);
}

bool moveNote (Sequence& s, int track, int from, int to, const Step& note)
{
    if (! editable (s, track, from) || ! editable (s, track, to))
        return false;
    const int source = storedPosition (s, track, from);
    const int target = storedPosition (s, track, to);
    // With a cycle of 16, a move from 3 to 19 lands on its own step, which is no collision.
    if (source != target && s.stepAt (track, target).on)
        return false;

    Step moved = note;
    moved.on = true;
    moved.pitch = (uint8_t) std::clamp ((int) note.pitch, 0, 127);
    moved.len = (uint8_t) std::clamp ((int) note.len, 1, 16);
    // One write is enough for a shared step, and it lets an unchanged note return false.
    if (source == target)
        return writeStep (s, track, target, moved);
    writeStep (s, track, source, Step {});
    writeStep (s, track, target, moved);
    // The target was off and is now on, so the pattern has changed whatever the two writes
    // returned.
    return true;
}

bool setNoteLength (Sequence& s, int track, int position, int length)
{
    if (! editable (s, track, position) || ! s.stepAt (track, position).on)
        return false;
    Step step = s.stepAt (track, position);
    step.len = (uint8_t) std::clamp (length, 1, 16);
    return writeStep (s, track, position, step);
}

bool setNoteVelocity (Sequence& s, int track, int position, int velocity)
{
    if (! editable (s, track, position) || ! s.stepAt (track, position).on)
        return false;
    Step step = s.stepAt (track, position);
    step.vel = (uint8_t) std::clamp (velocity, 1, 127);
    return writeStep (s, track, position, step);
}
} // namespace quarn

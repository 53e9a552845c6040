#pragma once

#include "document/Sequence.h"

namespace quarn
{
// The piano roll's edits of a track's pitched notes. A track holds at most
// one note per step (its `pitch` and `len`); positions are pattern positions,
// stored through the track's cycle. Every edit returns whether the pattern
// changed, so a press that changes nothing leaves no history entry. Positions
// outside the pattern and tracks outside 0..tracks-1 are refused.

// The step a pattern position of a track is stored in (its cycle applied).
int storedPosition (const Sequence& sequence, int track, int position) noexcept;

// Switches the step on as a one-step note of `pitch` (its other fields stay).
bool addNote (Sequence& sequence, int track, int position, int pitch);

// Switches the note at a position off.
bool removeNote (Sequence& sequence, int track, int position);

// Moves `note` (the dragged step's fields, with the pitch it moves to) from
// one position to another. A target that already holds another note refuses
// the move, so a drag never overwrites a note; the source becomes an empty step.
bool moveNote (Sequence& sequence, int track, int from, int to, const Step& note);

// Sets the length of the note at a position, clamped to 1..16 sixteenths,
// and its velocity, clamped to 1..127. A step that is off is no note: both
// leave it alone.
bool setNoteLength (Sequence& sequence, int track, int position, int length);
bool setNoteVelocity (Sequence& sequence, int track, int position, int velocity);
} // namespace quarn

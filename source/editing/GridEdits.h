#pragma once

#include "document/Sequence.h"

namespace quarn
{
// The pattern edits the step grid makes directly with the mouse and keys.
// Each works on the edit copy inside one Processor::edit; positions are
// pattern steps and are taken through a track's cycle where one is set.

// True for an existing track that plays steps (it has no audio region).
bool isStepTrack (const Sequence& sequence, int track) noexcept;

// Turns every cell on the straight line from (fromStep, fromTrack) to
// (toStep, toTrack), both ends included, on or off. Audio tracks on the way
// are left alone. The editing block follows the stroke to toStep's block.
void strokeSteps (Sequence& sequence, int fromStep, int fromTrack, int toStep, int toTrack, bool on);

// Sets the velocity (clamped to 1..127) of a step track's step.
void setStepVelocity (Sequence& sequence, int track, int position, int velocity);

// Flips a step track's step on or off; false when the track plays no steps.
bool toggleStep (Sequence& sequence, int track, int position);

// The loop range from the cell where the drag began to the cell under the
// pointer, both included, kept inside the pattern.
void setLoopRange (Sequence& sequence, int anchor, int position) noexcept;
void clearLoopRange (Sequence& sequence) noexcept;

// Moves an audio track's clip to start at a step (clamped to the pattern).
// The region is replaced by a moved copy, never changed in place: the audio
// thread and the undo history may still hold the old one.
void moveClip (Sequence& sequence, int track, int startStep);
} // namespace quarn

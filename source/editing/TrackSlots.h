#pragma once

#include "document/Sequence.h"
#include "editing/CopiedRow.h"

namespace quarn
{
// Track-set changes on a pattern. Rows move in every written page; pages
// that were never written stay unwritten.

// Moves track `from` to slot `to`; the tracks between keep their order.
void moveTrackSlot (Sequence& sequence, int from, int to);

// Inserts a row at position p (0..tracks) and counts it.
void insertTrackRow (Sequence& sequence, int position, const CopiedRow& row);

// Removes a track: the tracks after it move down, the freed last slot is
// cleared (no clip, lane 0, cycle 0, default steps).
void removeTrackRow (Sequence& sequence, int track);

// A track's steps block by block (default steps for unwritten pages). With
// `unrollCycle` a cycled track is written out over the whole pattern as it
// sounds.
RowSteps copyRowSteps (const Sequence& sequence, int track, bool unrollCycle);

// Writes the steps into a track's row, leaving a block unwritten when its
// page is unwritten and the new steps are all default.
void pasteRowSteps (Sequence& sequence, int track, const RowSteps& steps);

bool isDefaultBlock (const std::array<Step, stepsPerBlock>& steps) noexcept;
} // namespace quarn

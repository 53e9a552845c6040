/*
 * Resets a pattern in place; null pages read back as default steps, and stamp 0 differs from those
 * nextPageRevision hands out from 1 upwards.
 */
#include "document/EmptyPattern.h"

namespace quarn
{
void clearToEmptyPattern (Sequence& sequence)
{
    sequence.tracks = 0;
    sequence.lanes.fill (0);
    sequence.regions.fill (nullptr);
    sequence.pages.fill (nullptr);
    sequence.revisions.fill (0);
    sequence.cycle.fill (0);
    sequence.count = 1;
    sequence.lastBlockSteps = stepsPerBlock;
    sequence.bar = 0;
    sequence.rangeStart = 0;
    sequence.rangeEnd = 0;
    sequence.swing = 0;
    sequence.midiBank = 0;
    sequence.loopBlock = false;
    sequence.setTitle ("Empty pattern");
}
} // namespace quarn

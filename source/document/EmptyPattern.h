#pragma once

#include "document/Sequence.h"

namespace quarn
{
// Turns a pattern into "Empty pattern": no tracks, clips, pages or cycles and
// one block of 16 steps. The program number, clock source and MIDI modes
// survive because they describe the session rather than the pattern.
void clearToEmptyPattern (Sequence& sequence);
} // namespace quarn

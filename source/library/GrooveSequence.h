#pragma once

#include "document/Sequence.h"
#include "library/Groove.h"

namespace quarn
{
struct Bank;

// The pattern of a groove under a program number: its kit resolved through
// the catalogue (unknown sounds play sound 0), its hits, swing and phrasing.
// Tempo and mix are not part of a pattern; the program change applies them.
Sequence buildGrooveSequence (const Groove& groove, int program, const Bank& bank);
} // namespace quarn

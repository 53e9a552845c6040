#pragma once

#include "document/Sequence.h"

namespace quarn
{
struct Bank;

// "Rhythm only": copies the source's steps onto the target's own instruments
// inside the target's selection (or the whole pattern without one). Each
// target track takes a source track of the same family, several target tracks
// of one family taking turns over the source's; a family the source lacks
// falls back to the track of the same index. Audio tracks, the kit and steps
// outside the range are untouched.
void transferRhythm (Sequence& target, const Sequence& source, const Bank& bank);
} // namespace quarn

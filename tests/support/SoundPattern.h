#pragma once

#include "document/EmptyPattern.h"
#include "document/PatternLength.h"
#include "document/Sequence.h"

namespace quarn::testing
{
// An empty pattern of `tracks` sound tracks and `length` steps, track t
// playing sound firstSound + t % sounds: the fixtures' usual starting point.
inline void makeSoundPattern (Sequence& s, int tracks, int length, int firstSound, int sounds)
{
    clearToEmptyPattern (s);
    s.tracks = tracks;
    for (int t = 0; t < tracks; ++t)
        s.lanes[(size_t) t] = firstSound + t % sounds;
    setPatternLength (s, length);
}
} // namespace quarn::testing

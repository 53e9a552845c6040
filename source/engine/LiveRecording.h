#pragma once

#include "document/Sequence.h"
#include "engine/RecordedHits.h"

#include <cstdint>
#include <optional>

namespace quarn
{
// Where a live hit lands: the absolute sixteenth k it was quantised to, and
// the pattern position that k plays.
struct QuantisedHit
{
    int64_t step = 0;
    int position = 0;
};

// Quantises a hit at position x (sixteenths since the transport start) to
// the nearest swung sixteenth; on a tie the later one wins. Nothing when x
// is before the song start or the range is empty.
std::optional<QuantisedHit> quantiseHit (double x, int swing, int rangeStart, int rangeEnd, int cycle) noexcept;

// What the clock knows of the current block, as recording needs it.
struct RecordingClock
{
    bool running = false;
    double blockStart = 0.0;     // P, in sixteenths
    double samplesPerStep = 1.0; // frames per sixteenth
    int rangeStart = 0;
    int rangeEnd = 0;
};

// Records one live hit of track t at frame f when the transport runs, the
// overdub is armed and the track has no clip. Returns the absolute step it
// was quantised to (the caller suppresses that step for this pass), or -1.
int64_t recordLiveHit (RecordedHits& hits, const Sequence& sequence, const RecordingClock& clock, bool armed, int track,
                       int frame, int velocity, int pitch, int32_t epoch) noexcept;

// Writes every pending hit of the current epoch into the pattern (message
// thread, under the pattern lock). Tracks below 16 grow on demand with their
// default pad sounds; stale, out-of-range and beyond-16 hits are dropped.
// Returns whether any step was written.
bool mergeRecordedHits (RecordedHits& hits, Sequence& sequence, int32_t epoch);
} // namespace quarn

#pragma once

#include "document/Sequence.h"
#include "engine/Clock.h"

#include <cstdint>
#include <vector>

namespace quarn
{
// One hit of a chunk at an exact frame.
struct ScheduledHit
{
    int32_t offset = 0; // frame within the chunk
    int32_t track = 0;
    int32_t pitch = 60;
    int32_t velocity = 100;
    int32_t length = 0;    // note length in frames
    int64_t stepIndex = 0; // the absolute sixteenth the hit belongs to
};

// Whether a step with the given chance plays when track t meets absolute
// sixteenth i. Stateless, so a loop replays the same choices.
bool chancePlays (int track, int64_t i, int chance) noexcept;
uint32_t chanceHash (int track, int64_t i) noexcept;

// The window of one chunk, in the units of the clock.
struct ChunkTiming
{
    double start = 0.0; // S, sixteenths
    int frames = 0;     // n
    double tempo = 124.0;
    double samplesPerStep = 6000.0;
    double sampleRate = 48000.0;
    PlayRange range;
};

// Turns the pattern into the sorted hits of one chunk. The list is sized once
// and never grows: hits beyond its capacity in one chunk are dropped.
class Scheduler
{
public:
    static constexpr int capacity = 24576;

    Scheduler();

    void schedule (const Sequence& sequence, const ChunkTiming& timing) noexcept;
    void clear() noexcept { count = 0; }

    const ScheduledHit* begin() const noexcept { return hits.data(); }
    const ScheduledHit* end() const noexcept { return hits.data() + count; }
    int size() const noexcept { return count; }

private:
    void scheduleStep (const Step& step, int track, int64_t i, int position, int swing,
                       const ChunkTiming& timing) noexcept;

    std::vector<ScheduledHit> hits;
    int count = 0;
};
} // namespace quarn

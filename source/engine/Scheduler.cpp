/*
 * Builds the hit list of one chunk by visiting the steps near it, filtering them by chance and
 * placing their repeats at exact frames. Swing and a step's own shift can move a hit across a
 * chunk border, so schedule looks wider than the chunk and scheduleStep discards what lands
 * outside. The list is refilled from zero on every call and sorted by frame at the end.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
uint32_t chanceHash (int track, int64_t i) noexcept
{
    uint32_t h = (uint32_t) (track + 1) * 0x9E3779B9u;
    h ^= (uint32_t) ((uint64_t) i & 0xFFFFFFFFu);
    h ^= (uint32_t) ((uint64_t) i >> 32);
    // lowbias32 finaliser
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

bool chancePlays (int track, int64_t i, int chance) noexcept
{
    // The remainder lies in 0 to 99, so a chance of 100 plays every time and a chance of 0 never
    // does.
    return (int) (chanceHash (track, i) % 100u) < chance;
}

Scheduler::Scheduler() : hits ((size_t) capacity) {}

void Scheduler::schedule (const Sequence& sequence, const ChunkTiming& timing) noexcept
{
    count = 0;
    if (sequence.tracks <= 0 || timing.range.length() <= 0)
        return;

    const double sps = timing.samplesPerStep;
    // 45 ms either side in sixteenths, plus half a step of swing.
    const double window = 0.045 * timing.sampleRate / sps + 0.5;
    // The extra step below covers late repeats of an earlier step. The clamp at 0 keeps negative
    // sixteenths out.
    const auto first = std::max<int64_t> ((int64_t) std::floor (timing.start - window) - 1, 0);
    const auto last = (int64_t) std::ceil (timing.start + timing.frames / sps + window);
    const int tracks = std::min (sequence.tracks, maxTracks);

    for (int64_t i = first; i <= last; ++i)
    {
        const int position = timing.range.positionOf (i);
        for (int t = 0; t < tracks; ++t)
        {
            if (sequence.regions[(size_t) t] != nullptr)
                continue; // audio tracks play their clips, not their steps
            const Step& step = sequence.stepAt (t, position);
            if (step.on && chancePlays (t, i, step.chance) && step.repeat >= 1)
                scheduleStep (step, t, i, position, sequence.swing, timing);
        }
    }
    // Steps were visited in grid order, but shifts, swing and repeats can put their frames out of
    // order. Hits on the same frame have no guaranteed order.
    std::sort (hits.begin(), hits.begin() + count,
               [] (const ScheduledHit& a, const ScheduledHit& b) { return a.offset < b.offset; });
}

void Scheduler::scheduleStep (const Step& step, int track, int64_t i, int position, int swing,
                              const ChunkTiming& timing) noexcept
{
    // With swing 50, d is 0.25: an odd position starts a quarter step late and spans 0.75, an even
    // one spans 1.25, so a pair still fills two steps.
    const double d = swing / 200.0;
    const bool odd = (position & 1) != 0;
    const double startOffset = odd ? d : 0.0;
    const double span = odd ? 1.0 - d : 1.0 + d;
    // Milliseconds to sixteenths: at tempo 120 a sixteenth lasts 125 ms, so 10 ms becomes 0.08.
    const double shift = step.ms * timing.tempo / 15000.0;
    const auto length = (int32_t) (step.len * timing.samplesPerStep);

    for (int k = 0; k < step.repeat; ++k)
    {
        double tau = (double) i + startOffset + ((double) k / step.repeat) * span + shift;
        if (i == 0 && tau < 0.0)
            tau = 0.0; // nothing plays before the song starts
        const auto offset = std::llround ((tau - timing.start) * timing.samplesPerStep);
        if (offset < 0 || offset >= timing.frames)
            continue;
        if (count >= capacity)
            return;
        hits[(size_t) count++] = { (int32_t) offset, track, step.pitch, step.vel, length, i };
    }
}
} // namespace quarn

/*
 * Turns live hits into pattern steps in two stages. While playing, recordLiveHit places a hit on
 * the swung grid through quantiseHit, stores the pattern position in RecordedHits and hands the
 * absolute step back to its caller. Later mergeRecordedHits takes the stored hits and writes them
 * into the Sequence. The epoch given at recording must match the one given at merging, or the hit
 * is dropped.
 */
#include "engine/LiveRecording.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    // Step 0 plays rangeStart, so with a range of 4..20 step 18 wraps to 2 and gives position 6.
    // The range must not be empty, since its length is the divisor.
    int patternPositionOf (int64_t step, int rangeStart, int rangeEnd) noexcept
    {
        const int64_t span = rangeEnd - rangeStart;
        const int64_t wrapped = ((step % span) + span) % span;
        return rangeStart + (int) wrapped;
    }

    constexpr int padTracks = 16;
} // namespace

std::optional<QuantisedHit> quantiseHit (double x, int swing, int rangeStart, int rangeEnd, int cycle) noexcept
{
    if (x < 0.0 || rangeEnd <= rangeStart)
        return std::nullopt;

    const auto q = (int64_t) std::floor (x);
    int64_t best = -1;
    double bestDistance = 0.0;
    for (int64_t k = std::max<int64_t> (q - 1, 0); k <= q + 1; ++k)
    {
        // Swing follows the pattern position, not the absolute step: in a range starting at 1,
        // step 0 plays position 1 and is delayed. At swing 50 the delay is 0.25 of a step.
        const bool odd = (patternPositionOf (k, rangeStart, rangeEnd) % 2) != 0;
        const double time = (double) k + (odd ? swing / 200.0 : 0.0);
        const double distance = std::abs (time - x);
        if (best < 0 || distance <= bestDistance) // candidates rise, so <= lets the later one win a tie
        {
            best = k;
            bestDistance = distance;
        }
    }

    int position = patternPositionOf (best, rangeStart, rangeEnd);
    // A track with a shorter cycle repeats inside the range: position 18 with cycle 12 lands on 6.
    // The absolute step stays unfolded.
    if (cycle > 0)
        position %= cycle;
    return QuantisedHit { best, position };
}

int64_t recordLiveHit (RecordedHits& hits, const Sequence& sequence, const RecordingClock& clock, bool armed, int track,
                       int frame, int velocity, int pitch, int32_t epoch) noexcept
{
    if (! clock.running || ! armed || track < 0 || track >= maxTracks || sequence.regions[(size_t) track] != nullptr)
        return -1;
    // Frame 3000 at 6000 frames per step in a block starting at 8.0 gives 8.5.
    const double x = frame / clock.samplesPerStep + clock.blockStart;
    const auto hit = quantiseHit (x, sequence.swing, clock.rangeStart, clock.rangeEnd, sequence.cycle[(size_t) track]);
    if (! hit)
        return -1;
    hits.store (track, hit->position, velocity, pitch, epoch);
    return hit->step;
}

bool mergeRecordedHits (RecordedHits& hits, Sequence& sequence, int32_t epoch)
{
    bool changed = false;
    hits.take ([&] (int track, int position, uint64_t slot) {
        // The length is checked here because the pattern may have been shortened since the hit was
        // stored.
        if (RecordedHits::epochOf (slot) != epoch || position >= sequence.length())
            return;
        // Tracks in between are added too: a hit on track 6 of a four-track pattern adds 4, 5 and
        // 6.
        while (track < padTracks && track >= sequence.tracks)
        {
            sequence.lanes[(size_t) sequence.tracks] = defaultPadLanes[(size_t) sequence.tracks];
            ++sequence.tracks;
        }
        if (track >= sequence.tracks)
            return;

        auto& step = sequence.pageForWrite (position
                                            / stepsPerBlock)[(size_t) track][(size_t) (position % stepsPerBlock)];
        // Starting from a blank step keeps settings of an overwritten step from leaking into the
        // new hit.
        step = Step {};
        step.on = true;
        step.vel = (uint8_t) std::max (1, RecordedHits::velocityOf (slot));
        step.pitch = (uint8_t) RecordedHits::pitchOf (slot);
        changed = true;
    });
    return changed;
}
} // namespace quarn

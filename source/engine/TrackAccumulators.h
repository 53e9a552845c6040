#pragma once

#include "document/Sequence.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quarn
{
// Per-track sums of one chunk. Only the tracks something played into are
// cleared and mixed, so the cost follows what sounds, not the track count.
class TrackAccumulators
{
public:
    static constexpr int maxFrames = 256;

    TrackAccumulators() : mono ((size_t) maxTracks * maxFrames, 0.0f) { listed.fill (false); }

    // The mono sum of a track for this chunk; marks the track active.
    float* track (int t) noexcept
    {
        if (! listed[(size_t) t])
        {
            listed[(size_t) t] = true;
            active[(size_t) activeCount++] = t;
        }
        return mono.data() + (size_t) t * maxFrames;
    }

    const float* read (int t) const noexcept { return mono.data() + (size_t) t * maxFrames; }

    int activeTrackCount() const noexcept { return activeCount; }
    int activeTrack (int index) const noexcept { return active[(size_t) index]; }

    // Empties the active tracks' sums for the next chunk.
    void clear() noexcept
    {
        for (int k = 0; k < activeCount; ++k)
        {
            const int t = active[(size_t) k];
            std::memset (mono.data() + (size_t) t * maxFrames, 0, sizeof (float) * maxFrames);
            listed[(size_t) t] = false;
        }
        activeCount = 0;
    }

private:
    std::vector<float> mono;
    std::array<int, maxTracks> active {};
    std::array<bool, maxTracks> listed {};
    int activeCount = 0;
};
} // namespace quarn

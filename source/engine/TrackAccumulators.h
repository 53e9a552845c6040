#pragma once

#include "document/Sequence.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace quarn
{
// Per-track sums of one chunk: a mono sum (drum voices) and, for tracks that
// play stereo clips, a stereo pair added on top. Only the tracks something
// played into are cleared and mixed, so the cost follows what sounds, not
// the track count.
class TrackAccumulators
{
public:
    static constexpr int maxFrames = 256;

    TrackAccumulators()
        : mono ((size_t) maxTracks * maxFrames, 0.0f),
          left ((size_t) maxTracks * maxFrames, 0.0f),
          right ((size_t) maxTracks * maxFrames, 0.0f)
    {
        listed.fill (false);
        stereo.fill (false);
    }

    // The mono sum of a track for this chunk; marks the track active.
    float* track (int t) noexcept
    {
        list (t);
        return mono.data() + (size_t) t * maxFrames;
    }

    // The stereo pair of a track for this chunk; marks the track active and stereo.
    std::pair<float*, float*> stereoTrack (int t) noexcept
    {
        list (t);
        stereo[(size_t) t] = true;
        return { left.data() + (size_t) t * maxFrames, right.data() + (size_t) t * maxFrames };
    }

    const float* read (int t) const noexcept { return mono.data() + (size_t) t * maxFrames; }
    bool isStereo (int t) const noexcept { return stereo[(size_t) t]; }
    const float* readLeft (int t) const noexcept { return left.data() + (size_t) t * maxFrames; }
    const float* readRight (int t) const noexcept { return right.data() + (size_t) t * maxFrames; }

    int activeTrackCount() const noexcept { return activeCount; }
    int activeTrack (int index) const noexcept { return active[(size_t) index]; }

    // Empties the active tracks' sums for the next chunk.
    void clear() noexcept
    {
        for (int k = 0; k < activeCount; ++k)
        {
            const int t = active[(size_t) k];
            std::memset (mono.data() + (size_t) t * maxFrames, 0, sizeof (float) * maxFrames);
            if (stereo[(size_t) t])
            {
                std::memset (left.data() + (size_t) t * maxFrames, 0, sizeof (float) * maxFrames);
                std::memset (right.data() + (size_t) t * maxFrames, 0, sizeof (float) * maxFrames);
                stereo[(size_t) t] = false;
            }
            listed[(size_t) t] = false;
        }
        activeCount = 0;
    }

private:
    void list (int t) noexcept
    {
        if (! listed[(size_t) t])
        {
            listed[(size_t) t] = true;
            active[(size_t) activeCount++] = t;
        }
    }

    std::vector<float> mono, left, right;
    std::array<int, maxTracks> active {};
    std::array<bool, maxTracks> listed {}, stereo {};
    int activeCount = 0;
};
} // namespace quarn

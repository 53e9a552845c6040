#pragma once

#include "document/PatternLength.h"
#include "document/Sequence.h"

namespace quarn::testing
{
// The largest pattern: every track of every block, each step on with mixed
// velocities, ratchets and chances, a cycle on every fifth track, and the
// tracks spread over the first `sounds` sounds of the bank. The benchmarks
// and the snapshot pictures both draw it.
inline void fillEveryStep (Sequence& s, int sounds)
{
    s.tracks = maxTracks;
    setPatternLength (s, maxSteps);
    for (int t = 0; t < maxTracks; ++t)
    {
        s.lanes[(size_t) t] = (t * 37) % sounds;
        s.cycle[(size_t) t] = t % 5 == 0 ? 3 + t % 13 : 0;
    }
    for (int b = 0; b < maxBlocks; ++b)
    {
        auto& page = s.pageForWrite (b);
        for (int t = 0; t < maxTracks; ++t)
            for (int k = 0; k < stepsPerBlock; ++k)
            {
                auto& step = page[(size_t) t][(size_t) k];
                step.on = true;
                step.vel = (uint8_t) (20 + (t * 7 + k * 13 + b) % 108);
                step.repeat = (uint8_t) (1 + (t + k) % 4);
                step.chance = (uint8_t) ((t + k) % 3 == 0 ? 60 : 100);
            }
    }
}
} // namespace quarn::testing

/*
 * Tracks how long a unit has been quiet and derives the active flag from it, so a decaying effect
 * keeps running for a while after its last audible chunk.
 */
#include "engine/effects/ActivityGate.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
void ActivityGate::prepare (double sampleRate) noexcept
{
    // silence < 0.5 s of frames, for a whole number of frames.
    limit = std::max (1, (int) std::ceil (0.5 * sampleRate));
    reset();
}

void ActivityGate::reset() noexcept
{
    silence = 0;
    tail = 0;
    active = false;
}

void ActivityGate::processed (float inputPeak, float outputPeak, int frames) noexcept
{
    tail = std::max (0, tail - frames);
    if (inputPeak > 0.0f || outputPeak > 1.0e-12f)
        silence = 0;
    else
        silence = std::min (limit, silence + frames);
    // With limit 24000 and chunks of 512 frames, 46 quiet chunks (23552) keep it active and the
    // 47th clears it.
    active = silence < limit;
}

float ActivityGate::peak (const float* left, const float* right, int frames) noexcept
{
    float p = 0.0f;
    for (int i = 0; i < frames; ++i)
        p = std::max (p, std::max (std::abs (left[i]), std::abs (right[i])));
    return p;
}
} // namespace quarn

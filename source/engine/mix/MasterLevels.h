#pragma once

#include <algorithm>
#include <cmath>

namespace quarn
{
// The `master` control in dB as a gain; silence at -100 dB or below.
inline float masterGain (float decibels) noexcept
{
    return decibels <= -100.0f ? 0.0f : std::pow (10.0f, decibels / 20.0f);
}

// A meter peak at the end of a block: the previous peak falls with a 0.19 s time
// constant over the block's frames and is raised to the block's own peak.
inline float meterPeak (float previous, float blockPeak, int frames, double sampleRate) noexcept
{
    const float decayed = previous * (float) std::exp (-(double) frames / (sampleRate * 0.19));
    return std::max (decayed, blockPeak);
}
} // namespace quarn

#pragma once

#include <cmath>

namespace quarn
{
// The master's soft clipper: unity up to 0.8, then a tanh knee that keeps the
// magnitude below 0.999; the sign is kept.
inline float softClip (float x) noexcept
{
    const float magnitude = std::abs (x);
    if (! (magnitude > 0.8f))
        return x;
    return std::copysign (0.8f + 0.199f * std::tanh ((magnitude - 0.8f) / 0.199f), x);
}
} // namespace quarn

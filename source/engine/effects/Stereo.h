#pragma once

#include <cmath>

namespace quarn
{
// One frame of a stereo signal.
struct Stereo
{
    float left = 0.0f;
    float right = 0.0f;
};

// Values this small are far below hearing; zeroing them keeps feedback paths and
// filter states out of the denormal range whatever the thread's floating-point mode.
inline float flushTiny (float x) noexcept
{
    return std::abs (x) < 1.0e-30f ? 0.0f : x;
}
} // namespace quarn

#pragma once

#include <algorithm>
#include <cmath>

namespace quarn
{
// Ramp lengths of the mix and the effect units, in seconds.
namespace rampSeconds
{
    constexpr double track = 0.006;     // per-track sends, pan and gate
    constexpr double global = 0.012;    // effect returns and blends, master gain, punch
    constexpr double lineDelay = 0.025; // Echo and Delay times
    constexpr double roomDelay = 0.080; // Room line delays
    constexpr double roomGain = 0.050;  // Room line gains
} // namespace rampSeconds

// Frames of a ramp of the given length at a sample rate (at least one).
inline int rampFrames (double seconds, double sampleRate) noexcept
{
    return std::max (1, (int) std::lround (seconds * sampleRate));
}

// A linear ramp that reaches its target in a fixed number of frames and starts
// again from the current value whenever the target changes.
template <typename T>
class LinearRamp
{
public:
    void setLength (int frames) noexcept { length = std::max (1, frames); }

    // Sets value and target at once (no ramp).
    void jumpTo (T v) noexcept
    {
        value = goal = v;
        remaining = 0;
    }

    void setTarget (T v) noexcept
    {
        if (v == goal)
            return;
        goal = v;
        remaining = length;
        step = (goal - value) / (T) length;
    }

    // Advances one frame and returns the new value.
    T next() noexcept
    {
        if (remaining > 0)
        {
            if (--remaining == 0)
                value = goal;
            else
                value += step;
        }
        return value;
    }

    // Advances n frames at once (idle frames, or frames a track did not sound).
    void skip (int n) noexcept
    {
        if (n <= 0 || remaining == 0)
            return;
        if (n >= remaining)
        {
            value = goal;
            remaining = 0;
        }
        else
        {
            value += step * (T) n;
            remaining -= n;
        }
    }

    T current() const noexcept { return value; }
    T target() const noexcept { return goal; }
    bool isMoving() const noexcept { return remaining > 0; }

private:
    T value {}, goal {}, step {};
    int length = 1;
    int remaining = 0;
};
} // namespace quarn

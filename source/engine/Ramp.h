#pragma once

namespace quarn
{
// A control value that moves linearly to a new target over a fixed number of
// frames, so a change never steps a sounding signal.
class Ramp
{
public:
    // Jumps straight to the value (prepare, first use).
    void jump (double value) noexcept
    {
        current = target = value;
        remaining = 0;
    }

    // Starts a new ramp only when the target changes.
    void setTarget (double value, int frames) noexcept
    {
        if (value == target)
            return;
        target = value;
        if (frames <= 0)
        {
            jump (value);
            return;
        }
        increment = (target - current) / frames;
        remaining = frames;
    }

    // One frame on; returns the value for that frame.
    double next() noexcept
    {
        if (remaining > 0)
        {
            --remaining;
            current = remaining == 0 ? target : current + increment;
        }
        return current;
    }

    // Catches up n frames at once.
    void advance (long long frames) noexcept
    {
        if (frames >= remaining)
        {
            current = target;
            remaining = 0;
        }
        else if (frames > 0)
        {
            current += increment * (double) frames;
            remaining -= (int) frames;
        }
    }

    bool isMoving() const noexcept { return remaining > 0; }
    double value() const noexcept { return current; }
    double targetValue() const noexcept { return target; }

private:
    double current = 0.0, target = 0.0, increment = 0.0;
    int remaining = 0;
};
} // namespace quarn

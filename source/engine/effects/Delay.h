#pragma once

#include "engine/effects/DelayLines.h"
#include "engine/effects/LinearRamp.h"
#include "engine/effects/Stereo.h"

namespace quarn
{
// The stereo "Delay": the left tap at the delay time, the right tap at 0.83 of it,
// each line feeding back into itself.
class Delay
{
public:
    static constexpr double rightTap = 0.83;

    // Sizes the two 2-second lines for the sample rate (the only allocation).
    void prepare (double sampleRate);
    void reset() noexcept;

    // `delayMs` in milliseconds, `feedback` 0..100. The delay ramps over 25 ms,
    // except on the first call after prepare(), which sets it directly.
    void setControls (float delayMs, float feedback) noexcept;

    // One frame of the delay send; returns the delay return.
    Stereo process (Stereo send) noexcept;

    // Moves the delay ramp and the write index on by n frames without touching the lines.
    void advance (int frames) noexcept;

    int tailFrames() const noexcept { return tail; }
    int lineLength() const noexcept { return lines.length(); }
    double delayFrames() const noexcept { return delay.current(); }

private:
    double sampleRate = 48000.0;
    DelayLines<2> lines;
    LinearRamp<double> delay;
    float gain = 0.0f;
    int tail = 0;
    bool firstControls = true;
};
} // namespace quarn

#pragma once

#include "engine/effects/StereoFeedbackDelay.h"

namespace quarn
{
// The stereo "Delay": the left tap at the delay time, the right tap at 0.83 of it,
// each line feeding back into itself.
class Delay
{
public:
    static constexpr double rightTap = 0.83;

    // Sizes the two 2-second lines for the sample rate (the only allocation).
    void prepare (double sampleRate) { lines.prepare (sampleRate, 2.0); }
    void reset() noexcept { lines.reset(); }

    // `delayMs` in milliseconds, `feedback` 0..100. The delay ramps over 25 ms,
    // except on the first call after prepare(), which sets it directly.
    void setControls (float delayMs, float feedback) noexcept;

    // One frame of the delay send; returns the delay return.
    Stereo process (Stereo send) noexcept { return lines.process (send, rightTap, false); }

    // Moves the delay ramp and the write index on by n frames without touching the lines.
    void advance (int frames) noexcept { lines.advance (frames); }

    int tailFrames() const noexcept { return lines.tailFrames(); }
    int lineLength() const noexcept { return lines.lineLength(); }
    double delayFrames() const noexcept { return lines.delayFrames(); }

private:
    StereoFeedbackDelay lines;
};
} // namespace quarn

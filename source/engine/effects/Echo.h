#pragma once

#include "engine/effects/DelayLines.h"
#include "engine/effects/LinearRamp.h"
#include "engine/effects/Stereo.h"

namespace quarn
{
// The "Echo": a ping-pong delay timed in sixteenths. Every repeat changes side.
class Echo
{
public:
    // Sizes the two 12-second lines for the sample rate (the only allocation).
    void prepare (double sampleRate);
    void reset() noexcept;

    // `echoTime` in sixteenths at `tempo` BPM, `feedback` 0..100. The delay ramps
    // over 25 ms, except on the first call after prepare(), which sets it directly.
    void setControls (float echoTime, double tempo, float feedback) noexcept;

    // One frame of the echo send; returns the echo return.
    Stereo process (Stereo send) noexcept;

    // Moves the delay ramp and the write index on by n frames without touching the lines.
    void advance (int frames) noexcept;

    // Frames until everything written has left the lines; positive while the echo rings.
    int tailFrames() const noexcept { return tail; }
    int lineLength() const noexcept { return lines.length(); }
    double delayFrames() const noexcept { return delay.current(); }
    double targetDelayFrames() const noexcept { return delay.target(); }

private:
    double sampleRate = 48000.0;
    DelayLines<2> lines;
    LinearRamp<double> delay;
    float gain = 0.0f;
    int tail = 0;
    bool firstControls = true;
};
} // namespace quarn

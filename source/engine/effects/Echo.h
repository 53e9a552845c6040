#pragma once

#include "engine/effects/StereoFeedbackDelay.h"

namespace quarn
{
// The "Echo": a ping-pong delay timed in sixteenths. Every repeat changes side.
class Echo
{
public:
    // Sizes the two 12-second lines for the sample rate (the only allocation).
    void prepare (double sampleRate) { lines.prepare (sampleRate, 12.0); }
    void reset() noexcept { lines.reset(); }

    // `echoTime` in sixteenths at `tempo` BPM, `feedback` 0..100. The delay ramps
    // over 25 ms, except on the first call after prepare(), which sets it directly.
    void setControls (float echoTime, double tempo, float feedback) noexcept;

    // One frame of the echo send; returns the echo return.
    Stereo process (Stereo send) noexcept { return lines.process (send, 1.0, true); }

    // Moves the delay ramp and the write index on by n frames without touching the lines.
    void advance (int frames) noexcept { lines.advance (frames); }

    // Frames until everything written has left the lines; positive while the echo rings.
    int tailFrames() const noexcept { return lines.tailFrames(); }
    int lineLength() const noexcept { return lines.lineLength(); }
    double delayFrames() const noexcept { return lines.delayFrames(); }
    double targetDelayFrames() const noexcept { return lines.targetDelayFrames(); }

private:
    StereoFeedbackDelay lines;
};
} // namespace quarn

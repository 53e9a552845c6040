#pragma once

#include "engine/effects/DelayLines.h"
#include "engine/effects/LinearRamp.h"
#include "engine/effects/Stereo.h"

namespace quarn
{
// Two delay lines with feedback and a delay time that ramps over 25 ms: the
// part the "Delay" and the "Echo" share. How the taps are read and where the
// feedback goes is theirs.
class StereoFeedbackDelay
{
public:
    // Sizes the two lines to hold `seconds` at the sample rate (the only allocation).
    void prepare (double sampleRate, double seconds);
    void reset() noexcept;

    double sampleRate() const noexcept { return rate; }
    // The longest delay the lines can read, in frames.
    double longestDelay() const noexcept { return (double) lines.length() - 2.0; }

    // The delay in frames and the feedback 0..100: the delay ramps there,
    // except on the first call after prepare(), which sets it directly.
    void setControls (double delayFrames, float feedback) noexcept;

    // One frame: `crossed` feeds each line's tap back into the other line
    // (a ping-pong); the right line is read at `rightFactor` of the delay.
    Stereo process (Stereo send, double rightFactor, bool crossed) noexcept;

    // Moves the delay ramp and the write index on by n frames without touching the lines.
    void advance (int frames) noexcept;

    // Frames until everything written has left the lines; positive while it rings.
    int tailFrames() const noexcept { return tail; }
    int lineLength() const noexcept { return lines.length(); }
    double delayFrames() const noexcept { return delay.current(); }
    double targetDelayFrames() const noexcept { return delay.target(); }

private:
    double rate = 48000.0;
    DelayLines<2> lines;
    LinearRamp<double> delay;
    float gain = 0.0f;
    int tail = 0;
    bool firstControls = true;
};
} // namespace quarn

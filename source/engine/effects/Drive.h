#pragma once

#include "engine/effects/Stereo.h"

namespace quarn
{
// The "Drive" saturator with its one-pole tone filter. The drive send and the
// drive-into-room signal each run through their own filter state.
class Drive
{
public:
    struct Output
    {
        Stereo send;     // filtered saturation of the drive send (fd)
        Stereo intoRoom; // filtered saturation of the drive-into-room signal (fr)
    };

    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    // `drive` and `tone` are the 0..100 controls; cheap when unchanged.
    void setControls (float drive, float tone) noexcept;

    // One frame of both signals (the four saturations are computed together).
    Output process (Stereo send, Stereo intoRoom) noexcept;

    // Every filter state is below 1e-14 in magnitude (the unit has nothing left to say).
    bool isSettled() const noexcept;

    float gain() const noexcept { return g; }
    float coefficient() const noexcept { return c; }

    // tanh (g x) / sqrt (g), 0 for x = 0.
    static float saturate (float x, float g) noexcept;
    static double toneCutoffHz (float tone) noexcept;

private:
    double sampleRate = 48000.0;
    float lastDrive = -1.0f, lastTone = -1.0f;
    float g = 1.0f, inverseRootG = 1.0f, c = 0.0f, oneMinusC = 1.0f;
    // send left, send right, into-room left, into-room right
    float state[4] {};
};
} // namespace quarn

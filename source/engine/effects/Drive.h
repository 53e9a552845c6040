#pragma once

#include "engine/effects/Stereo.h"

namespace quarn
{
// The "Drive" saturator with its one-pole tone filter. The drive send and the
// drive-into-room signal each run through their own filter state.
class Drive
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    // `drive` and `tone` are the 0..100 controls; cheap when unchanged.
    void setControls (float drive, float tone) noexcept;

    // Filtered saturation of the drive send, one frame.
    Stereo processSend (Stereo in) noexcept { return filter (sendState, in); }
    // Filtered saturation of the drive-into-room signal, one frame.
    Stereo processIntoRoom (Stereo in) noexcept { return filter (roomState, in); }

    // Every filter state is below 1e-14 in magnitude (the unit has nothing left to say).
    bool isSettled() const noexcept;

    float gain() const noexcept { return g; }
    float coefficient() const noexcept { return c; }

    // tanh (g x) / sqrt (g), 0 for x = 0.
    static float saturate (float x, float g, float inverseRootG) noexcept;
    static double toneCutoffHz (float tone) noexcept;

private:
    Stereo filter (Stereo& state, Stereo in) noexcept;

    double sampleRate = 48000.0;
    float lastDrive = -1.0f, lastTone = -1.0f;
    float g = 1.0f, inverseRootG = 1.0f, c = 0.0f, oneMinusC = 1.0f;
    Stereo sendState, roomState;
};
} // namespace quarn

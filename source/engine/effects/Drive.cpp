/*
 * Saturates four channels with a tanh curve and smooths each with its own one-pole low-pass.
 * setControls caches the gain and filter coefficients that process uses per frame; isSettled reads
 * the filter states process leaves behind.
 */
#include "engine/effects/Drive.h"

#include "engine/effects/Tanh.h"

#include <cmath>

namespace quarn
{
namespace
{
    constexpr double twoPi = 6.283185307179586476925286766559;
}

void Drive::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    // -1 lies outside the control range, so both branches of setControls run and the tone
    // coefficient follows the new sample rate.
    lastDrive = lastTone = -1.0f;
    setControls (0.0f, 100.0f);
    reset();
}

void Drive::reset() noexcept
{
    for (float& s : state)
        s = 0.0f;
}

double Drive::toneCutoffHz (float tone) noexcept
{
    const double t = tone / 100.0;
    // Squaring gives finer control at the low end: tone 0 is 320 Hz, 50 is 4745 Hz, 100 is 18020
    // Hz.
    return 320.0 + 17700.0 * t * t;
}

void Drive::setControls (float drive, float tone) noexcept
{
    if (drive != lastDrive)
    {
        lastDrive = drive;
        g = 1.0f + 0.095f * drive;
        inverseRootG = 1.0f / std::sqrt (g);
    }
    if (tone != lastTone)
    {
        lastTone = tone;
        c = (float) std::exp (-twoPi * toneCutoffHz (tone) / sampleRate);
        oneMinusC = 1.0f - c;
    }
}

float Drive::saturate (float x, float gain) noexcept
{
    return x == 0.0f ? 0.0f : tanhFast (gain * x) / std::sqrt (gain);
}

Drive::Output Drive::process (Stereo send, Stereo intoRoom) noexcept
{
    float sat[4] = { send.left * g, send.right * g, intoRoom.left * g, intoRoom.right * g };
    if (sat[0] != 0.0f || sat[1] != 0.0f || sat[2] != 0.0f || sat[3] != 0.0f)
        tanhFast4 (sat); // tanh (0) is 0, so silent frames skip it
    // Runs on silent frames too, so the states decay towards zero.
    for (int i = 0; i < 4; ++i)
        state[i] = flushTiny (state[i] + (sat[i] * inverseRootG - state[i]) * oneMinusC);
    return { { state[0], state[1] }, { state[2], state[3] } };
}

bool Drive::isSettled() const noexcept
{
    for (float s : state)
        if (! (std::abs (s) < 1.0e-14f))
            return false;
    return true;
}
} // namespace quarn

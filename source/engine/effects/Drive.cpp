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
    lastDrive = lastTone = -1.0f;
    setControls (0.0f, 100.0f);
    reset();
}

void Drive::reset() noexcept
{
    sendState = {};
    roomState = {};
}

double Drive::toneCutoffHz (float tone) noexcept
{
    const double t = tone / 100.0;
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

float Drive::saturate (float x, float gain, float inverseRootGain) noexcept
{
    return x == 0.0f ? 0.0f : tanhFast (gain * x) * inverseRootGain;
}

Stereo Drive::filter (Stereo& state, Stereo in) noexcept
{
    state.left = flushTiny (state.left + (saturate (in.left, g, inverseRootG) - state.left) * oneMinusC);
    state.right = flushTiny (state.right + (saturate (in.right, g, inverseRootG) - state.right) * oneMinusC);
    return state;
}

bool Drive::isSettled() const noexcept
{
    constexpr float limit = 1.0e-14f;
    return std::abs (sendState.left) < limit && std::abs (sendState.right) < limit
           && std::abs (roomState.left) < limit && std::abs (roomState.right) < limit;
}
} // namespace quarn

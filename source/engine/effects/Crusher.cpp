/*
 * Samples the send once per period, quantises it and returns the held value minus the send.
 * setControls derives the level count and the period, while process and advance share one
 * countdown, so skipped frames keep the sampling points in step.
 */
#include "engine/effects/Crusher.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
void Crusher::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    setControls (7.0f, 6.0f);
    reset();
}

void Crusher::reset() noexcept
{
    held = {};
    countdown = 0;
}

void Crusher::setControls (float bits, float hold) noexcept
{
    // 7 bits give 127 steps on each side of zero.
    levelCount = std::exp2 (bits) - 1.0f;
    inverseLevels = 1.0f / levelCount;
    period = std::max (1, (int) std::lround (hold * sampleRate / 48000.0));
}

float Crusher::quantise (float x) const noexcept
{
    // std::round rounds halves away from zero.
    return std::round (std::clamp (x, -1.0f, 1.0f) * levelCount) * inverseLevels;
}

Stereo Crusher::process (Stereo send) noexcept
{
    if (countdown <= 0)
    {
        held = { quantise (send.left), quantise (send.right) };
        countdown = period;
    }
    --countdown;
    return { held.left - send.left, held.right - send.right };
}

void Crusher::advance (int frames) noexcept
{
    if (frames <= 0)
        return;
    if (frames <= countdown)
    {
        countdown -= frames;
        return;
    }
    // Past the next sampling point the countdown cycles through period - 1 .. 0.
    const int rest = (frames - countdown) % period;
    // Period 6, countdown 2, 5 frames: rest is 3, countdown becomes 3, just as five process calls
    // would leave it.
    countdown = rest == 0 ? 0 : period - rest;
}
} // namespace quarn

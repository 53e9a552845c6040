/*
 * Turns the gap between a quick and a slow follower of the frame's peak into a gain, which is 1
 * while the quick one is not ahead. prepare() must run first: the coefficients start at 0 and
 * would leave both followers still.
 */
#include "engine/mix/Punch.h"

#include "engine/effects/Stereo.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
double Punch::alpha (double milliseconds, double rate) noexcept
{
    return 1.0 - std::exp (-1000.0 / (rate * milliseconds));
}

void Punch::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    fastAttack = (float) alpha (0.35, sampleRate);
    fastRelease = (float) alpha (14.0, sampleRate);
    slowAttack = (float) alpha (19.0, sampleRate);
    slowRelease = (float) alpha (85.0, sampleRate);
    // The log of what one release step leaves of the envelope, so decay() covers n silent frames
    // with one exp.
    fastDecayLog = std::log (1.0 - alpha (14.0, sampleRate));
    slowDecayLog = std::log (1.0 - alpha (85.0, sampleRate));
    reset();
}

void Punch::reset() noexcept
{
    fast = slow = 0.0f;
}

float Punch::process (float left, float right, float k) noexcept
{
    const float p = std::max (std::abs (left), std::abs (right));
    fast = flushTiny (fast + (p - fast) * (p > fast ? fastAttack : fastRelease));
    slow = flushTiny (slow + (p - slow) * (p > slow ? slowAttack : slowRelease));
    // The 0.003 keeps the division finite at silence and shrinks the ratio for very quiet input.
    const float transient = std::max (fast - slow, 0.0f) / (fast + 0.003f);
    return 1.0f + transient * k * (k > 0.0f ? 1.35f : 0.9f);
}

void Punch::decay (int frames) noexcept
{
    if (frames <= 0)
        return;
    fast = flushTiny (fast * (float) std::exp (fastDecayLog * frames));
    slow = flushTiny (slow * (float) std::exp (slowDecayLog * frames));
}
} // namespace quarn

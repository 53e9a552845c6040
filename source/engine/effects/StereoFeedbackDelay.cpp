/*
 * Feeds two delay lines back into themselves, or into each other when crossed. setControls sets
 * the ramped delay and the gain; process reads both lines before writing either, then advances the
 * shared index.
 */
#include "engine/effects/StereoFeedbackDelay.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
void StereoFeedbackDelay::prepare (double sampleRate, double seconds)
{
    rate = sampleRate > 0.0 ? sampleRate : 48000.0;
    lines.prepare ((int) std::ceil (seconds * rate) + 4);
    delay.setLength (rampFrames (rampSeconds::lineDelay, rate));
    delay.jumpTo (1.0);
    firstControls = true;
    reset();
}

void StereoFeedbackDelay::reset() noexcept
{
    lines.clear();
    tail = 0;
}

void StereoFeedbackDelay::setControls (double delayFrames, float feedback) noexcept
{
    // The first delay jumps, since a ramp would sweep up from the placeholder of 1 frame.
    if (firstControls)
        delay.jumpTo (delayFrames);
    else
        delay.setTarget (delayFrames);
    firstControls = false;
    gain = feedback / 100.0f;
}

Stereo StereoFeedbackDelay::process (Stereo send, double rightFactor, bool crossed) noexcept
{
    if (tail > 0)
        --tail;
    const double d = delay.next();
    // A right tap below 1 frame would blend in the slot not yet written this frame.
    const Stereo out { lines.read (0, d), lines.read (1, std::max (1.0, rightFactor * d)) };
    const float left = flushTiny ((crossed ? out.right : out.left) * gain + send.left);
    const float right = flushTiny ((crossed ? out.left : out.right) * gain + send.right);
    lines.write (0, left);
    lines.write (1, right);
    // Rearmed to the full length because a value stays in the line until overwritten.
    if (std::abs (left) > 1.0e-14f || std::abs (right) > 1.0e-14f)
        tail = lines.length();
    lines.advance();
    return out;
}

void StereoFeedbackDelay::advance (int frames) noexcept
{
    delay.skip (frames);
    lines.advance (frames);
}
} // namespace quarn

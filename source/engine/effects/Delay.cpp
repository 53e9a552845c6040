#include "engine/effects/Delay.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
void Delay::prepare (double newSampleRate)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    lines.prepare ((int) std::ceil (2.0 * sampleRate) + 4);
    delay.setLength (rampFrames (rampSeconds::lineDelay, sampleRate));
    delay.jumpTo (1.0);
    firstControls = true;
    reset();
}

void Delay::reset() noexcept
{
    lines.clear();
    tail = 0;
}

void Delay::setControls (float delayMs, float feedback) noexcept
{
    // The control stops at 1.6 s; the limit only keeps the taps inside the lines.
    const double frames = std::clamp (delayMs * sampleRate / 1000.0, 1.0, (double) lines.length() - 2.0);
    if (firstControls)
        delay.jumpTo (frames);
    else
        delay.setTarget (frames);
    firstControls = false;
    gain = feedback / 100.0f;
}

Stereo Delay::process (Stereo send) noexcept
{
    if (tail > 0)
        --tail;
    const double d = delay.next();
    const Stereo out { lines.read (0, d), lines.read (1, std::max (1.0, rightTap * d)) };
    const float left = flushTiny (out.left * gain + send.left);
    const float right = flushTiny (out.right * gain + send.right);
    lines.write (0, left);
    lines.write (1, right);
    if (std::abs (left) > 1.0e-14f || std::abs (right) > 1.0e-14f)
        tail = lines.length();
    lines.advance();
    return out;
}

void Delay::advance (int frames) noexcept
{
    delay.skip (frames);
    lines.advance (frames);
}
} // namespace quarn

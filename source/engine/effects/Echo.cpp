#include "engine/effects/Echo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn
{
void Echo::prepare (double newSampleRate)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    lines.prepare ((int) std::ceil (12.0 * sampleRate) + 4);
    delay.setLength (rampFrames (rampSeconds::lineDelay, sampleRate));
    delay.jumpTo (1.0);
    firstControls = true;
    reset();
}

void Echo::reset() noexcept
{
    lines.clear();
    tail = 0;
}

void Echo::setControls (float echoTime, double tempo, float feedback) noexcept
{
    // A tempo of 0 or one that is not a number (a host's) gives the longest delay
    // rather than a read outside the lines.
    const double seconds = tempo > 0.0 ? echoTime * 15.0 / tempo : std::numeric_limits<double>::max();
    const double longest = (double) lines.length() - 2.0;
    const double frames = std::isnan (seconds) ? longest : std::clamp (seconds * sampleRate, 1.0, longest);
    if (firstControls)
        delay.jumpTo (frames);
    else
        delay.setTarget (frames);
    firstControls = false;
    gain = feedback / 100.0f;
}

Stereo Echo::process (Stereo send) noexcept
{
    if (tail > 0)
        --tail;
    const double e = delay.next();
    const Stereo out { lines.read (0, e), lines.read (1, e) };
    const float left = flushTiny (out.right * gain + send.left);
    const float right = flushTiny (out.left * gain + send.right);
    lines.write (0, left);
    lines.write (1, right);
    if (std::abs (left) > 1.0e-14f || std::abs (right) > 1.0e-14f)
        tail = lines.length();
    lines.advance();
    return out;
}

void Echo::advance (int frames) noexcept
{
    delay.skip (frames);
    lines.advance (frames);
}
} // namespace quarn

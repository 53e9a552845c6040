/*
 * Runs a feedback network of four delay lines and idles it when silent. Settings become delay and
 * gain targets per line, which the ramps approach inside process. Each frame reads and damps the
 * lines, mixes them, and writes the scaled mix back with the new input. renderChunk picks process
 * or advance; both move the ramps and the write index equally.
 */
#include "engine/effects/Room.h"

#include <cmath>

namespace quarn
{
namespace
{
    constexpr double lineScale[Room::lineCount] = { 0.0297, 0.0371, 0.0411, 0.0533 };
    constexpr float dampingAmount = 0.62f;
    constexpr float inputGain = 0.36f;
    constexpr float outputGain = 0.7f;
} // namespace

void Room::prepare (double newSampleRate)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    lines.prepare ((int) std::ceil (0.12 * sampleRate) + 3);
    for (auto& d : delays)
        d.setLength (rampFrames (rampSeconds::roomDelay, sampleRate));
    for (auto& g : gains)
        g.setLength (rampFrames (rampSeconds::roomGain, sampleRate));
    // Remembering the defaults keeps a first setSettings call with the same values from starting
    // ramps.
    lastSize = (float) defaultSize;
    lastTail = (float) defaultTail;
    applySettings (defaultSize, defaultTail, false);
    gate.prepare (sampleRate);
    reset();
}

// The ramps are left alone, so settings survive a reset.
void Room::reset() noexcept
{
    lines.clear();
    damping.fill (0.0f);
    gate.reset();
}

double Room::lineDelaySeconds (int line, double size) noexcept
{
    return (0.46 + 0.0146 * size) * lineScale[line];
}

double Room::lineGain (int line, double size, double tail) noexcept
{
    return std::pow (0.001, lineDelaySeconds (line, size) / tail);
}

void Room::setSettings (float size, float tail) noexcept
{
    if (size == lastSize && tail == lastTail)
        return;
    lastSize = size;
    lastTail = tail;
    applySettings (size, tail, true);
}

void Room::applySettings (double size, double tail, bool ramp) noexcept
{
    for (int i = 0; i < lineCount; ++i)
    {
        const double frames = lineDelaySeconds (i, size) * sampleRate;
        // A tail of 0 would divide by zero in lineGain; it means no feedback here.
        const float g = tail > 0.0 ? (float) lineGain (i, size, tail) : 0.0f;
        if (ramp)
        {
            delays[(size_t) i].setTarget (frames);
            gains[(size_t) i].setTarget (g);
        }
        else
        {
            delays[(size_t) i].jumpTo (frames);
            gains[(size_t) i].jumpTo (g);
        }
    }
}

void Room::process (float* left, float* right, int frames) noexcept
{
    for (int n = 0; n < frames; ++n)
    {
        float t[lineCount];
        float g[lineCount];
        for (size_t i = 0; i < (size_t) lineCount; ++i)
        {
            const float read = lines.read (i, delays[i].next());
            damping[i] = flushTiny (damping[i] + (read - damping[i]) * dampingAmount);
            t[i] = damping[i];
            // The sign matrix below doubles the signal's norm; the half restores it, so mixing
            // alone neither adds nor removes energy.
            g[i] = gains[i].next() * 0.5f;
        }
        const float a = t[0] + t[1] + t[2] + t[3];
        const float b = t[0] - t[1] + t[2] - t[3];
        const float c = t[0] + t[1] - t[2] - t[3];
        const float e = t[0] - t[1] - t[2] + t[3];
        const float inL = left[n], inR = right[n];
        lines.write (0, flushTiny (a * g[0] + inputGain * inL));
        lines.write (1, flushTiny (b * g[1] + inputGain * inR));
        lines.write (2, flushTiny (c * g[2] + inputGain * inL));
        lines.write (3, flushTiny (e * g[3] - inputGain * inR));
        left[n] = outputGain * (t[0] + t[2] - t[3]);
        right[n] = outputGain * (t[1] - t[2] - t[3]);
        lines.advance();
    }
}

void Room::advance (int frames) noexcept
{
    for (auto& d : delays)
        d.skip (frames);
    for (auto& g : gains)
        g.skip (frames);
    lines.advance (frames);
}

void Room::renderChunk (float* left, float* right, int frames) noexcept
{
    const float in = ActivityGate::peak (left, right, frames);
    if (! gate.needsProcessing (in))
    {
        // Keeps ramps on time while idle, so they do not resume late when input returns.
        advance (frames);
        return;
    }
    process (left, right, frames);
    gate.processed (in, ActivityGate::peak (left, right, frames), frames);
}
} // namespace quarn

/*
 * Auditions library sounds with two players, one fading in while the other fades out. A sound
 * number travels through one atomic: takeRequest swaps it for -1, so a request starts once, and
 * start moves the current player aside before loading the new buffer. render then advances both
 * players and adds their blend at half level.
 */
#include "engine/Previews.h"

#include "library/Bank.h"

#include <algorithm>

namespace quarn
{
namespace
{
    constexpr double crossfadeSeconds = 0.005;
    constexpr double librarySampleRate = 32000.0;
} // namespace

float PreviewPlayer::next (double rate) noexcept
{
    if (sample == nullptr)
        return 0.0f;
    const auto k = (int) position;
    // Interpolation reads the frame after k, so the player stops one frame early; a buffer of one
    // frame stops at once.
    if (k + 1 >= length)
    {
        stop();
        return 0.0f;
    }
    const double s0 = sample[k];
    const double value = s0 + (sample[k + 1] - s0) * (position - k);
    position += rate;
    return (float) value;
}

void Previews::prepare (double sampleRate) noexcept
{
    rate = librarySampleRate / sampleRate;
    fadeStep = 1.0 / (crossfadeSeconds * sampleRate);
    reset();
}

void Previews::reset() noexcept
{
    discardRequest();
    fresh.stop();
    old.stop();
    fade = 1.0;
}

void Previews::takeRequest (const Bank& bank) noexcept
{
    const int sound = pending.exchange (-1, std::memory_order_acquire);
    if (sound >= 0 && sound < (int) bank.sounds.size())
        start (bank, sound);
}

void Previews::start (const Bank& bank, int sound) noexcept
{
    const auto& s = bank.sounds[(size_t) sound];
    // The copy keeps its position, so the outgoing sound carries on where it was. With an empty
    // new sound it simply fades to silence.
    old = fresh;
    fresh.stop();
    fade = 0.0;
    const int c = (int) s.samples.size();
    if (c == 0)
        return;
    // A layered sound is auditioned as if struck at velocity 106: with 8 layers, 848 >> 7 gives
    // index 6.
    const auto& buffer = s.samples[(size_t) (s.layers ? std::min ((c * 106) >> 7, c - 1) : 0)];
    fresh.sample = buffer.data();
    fresh.length = (int32_t) buffer.size();
    fresh.position = 0.0;
}

void Previews::render (float* out, int count) noexcept
{
    for (int f = 0; f < count; ++f)
    {
        if (fade < 1.0)
        {
            fade = std::min (1.0, fade + fadeStep);
            if (fade >= 1.0)
                old.stop();
        }
        const double o = old.next (rate), n = fresh.next (rate);
        out[f] += (float) (0.5 * (o * (1.0 - fade) + n * fade));
    }
}
} // namespace quarn

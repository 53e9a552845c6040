/*
 * Plays sampled voices from a fixed set of slots and adds them to their tracks' mono sums. trigger
 * picks a buffer and a slot, fills in the voice and plans how long its envelope stays audible;
 * render uses that plan to run long stretches without per-frame checks. A null sample pointer
 * marks a free slot, and the loops search only below highWater. Any change to a voice's hold must
 * be followed by a new plan, as both release methods do.
 */
#include "engine/VoicePool.h"

#include "engine/TrackAccumulators.h"
#include "library/Bank.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    // A time constant, not a full fade: the release alone takes the level down to about 37 percent
    // in 9 ms.
    constexpr double releaseSeconds = 0.009;
    // About -86 dB, compared with the envelope alone, before the voice's gain.
    constexpr double silentEnvelope = 0.00005;

    void freeSlot (Voice& v) noexcept
    {
        v.sample = nullptr;
    }

    // The sample between frames k and k + 1; the fraction in single precision
    // is as exact as the float result and much cheaper per voice-frame.
    inline float interpolate (const float* sample, double position) noexcept
    {
        // The position must stay below the last frame, since the frame after it is read too.
        const auto k = (int) position;
        const float s0 = sample[k], fraction = (float) (position - k);
        return s0 + (sample[k + 1] - s0) * fraction;
    }
} // namespace

void VoicePool::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    releaseFactor = std::exp (-1.0 / (sampleRate * releaseSeconds));
    reset();
}

void VoicePool::reset() noexcept
{
    for (auto& v : slots)
        freeSlot (v);
    highWater = 0;
    roundRobin.fill (0);
}

double VoicePool::rateFor (int pitch, double tune, double rate) noexcept
{
    // Pitch 60 with tune 0 plays at the recorded pitch; 12 semitones more double the step through
    // the buffer. The last factor makes up for the output rate.
    return std::pow (2.0, (pitch - 60 + tune) / 12.0) * librarySampleRate / rate;
}

double VoicePool::decayFactorFor (double decay, double rate) noexcept
{
    const double d = decay / 100.0;
    // Decay 50 gives about 0.37 s and decay 100 gives 5.012 s. The added 12 ms keeps the division
    // below finite at decay 0.
    const double tau = 5.0 * std::pow (d, 3.8) + 0.012;
    return std::exp (-1.0 / (tau * rate));
}

float VoicePool::gainFor (int velocity, double volumeDb) noexcept
{
    // This end of the range is true silence, not just a very small gain.
    if (volumeDb <= -100.0)
        return 0.0f;
    return (float) (std::pow (velocity / 127.0, 1.35) * std::pow (10.0, volumeDb / 20.0));
}

int VoicePool::layerFor (int velocity, int count) noexcept
{
    // With 4 layers, velocity 63 gives 252 >> 7 = 1 and velocity 64 gives 2. The min holds
    // velocities above 127 to the top layer.
    return std::min ((velocity * count) >> 7, count - 1);
}

int VoicePool::chooseBuffer (const Sound& sound, int track, int velocity) noexcept
{
    const int c = (int) sound.samples.size();
    if (sound.layers)
        return layerFor (velocity, c);
    auto& counter = roundRobin[(size_t) track];
    // Sounds without layers take their buffers in turn, counted per track. The remainder needs at
    // least one buffer, which trigger checks first.
    return (int) (counter++ % (uint32_t) c);
}

int VoicePool::chooseSlot() const noexcept
{
    // Reusing the lowest free slot keeps highWater, and with it the cost of every loop over the
    // voices, small.
    for (int s = 0; s < highWater; ++s)
        if (slots[(size_t) s].sample == nullptr)
            return s;
    if (highWater < slotCount)
        return highWater;

    // Every slot sounds: take over the quietest, the first one on ties.
    int quietest = 0;
    double lowest = (double) slots[0].gain * slots[0].envelope;
    for (int s = 1; s < slotCount; ++s)
    {
        const double level = (double) slots[(size_t) s].gain * slots[(size_t) s].envelope;
        if (level < lowest)
        {
            lowest = level;
            quietest = s;
        }
    }
    return quietest;
}

int VoicePool::trigger (const Sound& sound, const VoiceStart& start) noexcept
{
    if (sound.samples.empty() || start.track < 0 || start.track >= maxTracks)
        return -1;
    const auto& buffer = sound.samples[(size_t) chooseBuffer (sound, start.track, start.velocity)];

    const int slot = chooseSlot();
    highWater = std::max (highWater, slot + 1);

    auto& v = slots[(size_t) slot];
    // The voice borrows the buffer, so the sound's samples must stay in place while it plays.
    v.sample = buffer.data();
    v.sampleLength = (int32_t) buffer.size();
    v.position = 0.0;
    v.envelope = 1.0;
    v.hold = start.lengthFrames;
    v.track = start.track;
    // With -1 stored, a note-off for a real pitch cannot match this voice, and it ends by its hold
    // or its sample.
    v.key = start.respondsToNoteOff ? start.pitch : -1;
    v.beyondTracks = start.mayExceedTracks;
    v.rate = rateFor (start.pitch, start.tune, sampleRate);
    v.decayFactor = decayFactorFor (start.decay, sampleRate);
    v.gain = gainFor (start.velocity, start.volumeDb);
    // Comes last because it reads the envelope, hold and decay factor set above.
    planEnvelope (v);
    return slot;
}

// Frames until the envelope could fall below the silence floor, from the
// closed form of its decay, two frames short so rounding never matters.
void VoicePool::planEnvelope (Voice& v) const noexcept
{
    constexpr double margin = 2.0;
    const auto framesTo = [] (double from, double factor) {
        if (from < silentEnvelope)
            return 0.0;
        return std::floor (std::log (silentEnvelope / from) / std::log (factor));
    };
    const double releasing = v.decayFactor * releaseFactor;
    // From a full envelope the floor lies about 9.9 time constants away, roughly 3.7 s at decay
    // 50.
    double frames = framesTo (v.envelope, v.decayFactor);
    // If the decay outlasts the hold, the count restarts from the level reached at the hold's end,
    // with the faster combined factor.
    if (frames > v.hold)
        frames = v.hold + framesTo (v.envelope * std::pow (v.decayFactor, (double) v.hold), releasing);
    v.loudFor = (int32_t) std::clamp (frames - margin, 0.0, (double) INT32_MAX);
}

void VoicePool::render (TrackAccumulators& out, int first, int count, int trackCount) noexcept
{
    for (int s = 0; s < highWater; ++s)
    {
        auto& v = slots[(size_t) s];
        if (v.sample == nullptr)
            continue;
        // A voice left on a track the pattern no longer has is cut here, unless it was started
        // with leave to exceed the track count.
        if (v.track >= trackCount && ! v.beyondTracks)
        {
            freeSlot (v);
            continue;
        }

        // Asking for the track's sum also marks the track active, so it is done for sounding
        // voices and not for free slots.
        if (! renderVoice (v, out.track (v.track) + first, count))
            freeSlot (v);
    }
}

bool VoicePool::renderVoice (Voice& v, float* dest, int count) const noexcept
{
    const float* sample = v.sample;
    const int last = v.sampleLength - 1;
    const double rate = v.rate, decay = v.decayFactor, gain = v.gain, release = releaseFactor;
    double position = v.position, envelope = v.envelope;
    int32_t hold = v.hold, loudFor = v.loudFor;

    for (int f = 0; f < count;)
    {
        // A run in which neither the sample nor the envelope can end and the hold does not change.
        const double room = (last - 1) - position;
        // With last = 9, position 5 and rate 1.5, room is 3 and the run is 3 frames: 5, 6.5 and 8.
        // The final one reads frames 8 and 9, the last valid pair.
        int run = room >= 0.0 ? (int) std::min (room / rate + 1.0, (double) (count - f)) : 0;
        run = std::min (run, (int) loudFor);
        // Stopping at the hold's end lets one decay factor serve the whole run.
        if (hold > 0)
            run = std::min (run, (int) hold);

        if (run > 0)
        {
            float* out = dest + f;
            const double factor = hold > 0 ? decay : decay * release;
            for (int j = 0; j < run; ++j)
            {
                out[j] += interpolate (sample, position) * (float) (gain * envelope);
                position += rate;
                envelope *= factor;
            }
            f += run;
            loudFor -= run;
            if (hold > 0)
                hold -= run;
            continue;
        }

        // Near an end: the plain per-frame rule.
        const auto k = (int) position;
        // Once a voice gets here it stays on this path until it ends or a release plans it anew.
        // Returning false skips the write-back below, as the caller frees the slot; frames already
        // added remain.
        if (k >= last || envelope < silentEnvelope)
            return false;
        dest[f] += interpolate (sample, position) * (float) (gain * envelope);
        position += rate;
        envelope *= decay;
        if (hold > 0)
            --hold;
        else
            envelope *= release;
        ++f;
    }
    v.position = position;
    v.envelope = envelope;
    v.hold = hold;
    v.loudFor = loudFor;
    return true;
}

void VoicePool::releaseKey (int track, int key) noexcept
{
    for (int s = 0; s < highWater; ++s)
    {
        auto& v = slots[(size_t) s];
        if (v.sample != nullptr && v.track == track && v.key == key)
        {
            // Ending the hold makes the envelope fall faster, so the old loudFor would run past
            // the silence floor. Every voice of the track with this key is released.
            v.hold = 0;
            planEnvelope (v);
        }
    }
}

void VoicePool::releaseAll() noexcept
{
    for (int s = 0; s < highWater; ++s)
    {
        slots[(size_t) s].hold = 0;
        // Free slots need no plan; trigger sets all of these fields again before a slot sounds.
        if (slots[(size_t) s].sample != nullptr)
            planEnvelope (slots[(size_t) s]);
    }
}

void VoicePool::lowerHighWaterMark() noexcept
{
    // Stops at the topmost sounding slot. Free slots below it stay inside the range and are the
    // first to be reused.
    while (highWater > 0 && slots[(size_t) (highWater - 1)].sample == nullptr)
        --highWater;
}

int VoicePool::voicesInUse() const noexcept
{
    int n = 0;
    for (int s = 0; s < highWater; ++s)
        n += slots[(size_t) s].sample != nullptr ? 1 : 0;
    return n;
}
} // namespace quarn

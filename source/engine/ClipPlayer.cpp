/*
 * Plays the clips of audio tracks, both in time with the pattern and as triggered one-shots.
 * beginBlock lists the tracks that may sound in the block with their rate and level; render then
 * walks that list for every frame, taking the pattern step from the ClipTimeline. One-shot
 * positions and gains live with the caller and are reached through the references in ClipVoices,
 * so the const render still moves them on. publishDisplay runs after the block's last render.
 */
#include "engine/ClipPlayer.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "engine/ParameterCache.h"
#include "engine/TrackAccumulators.h"

#include <cmath>

namespace quarn
{
namespace
{
    // Window frames by which a position summed over many blocks may fall
    // short of a start step it reaches exactly.
    constexpr double startTolerance = 1e-6;
} // namespace

double ClipTimeline::stepAt (int blockFrame) const noexcept
{
    if (! running || end <= start || samplesPerStep <= 0.0)
        return -1.0;
    const double p = position + blockFrame / samplesPerStep;
    if (p < 0.0)
        return -1.0;
    // Wraps by the length of the range, then shifts by its start: with [16, 32), p = 20 gives 16 +
    // 4 = 20 and p = 35 gives 16 + 3 = 19.
    return start + std::fmod (p, (double) (end - start));
}

void ClipPlayer::beginBlock (const Sequence& s, const ParameterCache& parameters, double outputRate, bool running,
                             bool midiEmpty, const ClipVoices& voices) noexcept
{
    count = 0;
    for (int t = 0; t < s.tracks; ++t)
    {
        const auto* region = s.regions[(size_t) t].get();
        if (region == nullptr || region->media == nullptr)
            continue;
        if (! running && voices.position[(size_t) t] < 0.0 && midiEmpty)
            continue;
        const float tune = ParameterCache::read (parameters.tune[(size_t) t]);
        const float volume = ParameterCache::read (parameters.volume[(size_t) t]);
        auto& e = entries[(size_t) count++];
        e.track = t;
        // Tune is in semitones: tune 12 with 44100 Hz media and 48000 Hz output gives 2 * 0.91875
        // = 1.8375.
        e.rate = std::exp2 (tune / 12.0) * region->media->sampleRate / outputRate;
        e.level = volume <= -100.0f ? 0.0f : std::pow (10.0f, volume / 20.0f);
        e.region = region;
    }
}

void ClipPlayer::render (const ClipTimeline& timeline, int blockFrame, int first, int frames, const ClipVoices& voices,
                         TrackAccumulators& out) const noexcept
{
    for (int f = first; f < first + frames; ++f)
    {
        const double y = timeline.stepAt (blockFrame + f);
        for (int k = 0; k < count; ++k)
        {
            const auto& e = entries[(size_t) k];
            const auto& r = *e.region;
            const double span = (double) (r.end - r.first);

            float left = 0.0f, right = 0.0f;
            bool sounded = false;
            if (y >= 0.0)
            {
                // Derived afresh from the step, so pattern playback keeps no state: half a step
                // past r.at, at 6000 samples per step and rate 1, is window frame 3000.
                double x = (y - r.at) * timeline.samplesPerStep * e.rate;
                if (x < 0.0 && x > -startTolerance)
                    x = 0.0; // the clock's rounding must not delay a start by a frame
                if (r.loop && x >= span)
                    x = std::fmod (x, span);
                sounded = r.sampleAt (x, left, right);
            }

            double& c = voices.position[(size_t) e.track];
            if (c >= 0.0)
            {
                float l = 0.0f, rr = 0.0f;
                if (r.sampleAt (c, l, rr))
                {
                    const float g = voices.gain[(size_t) e.track];
                    left = sounded ? left + l * g : l * g;
                    right = sounded ? right + rr * g : rr * g;
                    sounded = true;
                    // Advanced after reading, so a trigger is heard from window frame 0.
                    c += e.rate;
                }
                else
                {
                    c = -1.0;
                }
            }

            if (sounded)
            {
                const auto [l, rr] = out.stereoTrack (e.track);
                l[f] += left * e.level;
                rr[f] += right * e.level;
            }
        }
    }
}

void ClipPlayer::publishDisplay (const Sequence& s, const ClipVoices& voices, std::atomic<int32_t>& track,
                                 std::atomic<double>& position) noexcept
{
    const int t = track.load();
    if (t >= 0 && t < maxTracks)
    {
        const auto* r = s.regions[(size_t) t].get();
        const double c = voices.position[(size_t) t];
        if (r != nullptr && c >= 0.0)
        {
            // For a window [100, 200) and c = 10 this is 110 forwards and 189 in reverse.
            position.store (r->reverse ? (double) (r->end - 1) - c : (double) r->first + c);
            return;
        }
    }
    position.store (-1.0);
    track.store (-1);
}
} // namespace quarn

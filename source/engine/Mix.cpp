#include "engine/Mix.h"

#include "core/ParameterCache.h"
#include "engine/TrackAccumulators.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    constexpr int padTracks = 16;
    constexpr double trackRampSeconds = 0.006, masterRampSeconds = 0.012, peakDecaySeconds = 0.19;
} // namespace

void audibleTracks (const ParameterCache& p, int trackCount, std::array<bool, maxTracks>& audible) noexcept
{
    const int n = std::clamp (trackCount, 0, maxTracks);
    bool anySolo = false;
    for (int t = 0; t < n && ! anySolo; ++t)
        anySolo = ParameterCache::isOn (p.solo[(size_t) t]);

    const int reach = std::max (padTracks, n);
    for (int t = 0; t < maxTracks; ++t)
    {
        const bool muted = ParameterCache::isOn (p.mute[(size_t) t]);
        if (t < n)
            audible[(size_t) t] = ! muted && (! anySolo || ParameterCache::isOn (p.solo[(size_t) t]));
        else
            audible[(size_t) t] = t < reach && ! anySolo && ! muted;
    }
}

float softClip (float x) noexcept
{
    const float magnitude = std::abs (x);
    if (magnitude <= 0.8f)
        return x;
    const float clipped = 0.8f + 0.199f * std::tanh ((magnitude - 0.8f) / 0.199f);
    return x < 0.0f ? -clipped : clipped;
}

double Mix::masterTarget (float db) noexcept
{
    return db <= -100.0f ? 0.0 : std::pow (10.0, db / 20.0);
}

void Mix::prepare (double newSampleRate, const ParameterCache& parameters) noexcept
{
    sampleRate = newSampleRate;
    trackRampFrames = std::max (1, (int) std::lround (trackRampSeconds * sampleRate));
    masterRampFrames = std::max (1, (int) std::lround (masterRampSeconds * sampleRate));
    for (auto& r : ramps)
        r.started = false; // jump to the targets at first use
    masterDb = ParameterCache::read (parameters.master);
    masterGain.jump (masterTarget (masterDb));
    reset();
}

void Mix::reset() noexcept
{
    blockPeakLeft = blockPeakRight = 0.0f;
}

void Mix::updateControls (const ParameterCache& parameters) noexcept
{
    const float db = ParameterCache::read (parameters.master);
    if (db == masterDb)
        return;
    masterDb = db;
    masterGain.setTarget (masterTarget (db), masterRampFrames);
}

void Mix::beginChunk (const ParameterCache& parameters, int trackCount) noexcept
{
    audibleTracks (parameters, trackCount, audible);
}

void Mix::bringUpToDate (TrackRamps& r, const ParameterCache& p, int t, int64_t chunkStart) noexcept
{
    const double pan = ParameterCache::read (p.pan[(size_t) t]) / 100.0;
    const double cl = std::sqrt (std::max (0.0, 1.0 - pan)), cr = std::sqrt (std::max (0.0, 1.0 + pan));
    const double w = std::abs (pan) / 2.0, gate = audible[(size_t) t] ? 1.0 : 0.0;

    const int64_t idle = chunkStart - r.lastFrame;
    // A track that was silent for a whole ramp starts at its targets: nobody heard the change.
    const int frames = (! r.started || idle >= trackRampFrames) ? 0 : trackRampFrames;
    for (auto* ramp : { &r.cl, &r.cr, &r.w, &r.gate })
        ramp->advance (idle);
    r.cl.setTarget (cl, frames);
    r.cr.setTarget (cr, frames);
    r.w.setTarget (w, frames);
    r.gate.setTarget (gate, frames);
    if (frames == 0)
    {
        r.cl.jump (cl);
        r.cr.jump (cr);
        r.w.jump (w);
        r.gate.jump (gate);
    }
    r.started = true;
}

void Mix::mixChunk (const ParameterCache& parameters, const TrackAccumulators& tracks, const float* preview,
                    float* left, float* right, int frames, int64_t chunkStart) noexcept
{
    for (int k = 0; k < tracks.activeTrackCount(); ++k)
    {
        const int t = tracks.activeTrack (k);
        auto& r = ramps[(size_t) t];
        bringUpToDate (r, parameters, t, chunkStart);
        const float* x = tracks.read (t);
        for (int f = 0; f < frames; ++f)
        {
            const double cl = r.cl.next(), cr = r.cr.next(), a = r.gate.next();
            r.w.next(); // a mono source has no width to narrow
            left[f] += (float) (x[f] * cl * a);
            right[f] += (float) (x[f] * cr * a);
        }
        r.lastFrame = chunkStart + frames;
    }

    for (int f = 0; f < frames; ++f)
    {
        const double gain = masterGain.next();
        const float p = preview != nullptr ? preview[f] : 0.0f;
        const float l = softClip ((float) ((left[f] + p) * gain));
        const float rr = softClip ((float) ((right[f] + p) * gain));
        left[f] = l;
        right[f] = rr;
        blockPeakLeft = std::max (blockPeakLeft, std::abs (l));
        blockPeakRight = std::max (blockPeakRight, std::abs (rr));
    }
}

void Mix::updatePeaks (float& left, float& right, int frames) noexcept
{
    const auto decay = (float) std::exp (-frames / (sampleRate * peakDecaySeconds));
    left = std::max (left * decay, blockPeakLeft);
    right = std::max (right * decay, blockPeakRight);
    blockPeakLeft = blockPeakRight = 0.0f;
}
} // namespace quarn

#pragma once

#include "document/Sequence.h"
#include "engine/Ramp.h"

#include <array>
#include <cstdint>

namespace quarn
{
struct ParameterCache;
class TrackAccumulators;

// Which tracks may be heard: mute and solo of the pattern's tracks, and the
// pads beyond the pattern (audible unless muted or something is soloed).
void audibleTracks (const ParameterCache& parameters, int trackCount, std::array<bool, maxTracks>& audible) noexcept;

// Soft clipper: unity up to 0.8, then a tanh knee that stays below 0.999.
float softClip (float x) noexcept;

// Pans and gates every sounding track into the stereo sum, then applies the
// sound preview, the master gain and the soft clipper.
class Mix
{
public:
    void prepare (double sampleRate, const ParameterCache& parameters) noexcept;
    void reset() noexcept;

    // Whether a chunk in which nothing sounds may be skipped entirely.
    bool isIdle() const noexcept { return ! masterGain.isMoving(); }

    // Every chunk, sounding or not: picks up the master gain so its ramp runs on time.
    void updateControls (const ParameterCache& parameters) noexcept;
    // Chunks that mix: which tracks may be heard.
    void beginChunk (const ParameterCache& parameters, int trackCount) noexcept;

    // Mixes frames [0, frames) of the accumulators (and the preview, when
    // given) into left and right, which start at zero.
    void mixChunk (const ParameterCache& parameters, const TrackAccumulators& tracks, const float* preview,
                   float* left, float* right, int frames, int64_t chunkStart) noexcept;

    // Folds the block's peaks into the meters' decaying values.
    void updatePeaks (float& left, float& right, int frames) noexcept;

private:
    struct TrackRamps
    {
        Ramp cl, cr, w, gate;
        int64_t lastFrame = 0;
        bool started = false;
    };

    void bringUpToDate (TrackRamps& r, const ParameterCache& parameters, int t, int64_t chunkStart) noexcept;
    static double masterTarget (float db) noexcept;

    std::array<TrackRamps, maxTracks> ramps {};
    std::array<bool, maxTracks> audible {};
    Ramp masterGain;
    float masterDb = 0.0f;
    double sampleRate = 48000.0;
    int trackRampFrames = 288, masterRampFrames = 576;
    float blockPeakLeft = 0.0f, blockPeakRight = 0.0f;
};
} // namespace quarn

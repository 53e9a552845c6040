#pragma once

#include "document/Sequence.h"
#include "engine/Buses.h"
#include "engine/effects/LinearRamp.h"

#include <array>
#include <cstdint>

namespace quarn
{
struct ParameterCache;

// Pans and gates each sounding track and splits it into the dry sum and the
// six sends, with 6 ms ramps on every control. A track's ramps are brought
// up to date only when it sounds.
class TrackMix
{
public:
    void prepare (double sampleRate) noexcept;

    // Once per mixed chunk: who may be heard.
    void beginChunk (const ParameterCache& parameters, int trackCount) noexcept;

    // Adds one track's sum of the chunk to the buses: the mono sum x, plus the
    // stereo pair when given (clips), which also narrows towards the panned side.
    void mixTrack (const ParameterCache& parameters, int track, const float* x, const float* stereoLeft,
                   const float* stereoRight, int frames, int64_t chunkStart, Buses& buses) noexcept;

    // Whether any track's send (current or target) feeds a unit.
    bool anySend (const ParameterCache& parameters, Buses::Send send) const noexcept;

private:
    struct Controls
    {
        float cl = 1.0f, cr = 1.0f, w = 0.0f, gate = 1.0f;
        std::array<float, Buses::sendCount> sends {};
    };
    struct Ramps
    {
        LinearRamp<float> cl, cr, w, gate;
        std::array<LinearRamp<float>, Buses::sendCount> sends;
        int64_t lastFrame = 0;
        bool started = false;
        bool isMoving() const noexcept;
    };

    Controls targetsOf (const ParameterCache& parameters, int track) const noexcept;
    void bringUpToDate (Ramps& r, const Controls& c, int64_t chunkStart) noexcept;

    std::array<Ramps, maxTracks> ramps {};
    std::array<bool, maxTracks> audible {};
    int rampLength = 288;
};
} // namespace quarn

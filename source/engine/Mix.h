#pragma once

#include "engine/Buses.h"
#include "engine/TrackMix.h"
#include "engine/effects/Crusher.h"
#include "engine/effects/Delay.h"
#include "engine/effects/Drive.h"
#include "engine/effects/Echo.h"
#include "engine/effects/Hall.h"
#include "engine/effects/LinearRamp.h"
#include "engine/effects/Room.h"
#include "engine/mix/Punch.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quarn
{
struct ParameterCache;
class TrackAccumulators;

// What the mix is told about a chunk.
struct ChunkMixing
{
    int frames = 0;
    int64_t start = 0;              // frames rendered before the chunk
    int trackCount = 0;             // the pattern's `tracks`
    double tempo = 124.0;           // for the echo's sixteenths
    bool somethingSounds = false;   // hits, voices, MIDI or clips in this chunk
    const float* preview = nullptr; // the sound preview, when it plays
};

// The FX rack and master bus: tracks into sends, the six units, returns,
// "Punch", the preview, the master gain, the soft clipper and the peaks.
// Chunks where nothing sounds and no unit rings are skipped.
class Mix
{
public:
    // Sizes the units' lines for the sample rate (the only allocation).
    void prepare (double sampleRate, const ParameterCache& parameters);
    // Clears the units and the peaks.
    void reset() noexcept;

    // Mixes one chunk into left and right (zero on entry); returns whether it
    // did anything (a skipped chunk leaves the output at zero).
    bool mixChunk (const ParameterCache& parameters, const TrackAccumulators& tracks, const ChunkMixing& chunk,
                   float* left, float* right) noexcept;

    // Folds the block's peaks into the meters' decaying values.
    void updatePeaks (float& left, float& right, int frames) noexcept;

    // The master gain as ramped at the last frame (the groove preview scales by it).
    float currentMasterGain() const noexcept { return master.current(); }

private:
    enum Level
    {
        driveBlend,
        roomLevel,
        echoLevel,
        crushBlend,
        delayLevel,
        hallLevel,
        masterGain,
        punchAmount,
        levelCount
    };

    // Without a tempo (before the first block) the echo and the delay are left unset.
    void updateControls (const ParameterCache& parameters, std::optional<double> tempo) noexcept;
    bool anyLevelMoving() const noexcept;
    void runBuses (int frames, bool delayActive, bool echoActive) noexcept;
    void runMaster (const ChunkMixing& chunk, float* left, float* right) noexcept;

    TrackMix trackMix;
    Buses buses;
    ChunkSignal main, roomInput, hallInput;
    std::array<float, ChunkSignal::maxFrames> roomLevels {}, hallLevels {};

    Drive drive;
    Crusher crusher;
    Echo echo;
    Delay delay;
    Room room;
    Hall hall;
    Punch punch;

    std::array<LinearRamp<float>, levelCount> levels;
    LinearRamp<float>& master = levels[masterGain];
    std::array<float, 16> lastControls {};
    double lastTempo = -1.0;
    double sampleRate = 48000.0;
    float blockPeakLeft = 0.0f, blockPeakRight = 0.0f;
};
} // namespace quarn

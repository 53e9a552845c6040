#pragma once

#include "document/Sequence.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quarn
{
struct Sound;
class TrackAccumulators;

// One playing sample of one hit.
struct Voice
{
    const float* sample = nullptr; // null marks a free slot
    int32_t sampleLength = 0;
    double position = 0.0;
    double rate = 1.0;
    double envelope = 1.0;
    double decayFactor = 1.0;
    float gain = 0.0f;
    int32_t hold = 0;
    int32_t track = 0;
    int32_t key = -1;
    bool beyondTracks = false;
    // Frames during which the envelope surely stays above the silence floor;
    // the render loop checks for silence only once this has run out.
    int32_t loudFor = 0;
};

// How one hit should sound, resolved from the track's controls.
struct VoiceStart
{
    int track = 0;
    int pitch = 60;
    int velocity = 100;
    int lengthFrames = 0;
    bool respondsToNoteOff = false;
    bool mayExceedTracks = false;
    double tune = 0.0;     // semitones
    double decay = 50.0;   // 5..100
    double volumeDb = 0.0; // track volume
};

// The fixed pool of drum voices shared by all tracks. When every slot sounds,
// the quietest one is taken over, so a trigger never fails.
class VoicePool
{
public:
    static constexpr int slotCount = 512;
    static constexpr double librarySampleRate = 32000.0;

    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    // Starts a voice of the sound; returns its slot, or -1 when the sound has no sample.
    int trigger (const Sound& sound, const VoiceStart& start) noexcept;

    // Renders frames [first, first + count) of a chunk into the tracks' accumulators.
    // Voices on tracks at or beyond trackCount stop unless a pad started them.
    void render (TrackAccumulators& out, int first, int count, int trackCount) noexcept;

    void releaseKey (int track, int key) noexcept;
    void releaseAll() noexcept;

    // Drops trailing free slots from the range that render walks.
    void lowerHighWaterMark() noexcept;

    int highWaterMark() const noexcept { return highWater; }
    bool anyInUse() const noexcept { return highWater > 0; }
    int voicesInUse() const noexcept;
    const Voice& voice (int slot) const noexcept { return slots[(size_t) slot]; }

    static double rateFor (int pitch, double tune, double sampleRate) noexcept;
    static double decayFactorFor (double decay, double sampleRate) noexcept;
    static float gainFor (int velocity, double volumeDb) noexcept;
    static int layerFor (int velocity, int count) noexcept;

private:
    int chooseSlot() const noexcept;
    void planEnvelope (Voice& v) const noexcept;
    // Renders up to count frames; returns false when the voice ended.
    bool renderVoice (Voice& v, float* dest, int count) const noexcept;
    int chooseBuffer (const Sound& sound, int track, int velocity) noexcept;

    std::array<Voice, slotCount> slots {};
    std::array<uint32_t, maxTracks> roundRobin {};
    int highWater = 0;
    double sampleRate = 48000.0;
    double releaseFactor = 1.0;
};
} // namespace quarn

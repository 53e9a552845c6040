#pragma once

#include "document/Sequence.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace quarn
{
struct AudioRegion;
struct ParameterCache;
class TrackAccumulators;

// Where the pattern is during a block, as audio tracks follow it.
struct ClipTimeline
{
    bool running = false;
    double position = 0.0; // sixteenths at the block's first frame
    double samplesPerStep = 6000.0;
    int start = 0; // the play range, [start, end) in steps
    int end = 0;

    // The pattern step (with its fraction) at a frame of the block, or -1
    // while stopped or before the first step.
    double stepAt (int blockFrame) const noexcept;
};

// Per-track one-shot state of audio tracks, shared with the trigger entry.
struct ClipVoices
{
    std::array<double, maxTracks>& position; // window frames, -1 when idle
    std::array<float, maxTracks>& gain;      // trigger velocity / 127
};

// Audio-track playback: each track whose region has a clip plays it in time
// with the pattern from its start step, plus a one-shot from the start of
// its window after a trigger, stereo into the track's accumulator.
class ClipPlayer
{
public:
    struct Entry
    {
        int track = 0;
        double rate = 1.0; // window frames per output frame
        float level = 1.0f;
        const AudioRegion* region = nullptr; // held by the audio copy for the block
    };

    // Start of a block, after the block's first triggers: the tracks that may
    // sound. A track is left out while the transport is stopped, its one-shot
    // is idle and no MIDI can start it.
    void beginBlock (const Sequence& sequence, const ParameterCache& parameters, double outputRate, bool running,
                     bool midiEmpty, const ClipVoices& voices) noexcept;

    bool hasEntries() const noexcept { return count > 0; }
    int entryCount() const noexcept { return count; }
    const Entry& entry (int index) const noexcept { return entries[(size_t) index]; }

    // Adds frames [first, first + frames) of the current chunk to the tracks'
    // stereo sums; the chunk starts at blockFrame of the block.
    void render (const ClipTimeline& timeline, int blockFrame, int first, int frames, const ClipVoices& voices,
                 TrackAccumulators& out) const noexcept;

    // End of block: the one-shot position the clip panel shows, as a source
    // sample index, or none.
    static void publishDisplay (const Sequence& sequence, const ClipVoices& voices, std::atomic<int32_t>& track,
                                std::atomic<double>& position) noexcept;

private:
    std::array<Entry, maxTracks> entries {};
    int count = 0;
};
} // namespace quarn

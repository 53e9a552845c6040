#pragma once

#include "document/Sequence.h"

#include <cstdint>
#include <optional>

namespace quarn
{
// The stretch of the pattern that loops, [start, end) in pattern steps.
struct PlayRange
{
    int start = 0;
    int end = 0;

    int length() const noexcept { return end - start; }
    // The pattern step an absolute sixteenth plays (i >= 0, non-empty range).
    int positionOf (int64_t i) const noexcept { return start + (int) (i % (int64_t) length()); }
};

PlayRange playRangeOf (const Sequence& sequence) noexcept;

// What the host's play head said, when it gave a PPQ position.
struct HostPosition
{
    bool playing = false;
    double ppq = 0.0;
    std::optional<double> bpm;
};

// What the clock reads at the top of a block.
struct ClockInputs
{
    bool playing = false;
    bool paused = false;
    int32_t stopCount = 0;
    bool clipStopRequested = false;
    double bpm = 124.0;
    std::optional<HostPosition> host; // only when following the host
    double sampleRate = 48000.0;
};

// The clock's decisions for one block.
struct BlockClock
{
    bool running = false;
    bool hostSynced = false;
    double position = 0.0; // P, sixteenths at the block start
    double tempo = 124.0;
    double samplesPerStep = 6000.0;
    PlayRange range;
    bool stopClips = false;      // every clip goes back to "not playing"
    bool positionJumped = false; // every suppressed step is forgotten
};

// What the transport display shows after a block.
struct ClockDisplay
{
    float position = -1.0f;
    int32_t step = -1;
    int32_t block = -1;
};

// The sequencer clock: internal transport, host following, restart rules.
class Clock
{
public:
    static constexpr double minTempo = 10.0, maxTempo = 600.0;

    void prepare (int32_t currentStopCount) noexcept;

    BlockClock begin (const ClockInputs& in, const Sequence& sequence) noexcept;
    ClockDisplay finish (const BlockClock& clock, int frames, bool paused) noexcept;

    double internalPosition = 0.0;
    double lastBlockEnd = -1.0;

private:
    int32_t seenStopCount = 0;
    bool wasPlaying = false;
    bool wasHostSynced = false;
};
} // namespace quarn

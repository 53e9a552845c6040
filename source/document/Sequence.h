#pragma once

#include "document/Step.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace quarn
{
struct AudioRegion;

constexpr int maxTracks = 256;
constexpr int maxBlocks = 64;
constexpr int stepsPerBlock = 16;
constexpr int maxSteps = maxBlocks * stepsPerBlock;
constexpr int maxCycle = 1024;
constexpr int titleBytes = 256;

// The 16 steps of one block for all 256 tracks, indexed [track][step].
using Page = std::array<std::array<Step, stepsPerBlock>, maxTracks>;

// The one read-only page of default steps standing for every unwritten page.
const Page& defaultPage();

// Process-wide source of page revision stamps; a stamp never repeats.
extern std::atomic<uint64_t> pageRevisionCounter;
uint64_t nextPageRevision() noexcept;

// Sound positions given to tracks 1..16 when live recording creates them.
constexpr std::array<int, 16> defaultPadLanes { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 36, 73, 118, 167 };

// The whole pattern. Copies are cheap: step data lives in shared pages that a
// writer clones only when someone else still holds them.
struct Sequence
{
    std::array<std::shared_ptr<AudioRegion>, maxTracks> regions {};
    std::array<int32_t, maxTracks> lanes {};
    std::array<char, titleBytes> title {};
    int32_t count = 1;
    int32_t bar = 0;
    int32_t program = 0;
    int32_t tracks = 6;
    int32_t lastBlockSteps = 16;
    int32_t rangeStart = 0;
    int32_t rangeEnd = 0;
    int32_t swing = 0;
    int32_t midiBank = 0;
    std::array<int32_t, maxTracks> cycle {};
    bool loopBlock = false;
    bool host = true;
    bool midiOnly = false;
    bool padMidi = false;
    std::array<std::shared_ptr<Page>, maxBlocks> pages {};
    std::array<uint64_t, maxBlocks> revisions {};

    Sequence();

    int length() const noexcept { return (count - 1) * stepsPerBlock + lastBlockSteps; }

    // The step that plays at a pattern position, after the track's cycle.
    const Step& stepAt (int track, int position) const noexcept;

    // The page of a block or the default page when it was never written.
    const Page& pageAt (int block) const noexcept;

    // A page this Sequence alone holds, cloned or created as needed, with a
    // fresh revision stamp.
    Page& pageForWrite (int block);

    // Highest MIDI input bank the track count allows.
    int maxMidiBank() const noexcept { return tracks > 0 ? (tracks - 1) / 15 : 0; }
    void clampMidiBank() noexcept;

    void setTitle (const char* utf8) noexcept;
    const char* titleText() const noexcept { return title.data(); }
};
} // namespace quarn

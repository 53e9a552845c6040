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
    // ---- Every field below but the pages travels to the audio copy with each
    // edit (Processor::copyIntoAudioSequence; a test checks each one).

    // The clip of each audio track, null for a sound track; shared and never
    // changed in place, so the audio thread may hold one while it is replaced.
    std::array<std::shared_ptr<AudioRegion>, maxTracks> regions {};
    // The catalogue position (Bank::sounds index) each track plays, 0..sounds-1.
    std::array<int32_t, maxTracks> lanes {};
    // The pattern's name, NUL-terminated UTF-8 (setTitle keeps it in bounds).
    std::array<char, titleBytes> title {};
    // Blocks of 16 steps in the pattern, 1..64.
    int32_t count = 1;
    // The block shown and edited, 0..count-1.
    int32_t bar = 0;
    // The host program the pattern came from, 0..programs-1.
    int32_t program = 0;
    // Tracks in the pattern, 0..256; the arrays hold all 256.
    int32_t tracks = 6;
    // Steps of the last block that play, 1..16 (length() is the total).
    int32_t lastBlockSteps = 16;
    // The timeline selection [rangeStart, rangeEnd) in pattern steps,
    // 0 <= rangeStart <= rangeEnd <= length(); empty when they are equal.
    int32_t rangeStart = 0;
    int32_t rangeEnd = 0;
    // Swing of the odd sixteenths, 0..100 percent.
    int32_t swing = 0;
    // The MIDI input bank: which 15 tracks the channels and drum keys
    // reach, 0..maxMidiBank().
    int32_t midiBank = 0;
    // Each track's own cycle length in steps, 0 (the pattern length) or 1..1024.
    std::array<int32_t, maxTracks> cycle {};
    // Playback loops the selection, or the shown block without one.
    bool loopBlock = false;
    // Follow the host's transport and tempo when it runs.
    bool host = true;
    // The sequencer does not run; only MIDI input plays the sounds.
    bool midiOnly = false;
    // MIDI notes 36..51 on channel 10 strike the 16 pads.
    bool padMidi = false;

    // ---- Step data, copied to the audio copy only for the blocks whose
    // revision stamp moved.

    // The steps of each block; null until the block is first written.
    std::array<std::shared_ptr<Page>, maxBlocks> pages {};
    // A stamp per block that changes whenever its page is written.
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

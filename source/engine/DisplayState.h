#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace quarn
{
// What the audio thread publishes after every block for the editor to poll.
// The engine is the only writer; the processor hands the editor a const
// reference. Every value is a single lock-free word.
struct DisplayState
{
    // Whether the last block followed a running host clock.
    std::atomic<bool> hostSynced { false };
    // The play position in steps of the last block, -1 while stopped.
    std::atomic<float> displayPosition { -1.0f };
    // The tempo of the last block in BPM (the host's while following it).
    std::atomic<float> displayTempo { 124.0f };
    // The playing step and block of the pattern, -1 while stopped.
    std::atomic<int32_t> displayStep { -1 }, displayBlock { -1 };
    // Output meter levels, 0..1 and more, decaying between hits.
    std::atomic<float> peakLeft { 0.0f }, peakRight { 0.0f };
    // The audio track whose clip is auditioned and its position in frames,
    // -1 and -1.0 when no clip sounds on its own.
    std::atomic<int32_t> clipDisplayTrack { -1 };
    std::atomic<double> clipDisplayPosition { -1.0 };
    // Live hits per pad/track 0..15 (MIDI, pads), polled by the pads panel.
    std::array<std::atomic<int32_t>, 16> padHitCounts {};
};
} // namespace quarn

#pragma once

#include <atomic>
#include <cstdint>

namespace quarn
{
// The transport words the processor's transport calls write (play, pause,
// stop, setRecording, requestClipStop) and the audio thread's clock reads at
// the start of every block. The editor sees them through a const reference
// only, so that it cannot bypass the calls' rules.
struct TransportState
{
    std::atomic<bool> playing { false }, paused { false }, recordArmed { false };
    // An auditioned clip is to stop; the engine takes (and clears) it.
    std::atomic<bool> clipStopRequest { false };
    // Counts stop() calls: the clock rewinds when it sees a new count.
    std::atomic<int32_t> stopCount { 0 };
};
} // namespace quarn

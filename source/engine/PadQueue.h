#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

namespace quarn
{
// Pad presses from the editor to the audio thread: one producer (the message
// thread), one consumer (the audio thread), nobody waits. A press that finds
// the queue full is dropped.
class PadQueue
{
public:
    static constexpr int entries = 1025; // the fifo keeps one entry free, so 1,024 presses fit

    // Message thread. Returns false when the queue was full.
    bool push (int pad, int velocity) noexcept;

    // Audio thread: hands every queued press to fn (pad, velocity) in order.
    template <typename Fn>
    void drain (Fn&& fn) noexcept
    {
        const auto scope = fifo.read (fifo.getNumReady());
        for (int i = 0; i < scope.blockSize1; ++i)
            fn (pads[(size_t) (scope.startIndex1 + i)], velocities[(size_t) (scope.startIndex1 + i)]);
        for (int i = 0; i < scope.blockSize2; ++i)
            fn (pads[(size_t) (scope.startIndex2 + i)], velocities[(size_t) (scope.startIndex2 + i)]);
    }

    // Consumer side: drops every queued press (prepare and reset).
    void discard() noexcept { fifo.finishedRead (fifo.getNumReady()); }

    int queued() const noexcept { return fifo.getNumReady(); }

private:
    juce::AbstractFifo fifo { entries };
    std::array<int32_t, entries> pads {};
    std::array<int32_t, entries> velocities {};
};
} // namespace quarn

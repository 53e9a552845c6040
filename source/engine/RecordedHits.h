#pragma once

#include "document/Sequence.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace quarn
{
// Live hits waiting to be written into the pattern. The audio thread stores
// a hit with atomic exchanges and ors; the message thread takes pending bits
// with atomic exchanges against 0, so a hit stored while a merge runs is
// either merged now or stays pending for the next merge. Nobody waits.
class RecordedHits
{
public:
    RecordedHits();

    // Audio thread. One slot per (track, position): a later hit on the same
    // slot replaces the earlier one.
    void store (int track, int position, int velocity, int pitch, int32_t epoch) noexcept;

    // Message thread: hands every pending hit to fn (track, position, slot word) and clears it.
    template <typename Fn>
    void take (Fn&& fn)
    {
        for (int word = 0; word < trackWords; ++word)
        {
            auto tracksBits = trackMask[(size_t) word].exchange (0, std::memory_order_acq_rel);
            while (tracksBits != 0)
            {
                const int track = word * 64 + lowestBit (tracksBits);
                tracksBits &= tracksBits - 1;
                takeTrack (track, fn);
            }
        }
    }

    // Drops everything pending (message thread).
    void discard();

    static int velocityOf (uint64_t slot) noexcept { return (int) (slot & 0x7f); }
    static int pitchOf (uint64_t slot) noexcept { return (int) ((slot >> 8) & 0x7f); }
    static int32_t epochOf (uint64_t slot) noexcept { return (int32_t) (uint32_t) (slot >> 32); }

private:
    static constexpr int positionWords = maxSteps / 64;
    static constexpr int trackWords = maxTracks / 64;

    static int lowestBit (uint64_t bits) noexcept { return __builtin_ctzll (bits); }

    template <typename Fn>
    void takeTrack (int track, Fn& fn)
    {
        for (int word = 0; word < positionWords; ++word)
        {
            auto bits = pending[(size_t) (track * positionWords + word)].exchange (0, std::memory_order_acq_rel);
            while (bits != 0)
            {
                const int position = word * 64 + lowestBit (bits);
                bits &= bits - 1;
                fn (track, position, slots[(size_t) (track * maxSteps + position)].load (std::memory_order_acquire));
            }
        }
    }

    std::unique_ptr<std::atomic<uint64_t>[]> slots;   // maxTracks * maxSteps
    std::unique_ptr<std::atomic<uint64_t>[]> pending; // maxTracks * positionWords
    std::array<std::atomic<uint64_t>, trackWords> trackMask {};
};
} // namespace quarn

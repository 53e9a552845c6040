/*
 * Passes live hits between threads through three levels of atomics: a packed slot, a bit for its
 * position and a bit for its track. store fills them from the bottom up and take empties them from
 * the top down, which is what lets both run at once without a lock.
 */
#include "engine/RecordedHits.h"

namespace quarn
{
RecordedHits::RecordedHits()
    : slots (new std::atomic<uint64_t>[(size_t) (maxTracks * maxSteps)]),
      pending (new std::atomic<uint64_t>[(size_t) (maxTracks * positionWords)])
{
    for (size_t i = 0; i < (size_t) (maxTracks * maxSteps); ++i)
        slots[i].store (0, std::memory_order_relaxed);
    for (size_t i = 0; i < (size_t) (maxTracks * positionWords); ++i)
        pending[i].store (0, std::memory_order_relaxed);
    for (auto& word : trackMask)
        word.store (0, std::memory_order_relaxed);
}

void RecordedHits::store (int track, int position, int velocity, int pitch, int32_t epoch) noexcept
{
    if (track < 0 || track >= maxTracks || position < 0 || position >= maxSteps)
        return;
    // Velocity 100 and pitch 60 pack to 0x3C64 in the low half; the epoch fills the upper 32 bits.
    const uint64_t slot = (uint64_t) (velocity & 0xff) | ((uint64_t) (pitch & 0xff) << 8)
                        | ((uint64_t) (uint32_t) epoch << 32);
    slots[(size_t) (track * maxSteps + position)].exchange (slot, std::memory_order_acq_rel);
    // The slot is written before its pending bit, so a merge that sees the bit reads this hit.
    pending[(size_t) (track * positionWords + position / 64)].fetch_or (uint64_t (1) << (position % 64),
                                                                        std::memory_order_acq_rel);
    // Set last: a take that already cleared this track's bit finds it set again next time.
    trackMask[(size_t) (track / 64)].fetch_or (uint64_t (1) << (track % 64), std::memory_order_acq_rel);
}

void RecordedHits::discard()
{
    take ([] (int, int, uint64_t) {});
}
} // namespace quarn

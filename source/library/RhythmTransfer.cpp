/*
 * Copies steps from one pattern to another by matching instrument families. The target range is
 * settled first, then each track without an audio region asks the picker for a source track and
 * has its steps copied. The picker remembers whose turn it is per family, so the result depends on
 * visiting the target tracks in order.
 */
#include "library/RhythmTransfer.h"

#include "library/Bank.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarn
{
namespace
{
    // Sizes the picker's per-family arrays; a family at or above it counts as unknown and uses the
    // index fallback.
    constexpr int familyCount = 15;

    // A sound's family, or -1 when the position or its family is outside the tables.
    int familyOf (const Bank& bank, int32_t position)
    {
        if (position < 0 || (size_t) position >= bank.sounds.size())
            return -1;
        const int family = bank.sounds[(size_t) position].family;
        return family >= 0 && family < familyCount ? family : -1;
    }

    // Deals out source tracks by family. With source hats on tracks 2 and 5, three target hats get
    // 2, 5 and 2.
    class SourcePicker
    {
    public:
        SourcePicker (const Sequence& source, const Bank& bank)
        {
            // pick() divides by this count, so the source must have at least one track;
            // transferRhythm returns early otherwise.
            trackCount = std::min (source.tracks, maxTracks);
            for (int k = 0; k < trackCount; ++k)
            {
                const int family = familyOf (bank, source.lanes[(size_t) k]);
                if (family >= 0)
                    byFamily[(size_t) family].push_back (k);
            }
        }

        int pick (int targetTrack, int family)
        {
            // The index wraps: target track 6 over 4 source tracks takes track 2.
            if (family < 0 || byFamily[(size_t) family].empty())
                return targetTrack % trackCount;
            const auto& candidates = byFamily[(size_t) family];
            auto& turn = turns[(size_t) family];
            return candidates[(size_t) (turn++ % (int) candidates.size())];
        }

    private:
        std::array<std::vector<int>, familyCount> byFamily;
        std::array<int, familyCount> turns {};
        int trackCount = 1;
    };

    // The source is read from its step 0 whatever the start is, so with start 8 target step 8
    // receives source step 0.
    void copyTrack (Sequence& target, int track, int start, int steps, const Sequence& source, int sourceTrack)
    {
        const int sourceLength = source.length();
        const int sourceCycle = source.cycle[(size_t) sourceTrack];
        const int targetCycle = target.cycle[(size_t) track];
        for (int j = 0; j < steps; ++j)
        {
            int from = j % sourceLength;
            // A source track with its own cycle repeats inside the pattern: with cycle 12, step 13
            // reads step 1.
            if (sourceCycle > 0)
                from %= sourceCycle;
            int to = start + j;
            if (targetCycle > 0)
                to %= targetCycle;
            const auto& step = source.pageAt (from
                                              / stepsPerBlock)[(size_t) sourceTrack][(size_t) (from % stepsPerBlock)];
            // The whole step is replaced, so a silent source step also clears a hit in the target.
            target.pageForWrite (to / stepsPerBlock)[(size_t) track][(size_t) (to % stepsPerBlock)] = step;
        }
    }
} // namespace

void transferRhythm (Sequence& target, const Sequence& source, const Bank& bank)
{
    const int length = target.length();
    const bool selection = target.rangeStart < target.rangeEnd;
    const int start = selection ? std::clamp (target.rangeStart, 0, length) : 0;
    // Clamping from start upwards keeps the range from going negative; a selection wholly past the
    // pattern's end becomes empty and returns below.
    const int end = selection ? std::clamp (target.rangeEnd, start, length) : length;
    const int rangeLength = end - start;
    if (source.tracks <= 0 || rangeLength <= 0)
        return;

    SourcePicker picker (source, bank);
    const int tracks = std::min (target.tracks, maxTracks);
    for (int i = 0; i < tracks; ++i)
    {
        // Skipped before pick() so that an audio track does not use up a turn.
        if (target.regions[(size_t) i] != nullptr)
            continue;
        const int sourceTrack = picker.pick (i, familyOf (bank, target.lanes[(size_t) i]));
        const int cycleLength = target.cycle[(size_t) i];
        // One pass fills a cycle. With cycle 12 and a 16-step range from 0, steps 12 to 15 would
        // wrap and overwrite 0 to 3.
        const int steps = cycleLength > 0 && cycleLength < rangeLength ? cycleLength : rangeLength;
        copyTrack (target, i, start, steps, source, sourceTrack);
    }
}
} // namespace quarn

/*
 * Moves, inserts, removes and copies whole track rows. Regions, lanes, cycles and written pages
 * are parallel arrays, so moveTrackSlot shifts them together; otherwise a track would end up with
 * another's steps or clip. Inserting and removing both work at the end of the used slots and leave
 * the reordering to it. Indices are not checked, and an insert needs a free slot.
 */
#include "editing/TrackSlots.h"

#include <algorithm>

namespace quarn
{
namespace
{
    template <typename Array>
    void moveElement (Array& array, int from, int to)
    {
        const auto first = array.begin();
        // On A B C D, from 1 to 3 gives A C D B; the branch below, from 3 to 1, gives A D B C.
        if (from < to)
            std::rotate (first + from, first + from + 1, first + to + 1);
        else if (to < from)
            std::rotate (first + to, first + from, first + from + 1);
    }
} // namespace

bool isDefaultBlock (const std::array<Step, stepsPerBlock>& steps) noexcept
{
    return std::all_of (steps.begin(), steps.end(), [] (const Step& s) { return s.isEmpty(); });
}

void moveTrackSlot (Sequence& s, int from, int to)
{
    if (from == to)
        return;
    moveElement (s.regions, from, to);
    moveElement (s.lanes, from, to);
    moveElement (s.cycle, from, to);
    // Runs over maxBlocks, not the pattern's length, so steps stored past its end stay with their
    // track.
    for (int b = 0; b < maxBlocks; ++b)
        if (s.pages[(size_t) b] != nullptr)
            moveElement (s.pageForWrite (b), from, to);
}

void insertTrackRow (Sequence& s, int position, const CopiedRow& row)
{
    // Written into the first free slot, then moved into place.
    const int slot = s.tracks;
    s.regions[(size_t) slot] = row.region;
    s.lanes[(size_t) slot] = row.lane;
    s.cycle[(size_t) slot] = row.cycle;
    for (int b = 0; b < maxBlocks; ++b)
    {
        const auto& steps = row.steps[(size_t) b];
        if (s.pages[(size_t) b] == nullptr && isDefaultBlock (steps))
            continue;
        s.pageForWrite (b)[(size_t) slot] = steps;
    }
    s.tracks = slot + 1;
    moveTrackSlot (s, slot, position);
}

void removeTrackRow (Sequence& s, int track)
{
    const int last = s.tracks - 1;
    // The removed row now sits in the last slot, so the resets below touch no remaining track.
    moveTrackSlot (s, track, last);
    s.tracks = last;
    s.regions[(size_t) last] = nullptr;
    s.lanes[(size_t) last] = 0;
    s.cycle[(size_t) last] = 0;
    for (int b = 0; b < maxBlocks; ++b)
        if (s.pages[(size_t) b] != nullptr)
            s.pageForWrite (b)[(size_t) last].fill (Step {});
}

RowSteps copyRowSteps (const Sequence& s, int track, bool unrollCycle)
{
    RowSteps steps;
    for (int b = 0; b < maxBlocks; ++b)
        steps[(size_t) b] = s.pageAt (b)[(size_t) track];

    // Positions within the pattern are replaced by what the cycle plays there: with a cycle of 12,
    // position 14 gets step 2. Steps past the pattern's end keep their stored content.
    if (unrollCycle && s.cycle[(size_t) track] > 0)
        for (int p = 0; p < s.length(); ++p)
            steps[(size_t) (p / stepsPerBlock)][(size_t) (p % stepsPerBlock)] = s.stepAt (track, p);
    return steps;
}

void pasteRowSteps (Sequence& s, int track, const RowSteps& steps)
{
    for (int b = 0; b < maxBlocks; ++b)
    {
        const auto& block = steps[(size_t) b];
        // An existing page is written even for default steps, because the row may hold old steps
        // that the paste must replace.
        if (s.pages[(size_t) b] == nullptr && isDefaultBlock (block))
            continue;
        s.pageForWrite (b)[(size_t) track] = block;
    }
}
} // namespace quarn

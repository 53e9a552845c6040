#pragma once

#include "document/Sequence.h"
#include "editing/MixerParameters.h"

#include <vector>

namespace quarn
{
// One undo or redo point: the whole pattern (its pages shared, not copied)
// and the mixer rows of the tracks the command could disturb.
struct HistoryEntry
{
    Sequence sequence;
    int32_t selectedTrack = 0;
    int32_t firstMixerTrack = 0;
    std::vector<MixerRow> mixer; // tracks firstMixerTrack, firstMixerTrack + 1, ...
};

constexpr int historyLimit = 48;
} // namespace quarn

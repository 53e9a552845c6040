#pragma once

#include "document/Sequence.h"
#include "editing/MixerParameters.h"

#include <memory>

namespace quarn
{
using RowSteps = std::array<std::array<Step, stepsPerBlock>, maxBlocks>;

// One whole track row as the track clipboard holds it (the editor surface
// knows it as Surface::CopiedRow). A lane of -1 marks a steps-only row.
struct CopiedRow
{
    RowSteps steps {};
    std::shared_ptr<AudioRegion> region;
    int32_t lane = -1;
    int32_t cycle = 0;
    MixerRow mixer {};
};

struct RowClipboard
{
    CopiedRow row;
    bool hasContent = false;
};

// The one track clipboard of the process: every editor of every instance
// shares it, so a track copied in one instance pastes into another, clip
// included. Message thread only.
RowClipboard& rowClipboard();
} // namespace quarn

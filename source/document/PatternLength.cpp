/*
 * Splits a step total into whole blocks and a last block of 1..16 steps.
 */
#include "document/PatternLength.h"

#include <algorithm>

namespace quarn
{
void setPatternLength (Sequence& sequence, int steps) noexcept
{
    const int length = std::clamp (steps, 1, maxSteps);
    // 33 steps give 3 blocks with 1 step in the last; 32 give 2 with 16.
    sequence.count = (length + stepsPerBlock - 1) / stepsPerBlock;
    sequence.lastBlockSteps = (length - 1) % stepsPerBlock + 1;
    sequence.bar = std::clamp (sequence.bar, 0, sequence.count - 1);
    sequence.rangeEnd = std::clamp (sequence.rangeEnd, 0, length);
    sequence.rangeStart = std::clamp (sequence.rangeStart, 0, sequence.rangeEnd);
}
} // namespace quarn

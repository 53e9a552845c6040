#include "engine/PadQueue.h"

namespace quarn
{
bool PadQueue::push (int pad, int velocity) noexcept
{
    const auto scope = fifo.write (1);
    if (scope.blockSize1 + scope.blockSize2 == 0)
        return false;
    const int index = scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2;
    pads[(size_t) index] = pad;
    velocities[(size_t) index] = velocity;
    return true; // the scope publishes the entry as it closes
}
} // namespace quarn

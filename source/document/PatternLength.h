#pragma once

#include "document/Sequence.h"

namespace quarn
{
// Sets the pattern to a number of steps (clamped to 1..1024), keeping the
// editing block and the selection inside it. Step data is not touched.
void setPatternLength (Sequence& sequence, int steps) noexcept;
} // namespace quarn

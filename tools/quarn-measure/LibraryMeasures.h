#pragma once

#include <ostream>

namespace quarn::measure
{
// Family plausibility, cut tails and exact duplicates of every sound.
int reportLibrary (std::ostream& out);

// The correlation scan over all pairs, prefiltered by duration and spectrum.
int reportDuplicates (std::ostream& out);
} // namespace quarn::measure

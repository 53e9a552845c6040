#include "engine/effects/Echo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn
{
void Echo::setControls (float echoTime, double tempo, float feedback) noexcept
{
    // A tempo of 0 or one that is not a number (a host's) gives the longest delay
    // rather than a read outside the lines.
    const double seconds = tempo > 0.0 ? echoTime * 15.0 / tempo : std::numeric_limits<double>::max();
    const double longest = lines.longestDelay();
    const double frames = std::isnan (seconds) ? longest : std::clamp (seconds * lines.sampleRate(), 1.0, longest);
    lines.setControls (frames, feedback);
}
} // namespace quarn

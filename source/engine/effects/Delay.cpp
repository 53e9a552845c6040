#include "engine/effects/Delay.h"

#include <algorithm>

namespace quarn
{
void Delay::setControls (float delayMs, float feedback) noexcept
{
    // The control stops at 1.6 s; the limit only keeps the taps inside the lines.
    const double frames = std::clamp (delayMs * lines.sampleRate() / 1000.0, 1.0, lines.longestDelay());
    lines.setControls (frames, feedback);
}
} // namespace quarn

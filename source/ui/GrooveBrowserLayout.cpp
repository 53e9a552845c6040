/*
 * Computes the progress width and the step cells of the details card in whole pixels.
 */
#include "ui/GrooveBrowserLayout.h"

#include <algorithm>
#include <cmath>

namespace quarn::grooveLayout
{
int progressFor (float positionSteps, int length) noexcept
{
    if (length <= 0 || ! std::isfinite (positionSteps))
        return 0;
    // Step 8 of 16 gives 125.5, rounded to 126; a position of -1 is clamped to 0.
    const auto progress = (int) std::lround (positionSteps * (float) progressSteps / (float) length);
    return std::clamp (progress, 0, progressSteps);
}

int detailRowHeight (int trackCount) noexcept
{
    // 16 tracks get 20 pixels each; 8 would get 41 and are held to 39.
    return std::min (335 / std::max (trackCount, 1), 39);
}

juce::Rectangle<int> detailCell (int step, int steps, int rowY, int rowHeight) noexcept
{
    const int m = std::max (steps, 1);
    // Multiplying before dividing keeps rounding errors from adding up across the strip.
    return { 886 + step * progressSteps / m, rowY + 3, std::max (progressSteps / m - 1, 1), rowHeight - 6 };
}

juce::Rectangle<float> detailHitBar (juce::Rectangle<int> cell, int velocity) noexcept
{
    const auto height = ((float) velocity * 0.87f / 127.0f + 0.13f) * (float) cell.getHeight();
    const auto area = cell.toFloat();
    return area.withTop (area.getBottom() - height);
}
} // namespace quarn::grooveLayout

/*
 * Computes the editor's first window size and the scale and offset that fit the Surface into a
 * window.
 */
#include "ui/EditorSizing.h"

#include "ui/SurfaceLayout.h"

#include <algorithm>
#include <cmath>

namespace quarn::ui
{
juce::Point<int> initialEditorSize (std::optional<juce::Rectangle<int>> area)
{
    if (! area.has_value())
        return { 1620, 800 };
    // A 1366 x 768 user area gives 1326 x 672.
    return { std::clamp (area->getWidth() - 40, editorMinWidth, 1620),
             std::clamp (area->getHeight() - 96, editorMinHeight, 800) };
}

SurfacePlacement placeSurface (int width, int height)
{
    SurfacePlacement p;
    p.scale = std::min ((float) height / (float) surfaceHeight, (float) width / (float) surfaceBaseWidth);
    // A zero width or height returns `valid` false, before the division below.
    if (! (p.scale > 0.0f))
        return p;
    p.valid = true;
    p.bounds = { 0, 0, juce::roundToInt ((float) width / p.scale), surfaceHeight };
    // Spare height, left when the width is tighter, is halved above and below.
    const float offset = ((float) height - p.scale * (float) surfaceHeight) / 2.0f;
    p.transform = juce::AffineTransform::scale (p.scale).translated (0.0f, offset);
    return p;
}
} // namespace quarn::ui

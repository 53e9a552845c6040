#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace quarn::ui
{
// Limits of the editor window, by the host or the corner resizer.
constexpr int editorMinWidth = 1024, editorMinHeight = 640;
constexpr int editorMaxWidth = 1920, editorMaxHeight = 1200;

// The window's first size from the main display's user area (1620 x 800
// when there is no display).
juce::Point<int> initialEditorSize (std::optional<juce::Rectangle<int>> mainDisplayArea);

// How the fixed-height Surface fills a window: scaled to the window's height
// or width (whichever is tighter), as wide as the window, centred vertically.
struct SurfacePlacement
{
    bool valid = false;
    float scale = 1.0f;
    juce::Rectangle<int> bounds; // the Surface's own bounds before the transform
    juce::AffineTransform transform;
};

SurfacePlacement placeSurface (int windowWidth, int windowHeight);
} // namespace quarn::ui

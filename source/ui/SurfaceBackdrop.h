#pragma once

#include "ui/SurfaceLayout.h"

#include <juce_graphics/juce_graphics.h>

namespace quarn::ui
{
// The still parts of the Surface (background, cards, fixed captions) as one
// picture, made again only when the width or the display scale changes. A
// repaint then copies pixels instead of filling the large rounded cards,
// their shadows and gradients again.
class SurfaceBackdrop
{
public:
    void draw (juce::Graphics& g, const SurfaceLayout& layout, int width);

private:
    juce::Image picture;
    int pictureWidth = 0;
    float pictureScale = 0.0f;
};
} // namespace quarn::ui

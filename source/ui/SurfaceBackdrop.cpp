#include "ui/SurfaceBackdrop.h"

#include "ui/SurfacePainting.h"

#include <cmath>

namespace quarn::ui
{
void SurfaceBackdrop::draw (juce::Graphics& g, const SurfaceLayout& layout, int width)
{
    // Made at the pixel density it is shown at, so it is copied, not resampled.
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    if (picture.isNull() || width != pictureWidth || scale != pictureScale)
    {
        picture = juce::Image (juce::Image::RGB, std::max (1, (int) std::ceil ((float) width * scale)),
                               (int) std::ceil ((float) surfaceHeight * scale), false);
        juce::Graphics pg (picture);
        pg.addTransform (juce::AffineTransform::scale (scale));
        paintStill (pg, layout);
        pictureWidth = width;
        pictureScale = scale;
    }
    g.drawImageTransformed (picture, juce::AffineTransform::scale (1.0f / scale));
}
} // namespace quarn::ui

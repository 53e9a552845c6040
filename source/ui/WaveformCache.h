#pragma once

#include "clips/ClipMedia.h"
#include "ui/ClipGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <utility>
#include <vector>

namespace quarn
{
// The smallest and largest sample of one channel under each of `columns`
// pixel columns across the span (every column covers at least one sample).
std::vector<std::pair<float, float>> columnPeaks (const ClipMedia& media, int channel, clipView::SampleSpan span,
                                                  int columns);

// The waveform drawn once per media, span and size: one lane per channel
// with its centre line and a min/max line per pixel column. Painting a
// handle drag or the play marker reuses the picture.
class WaveformCache
{
public:
    const juce::Image& picture (const std::shared_ptr<const ClipMedia>& media, clipView::SampleSpan span, int width,
                                int height);
    void clear();
    // True once a picture was drawn for exactly these (tests watch redraws).
    bool holds (const std::shared_ptr<const ClipMedia>& media, clipView::SampleSpan span, int width) const noexcept;
    int redraws() const noexcept { return drawCount; }

private:
    void draw (const ClipMedia& media, clipView::SampleSpan span, int width, int height);

    juce::Image image;
    std::weak_ptr<const ClipMedia> drawnMedia;
    const ClipMedia* drawnFor = nullptr;
    clipView::SampleSpan drawnSpan;
    int drawCount = 0;
};
} // namespace quarn

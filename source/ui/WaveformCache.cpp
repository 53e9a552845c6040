/*
 * Turns a stretch of a clip into a waveform image and keeps that image until the media, span or
 * size asked for changes. picture is the way in: it asks holds whether the image still fits and
 * otherwise calls draw, which gets its column heights from columnPeaks. The cache watches the
 * media through a weak reference and so does not keep a clip alive. The returned reference is to
 * the member image, which a later picture or clear replaces.
 */
#include "ui/WaveformCache.h"

#include "ui/ClipPanelStyle.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
std::vector<std::pair<float, float>> columnPeaks (const ClipMedia& media, int channel, clipView::SampleSpan span,
                                                  int columns)
{
    std::vector<std::pair<float, float>> peaks;
    peaks.reserve ((size_t) std::max (columns, 0));
    const double perColumn = (double) span.length() / std::max (columns, 1);
    for (int i = 0; i < columns; ++i)
    {
        const int from = span.start + (int) std::floor (i * perColumn);
        // Neighbouring columns meet without gaps: 10 samples over 4 columns give 0-2, 2-5, 5-7 and
        // 7-10, ends excluded. With more columns than samples the max repeats a sample instead of
        // leaving an empty range.
        const int to = std::max (from + 1, span.start + (int) std::floor ((i + 1) * perColumn));
        peaks.push_back (media.peakRange (channel, from, to));
    }
    return peaks;
}

const juce::Image& WaveformCache::picture (const std::shared_ptr<const ClipMedia>& media, clipView::SampleSpan span,
                                           int width, int height)
{
    if (media == nullptr)
    {
        clear();
        return image;
    }
    // holds does not look at the height, so it is compared here.
    if (! holds (media, span, width) || image.getHeight() != height)
    {
        drawnMedia = media;
        drawnFor = media.get();
        drawnSpan = span;
        draw (*media, span, std::max (width, 1), std::max (height, 1));
    }
    return image;
}

void WaveformCache::clear()
{
    image = {};
    drawnMedia.reset();
    drawnFor = nullptr;
}

bool WaveformCache::holds (const std::shared_ptr<const ClipMedia>& media, clipView::SampleSpan span,
                           int width) const noexcept
{
    // The weak reference tells a new clip from one that reuses a freed address.
    return image.isValid() && ! drawnMedia.expired() && drawnFor == media.get() && drawnSpan == span
        && image.getWidth() == width;
}

void WaveformCache::draw (const ClipMedia& media, clipView::SampleSpan span, int width, int height)
{
    ++drawCount;
    image = juce::Image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    const int channels = std::clamp (media.channels(), 1, 2);
    // The lanes share the height less 22 pixels above and 8 below. A height of 130 with two
    // channels gives lanes of 50 with centres at 47 and 97.
    const float lane = (float) (height - 30) / (float) channels;
    for (int c = 0; c < channels; ++c)
    {
        const float centre = 22.0f + ((float) c + 0.5f) * lane;
        g.setColour (ui::gridLine);
        g.drawHorizontalLine ((int) centre, 0.0f, (float) width);
        g.setColour (c == 0 ? ui::accentOrange : ui::secondChannel);
        const auto peaks = columnPeaks (media, c, span, width);
        for (int x = 0; x < width; ++x)
        {
            const auto [lo, hi] = peaks[(size_t) x];
            const float top = centre - std::clamp (hi, -1.0f, 1.0f) * 0.44f * lane;
            const float bottom = centre - std::clamp (lo, -1.0f, 1.0f) * 0.44f * lane + 0.8f;
            g.fillRect ((float) x, top, 1.0f, std::max (bottom - top, 0.8f));
        }
    }
}
} // namespace quarn

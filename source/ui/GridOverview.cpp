/*
 * Draws a small picture of the whole sequence, one coloured band per track, with the visible
 * window and the playhead over it. The notes and clips are kept in a cached image, which update
 * rebuilds when its inputs change. draw only reads that image and adds the moving parts, so a
 * playhead step costs no rebuild; update has to run first for the notes to show.
 */
#include "ui/GridOverview.h"

#include "clips/AudioRegion.h"
#include "ui/GridStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarn::grid
{
juce::Rectangle<int> Overview::bounds (const View& v) noexcept
{
    return { stepLeft, overviewTop, v.stepAreaWidth(), overviewHeight };
}

bool Overview::update (const Sequence& s, const View& v, int version, const ClipRate& clipRate)
{
    const int width = v.stepAreaWidth();
    const int span = overviewSpan (v);
    // Neither the sequence nor the clip rates are compared, so `version` has to change whenever
    // one of them does, or the old picture stays.
    if (width == lastWidth && version == lastVersion && span == lastSpan && miniature.isValid())
        return false;
    lastWidth = width;
    lastVersion = version;
    lastSpan = span;
    rebuild (s, v, clipRate);
    return true;
}

namespace
{
    // Sets a run of pixels of one band, clipped to the image.
    void fillRun (juce::Image::BitmapData& pixels, int x, int count, int top, int height, juce::PixelARGB colour)
    {
        // A run wholly outside the image ends with x0 >= x1 and writes nothing.
        const int x0 = std::max (0, x);
        const int x1 = std::min (pixels.width, x + count);
        for (int y = top; y < std::min (top + height, pixels.height); ++y)
        {
            auto* row = reinterpret_cast<juce::PixelARGB*> (pixels.getLinePointer (y));
            for (int i = x0; i < x1; ++i)
                row[i] = colour;
        }
    }
} // namespace

void Overview::rebuild (const Sequence& s, const View& v, const ClipRate& clipRate)
{
    const int width = std::max (1, lastWidth);
    // The image is reused while its width holds, and must then be cleared because only hits and
    // clips are written below.
    if (! miniature.isValid() || miniature.getWidth() != width)
        miniature = juce::Image (juce::Image::ARGB, width, overviewHeight, true);
    else
        miniature.clear (miniature.getBounds());

    const int length = s.length();
    const double span = (double) std::max (1, lastSpan);
    const double perStep = width / span;
    // At 640 px for 64 steps a step takes 10 px and its hit 8. When steps are narrower than a
    // pixel, hits stay 1 px wide and neighbours can share a column.
    const int hitWidth = std::max (1, (int) (0.84 * perStep));
    const int bandHeight = overviewBandHeight (s.tracks);

    juce::Image::BitmapData pixels (miniature, juce::Image::BitmapData::writeOnly);
    std::array<juce::PixelARGB, 8> palette;
    for (size_t i = 0; i < palette.size(); ++i)
    {
        palette[i] = colours::trackPalette[i].getPixelARGB();
        palette[i].premultiply();
    }
    auto colourOf = [&palette] (int track) { return palette[(size_t) (track % 8)]; };
    std::array<int, maxTracks> bandTops {};
    for (int o = 0; o < s.tracks; ++o)
        bandTops[(size_t) o] = overviewBandTop (o, s.tracks);
    std::array<int, maxSteps> columns {};
    for (int j = 0; j < length; ++j)
        columns[(size_t) j] = (int) (perStep * j);
    auto mark = [&] (int track, int position) {
        fillRun (pixels, columns[(size_t) position], hitWidth, bandTops[(size_t) track], bandHeight, colourOf (track));
    };

    // Plain step tracks block by block, page rows in memory order.
    for (int b = 0; b < s.count; ++b)
    {
        const auto& page = s.pageAt (b);
        // The last block may be cut short by the sequence length.
        const int steps = std::min (stepsPerBlock, length - b * stepsPerBlock);
        for (int o = 0; o < s.tracks; ++o)
            if (s.regions[(size_t) o] == nullptr && s.cycle[(size_t) o] <= 0)
                for (int k = 0; k < steps; ++k)
                    if (page[(size_t) o][(size_t) k].on)
                        mark (o, b * stepsPerBlock + k);
    }

    // The tracks skipped above: clips become one solid bar, and tracks with a cycle of their own
    // are resolved through stepAt for each step of the sequence.
    for (int o = 0; o < s.tracks; ++o)
    {
        if (const auto* region = s.regions[(size_t) o].get())
        {
            // A clip without media leaves its band empty.
            if (region->media == nullptr)
                continue;
            const double a = clipRate (o);
            // A looping clip runs to the end of the sequence. Otherwise its length divided by the
            // rate gives steps, rounded up: a clip at step 4 with length 1000 and rate 300 takes 4
            // steps and ends at 8.
            const double end = region->loop ? length : region->at + std::ceil ((region->end - region->first) / a);
            const int x0 = (int) (perStep * region->at);
            const int x1 = (int) (perStep * std::min<double> (end, span));
            fillRun (pixels, x0, x1 - x0, overviewBandTop (o, s.tracks), bandHeight, colourOf (o));
        }
        else if (s.cycle[(size_t) o] > 0)
        {
            for (int j = 0; j < length; ++j)
                if (s.stepAt (o, j).on)
                    mark (o, j);
        }
    }
}

void Overview::draw (juce::Graphics& g, const View& v, float playhead) const
{
    const auto area = bounds (v);
    g.setColour (colours::backgroundDeep);
    g.fillRect (area);
    g.setColour (colours::gridLine);
    g.drawRect (area, 1);
    if (miniature.isValid())
        g.drawImage (miniature, area.toFloat());

    const float perStep = (float) v.stepAreaWidth() / (float) overviewSpan (v);
    // The frame is at least 2 px wide, so it can still be seen over a very long sequence.
    const auto window = overviewWindow (v);
    const juce::Rectangle<float> frame (window.x0, (float) overviewTop + 1.0f,
                                        std::max ((float) v.visibleSteps * perStep, 2.0f), 31.0f);
    g.setColour (colours::textBright.withAlpha (0.11f));
    g.fillRect (frame);
    g.setColour (colours::textBright.withAlpha (0.8f));
    g.drawRect (frame, 1.0f);

    // A negative playhead means that no line is drawn.
    if (playhead >= 0.0f)
    {
        const float x = (float) stepLeft + playhead * perStep;
        g.setColour (colours::textBright);
        g.drawLine (x, (float) overviewTop, x, (float) (overviewTop + overviewHeight));
    }
}
} // namespace quarn::grid

/*
 * Paints one row of the grid: background, header, then a step lane or an audio lane depending on
 * whether the track has a region. PaintContext carries the view, the clip and the visible column
 * range, and work outside the clip is skipped so that a thin playhead repaint stays cheap. Step
 * lanes have two forms, plain bars for narrow cells and rounded cells for wider ones. The rounded
 * cells share the member path shape, which has to be cleared before each use.
 */
#include "ui/StepGridPaintContext.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "ui/GridStyle.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    using namespace grid;

    // Below 6 px a cell is a plain bar; above 10 px it also shows its repeats and chance.
    constexpr float narrowCell = 6.0f;
    constexpr float detailedCell = 10.0f;

    juce::Rectangle<int> rowArea (const View& v, int top)
    {
        return { 0, top, v.gridRight, rowHeight };
    }
} // namespace

void StepGrid::paintRow (juce::Graphics& g, const PaintContext& c, int slot)
{
    const int track = c.view.firstRow + slot;
    if (track >= c.view.tracks)
        return;
    const int top = rowsTop + rowHeight * slot;
    if (! rowArea (c.view, top).intersects (c.clip))
        return;

    const auto colour = rowColour (track, c.audible[(size_t) track]);
    auto background = track % 2 == 1 ? colours::rowOdd : colours::rowEven;
    if (track == selection.track)
        background = background.interpolatedWith (colour, 0.145f);
    g.setColour (background);
    // 39 of the row's 41 px, which leaves a 1 px line above and below.
    g.fillRect (1, top + 1, c.view.gridRight - 1, 39);

    if (c.headerInClip)
        paintRowHeader (g, c, track, top, colour);
    // A repaint confined to the header column stops here.
    if (c.clip.getRight() <= stepLeft)
        return;
    if (sequence.regions[(size_t) track] != nullptr)
        paintAudioLane (g, c, track, top, colour);
    else
        paintStepLane (g, c, track, top, colour, background);
}

void StepGrid::paintRowHeader (juce::Graphics& g, const PaintContext& c, int track, int top, juce::Colour colour)
{
    const auto& f = fonts();
    const bool selected = track == selection.track;
    g.setColour (colour);
    g.fillRoundedRectangle (1.0f, (float) top + 4.0f, selected ? 4.0f : 2.0f, 32.0f, 1.0f);
    g.setFont (f.number);
    g.drawText (rowNumber (track), 9, top + 1, 31, 17, juce::Justification::centredLeft, false);
    // A cycle of 0 means the track has none of its own, so no text is drawn.
    if (const int cycle = sequence.cycle[(size_t) track]; cycle != 0)
    {
        g.setColour (colours::textDim);
        g.setFont (f.tiny);
        g.drawText (cycleText (cycle), 35, top, 32, 17, juce::Justification::centredLeft, false);
    }
    g.setColour (c.audible[(size_t) track] ? colours::textBright : colours::textDim);
    g.setFont (f.caption);
    g.drawText (names.nameOf (sequence, processor.getBank(), track, seenVersion), 9, top + 16, 112, 23,
                juce::Justification::centredLeft, false);
}

void StepGrid::paintStepLane (juce::Graphics& g, const PaintContext& c, int track, int top, juce::Colour colour,
                              juce::Colour background)
{
    const auto& v = c.view;
    const float w = c.stepWidth;
    const int cycle = sequence.cycle[(size_t) track];
    const float y = (float) top;

    if (w < narrowCell)
    {
        // Thousands of cells: one colour at a time, each bar a plain rectangle
        // (the renderer's fastest fill).
        g.setColour (colours::gridLine);
        for (int s = c.firstColumn; s < c.endColumn; ++s)
            if ((v.firstStep + s) % stepsPerBlock == 0)
                g.fillRect (juce::Rectangle<float> (v.xOfStep (v.firstStep + s), y + 2.0f, 1.0f, 36.0f));
        g.setColour (colour);
        // The minimum width keeps bars visible at far zoom: at w = 0.5 the bar is 0.75 px rather
        // than 0.43.
        const float barWidth = std::max (0.85f * w, 0.75f);
        for (int s = c.firstColumn; s < c.endColumn; ++s)
        {
            const int absolute = v.firstStep + s;
            const auto& step = sequence.stepAt (track, absolute);
            if (! step.on)
                continue;
            // Velocity 127 gives 32 px and 64 about 16; bars stand on y + 37.
            const float k = step.vel * 32.0f / 127.0f;
            g.fillRect (juce::Rectangle<float> (v.xOfStep (absolute), y + 37.0f - k, barWidth, k));
        }
        if (track == selection.track && selection.step >= v.firstStep + c.firstColumn
            && selection.step < v.firstStep + c.endColumn)
        {
            // Drawn after the bars, and at least 1 px wide, so the selection can be found at any
            // zoom.
            g.setColour (colours::textBright);
            g.fillRect (juce::Rectangle<float> (v.xOfStep (selection.step), y + 3.0f, std::max (w, 1.0f), 2.0f));
        }
        return;
    }

    const auto repeatColour = colour.interpolatedWith (background, 0.48f);
    for (int s = c.firstColumn; s < c.endColumn; ++s)
    {
        const int absolute = v.firstStep + s;
        // With a cycle of 12, step 14 is cell 2; the two differ, so it is painted as a repeat.
        // Without a cycle they are equal.
        const int cell = cycle > 0 ? absolute % cycle : absolute;
        const float x = v.xOfStep (absolute);
        if (absolute % 4 == 0)
        {
            g.setColour (colours::gridLine);
            g.fillRect (juce::Rectangle<float> (x, y + 3.0f, 1.0f, 34.0f));
        }
        // A repeat of a shorter cycle shows in the dimmer colour.
        paintWideCell (g, c, sequence.stepAt (track, absolute), x, top, cell != absolute ? repeatColour : colour,
                       track == selection.track && absolute == selection.step, absolute);
    }
}

void StepGrid::paintWideCell (juce::Graphics& g, const PaintContext& c, const Step& step, float x, int top,
                              juce::Colour base, bool selected, int absolute)
{
    const float w = c.stepWidth;
    const float y = (float) top;
    // Every fill builds an edge table as tall as the clip: a playhead strip
    // runs down the whole grid, so each cell narrows it to itself first.
    juce::Graphics::ScopedSaveState cellClip (g);
    // The extra pixel on each side leaves room for the selection outline, which reaches slightly
    // left of x.
    g.reduceClipRegion (juce::Rectangle<float> (x - 1.0f, y + 3.0f, w + 2.0f, 34.0f).getSmallestIntegerContainer());
    g.setColour ((absolute / 4) % 2 == 1 ? colours::cellOddBeat : colours::cellEvenBeat);
    // Graphics' own rounded shapes build a new path each time; the cells reuse one.
    shape.clear();
    shape.addRoundedRectangle (x + 1.0f, y + 6.0f, w - 2.0f, 28.0f, 2.5f);
    g.fillPath (shape);

    if (step.on)
    {
        // The 4 px base keeps quiet steps visible: velocity 1 gives about 4 px, and 127 gives 28,
        // the full height of the cell.
        const float k = step.vel * 24.0f / 127.0f + 4.0f;
        const juce::Rectangle<float> bar (x + 1.0f, y + 34.0f - k, w - 2.0f, k);
        g.setGradientFill (
            juce::ColourGradient::vertical (base.brighter (0.16f), bar.getY(), base.darker (0.48f), bar.getBottom()));
        shape.clear();
        // The radius stays under half the bar's width: at w = 6 it is 1.92 instead of 2.5.
        shape.addRoundedRectangle (bar, std::min (2.5f, 0.48f * (w - 2.0f)));
        g.fillPath (shape);
        g.setColour (colours::textBright.withAlpha (0.48f));
        g.fillRect (juce::Rectangle<float> (x + 2.0f, bar.getY() + 1.0f, w - 4.0f, 1.0f));

        if (w > detailedCell)
        {
            g.setColour (colours::backgroundDeep.withAlpha (0.7f));
            // Starts at 1 to draw the dividers between repeats: a repeat of 4 gives three lines, a
            // repeat of 1 none.
            for (int i = 1; i < step.repeat; ++i)
            {
                const float xi = bar.getX() + bar.getWidth() * (float) i / (float) step.repeat;
                g.fillRect (juce::Rectangle<float> (xi - 0.5f, bar.getY(), 1.0f, bar.getHeight()));
            }
            if (step.chance < 100)
            {
                shape.clear();
                shape.addEllipse (x + w / 2.0f - 1.6f, y + 30.0f, 3.2f, 3.2f);
                g.fillPath (shape);
            }
        }
    }
    // Comes last so that the bar does not cover the outline.
    if (selected)
    {
        g.setColour (colours::textBright);
        g.drawRoundedRectangle (x + 0.4f, y + 5.4f, w - 0.8f, 29.2f, 3.0f, 1.4f);
    }
}

void StepGrid::paintAudioLane (juce::Graphics& g, const PaintContext& c, int track, int top, juce::Colour colour)
{
    const auto& region = *sequence.regions[(size_t) track];
    const float y = (float) top;
    if (region.media == nullptr)
    {
        g.setColour (colours::textDim);
        g.setFont (fonts().plain);
        g.drawText ("Load an audio clip", 309, top + 4, 292, 33, juce::Justification::centredLeft, false);
        return;
    }
    const auto& v = c.view;
    const float w = c.stepWidth;
    const double a = clipSamplesPerStep (track);
    // clipEndStep does not limit a clip that runs past the pattern, so the end is capped here.
    const double clipEnd = std::min (clipEndStep (region, a, v.length), (double) v.length);
    const float x0 = std::max ((float) stepLeft, v.xOfStep (region.at));
    const float x1 = std::min ((float) v.gridRight, std::ceil (v.xOfStep (clipEnd)));
    // True for a clip scrolled out of view on either side.
    if (x1 <= x0)
        return;
    g.setColour (colours::audioLane);
    g.fillRoundedRectangle (x0, y + 5.0f, x1 - x0, 31.0f, 3.0f);

    const auto& media = *region.media;
    const int window = region.end - region.first;
    // Source samples under one pixel: 6000 per step at 15 px per step gives 400.
    const double span = a / w;
    // Limiting the columns to the clip means a playhead strip looks up peaks for just the few it
    // covers.
    const int from = std::max ((int) std::floor (x0), c.clip.getX());
    const int to = std::min ((int) std::ceil (x1), c.clip.getRight());
    g.setColour (colour);
    for (int j = from; j < to; ++j)
    {
        // The column's distance into the clip, in source samples: at 15 px and 6000 samples per
        // step, 30 px past the clip's start is 2 steps, or 12000. In a looping window of 8000 that
        // wraps to 4000.
        double p = ((j - stepLeft) / (double) w + v.firstStep - region.at) * a;
        if (region.loop && window > 0)
            p = std::fmod (p, (double) window);
        // Rounding x0 down can put the first column just before the clip's start, which would give
        // a negative offset.
        p = std::max (0.0, p);
        // In reverse the offset counts back from the end. The span is taken off as well, because
        // s0 must be the lower end of the range read.
        const double startSample = region.reverse ? region.end - p - span : region.first + p;
        const int s0 = (int) startSample;
        // At high zoom a pixel may span less than one sample, so at least one is read.
        const int s1 = std::max (s0 + 1, (int) (startSample + span));
        auto peak = media.peakRange (0, s0, s1);
        if (media.channels() > 1)
        {
            const auto other = media.peakRange (1, s0, s1);
            // Takes the outer limits of the first two channels, so a peak in either one shows.
            peak = { std::min (peak.first, other.first), std::max (peak.second, other.second) };
        }
        // Peaks are limited to -1..1, which keeps the wave within 14 px of the centre line. The
        // extra 0.8 px below leaves a thin line where the clip is silent.
        const float yTop = y + 20.5f - std::min (peak.second, 1.0f) * 14.0f;
        const float yBottom = y + 20.5f - std::max (peak.first, -1.0f) * 14.0f + 0.8f;
        g.fillRect (juce::Rectangle<float> ((float) j, yTop, 1.0f, std::max (0.0f, yBottom - yTop)));
    }
}
} // namespace quarn

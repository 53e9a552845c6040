/*
 * Draws the step grid in layers, limited to the area JUCE asks to repaint. paint gathers the view,
 * the clip, the audible tracks and the range of columns into one PaintContext, then draws
 * captions, ruler, rows, playhead, overview strip and status text in that order, so later layers
 * lie on top. The label tables are function-local statics, built on first use and then only
 * indexed. Ruler and playhead share the path member shape, which each clears before use.
 */
#include "ui/StepGridPaintContext.h"

#include "core/Processor.h"
#include "ui/GridStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarn
{
namespace grid
{
    // Each block takes five entries: its bare number, then its four beats. Block index 1 with beat
    // index 2 reads entry 1 * 5 + 1 + 2 = 8, which is "2.3". The order of filling and this index
    // must change together.
    const juce::String& rulerLabel (int step, bool withBeat)
    {
        static const auto labels = [] {
            std::vector<juce::String> texts;
            for (int block = 0; block < maxBlocks; ++block)
            {
                texts.push_back (juce::String (block + 1));
                for (int beat = 0; beat < 4; ++beat)
                    texts.push_back (juce::String (block + 1) + "." + juce::String (beat + 1));
            }
            return texts;
        }();
        const int block = std::clamp (step / stepsPerBlock, 0, maxBlocks - 1);
        const int beat = (step % stepsPerBlock) / 4;
        return labels[(size_t) (block * 5 + (withBeat ? 1 + beat : 0))];
    }

    const juce::String& rowNumber (int track)
    {
        static const auto numbers = [] {
            std::vector<juce::String> texts;
            for (int t = 0; t < maxTracks; ++t)
                texts.push_back (juce::String (t + 1).paddedLeft ('0', 2));
            return texts;
        }();
        return numbers[(size_t) std::clamp (track, 0, maxTracks - 1)];
    }

    // The table has maxCycle + 1 entries, since 0 and maxCycle both count; values outside are
    // clamped to the nearest.
    const juce::String& cycleText (int cycle)
    {
        static const auto texts = [] {
            std::vector<juce::String> t;
            for (int c = 0; c <= maxCycle; ++c)
                t.push_back (juce::String (c) + " st");
            return t;
        }();
        return texts[(size_t) std::clamp (cycle, 0, maxCycle)];
    }

    const Fonts& fonts()
    {
        static const Fonts shared;
        return shared;
    }
} // namespace grid

namespace
{
    using namespace grid;

    constexpr int statusX = 7, statusY = 415, statusW = 235, statusH = 22;
} // namespace

void StepGrid::paint (juce::Graphics& g)
{
    PaintContext c;
    c.view = view();
    c.clip = g.getClipBounds();
    c.stepWidth = c.view.stepWidth();
    c.headerInClip = c.clip.getX() < stepLeft;
    c.audible = audibleTracks();
    const int visible = std::min (c.view.visibleSteps, c.view.length - c.view.firstStep);
    // One column more than needed is taken on each side. With steps 16 px wide, enough of them
    // visible and a clip from 100 to 200 px right of stepLeft, the range runs from 5 up to, not
    // including, 14. The inner max keeps the limits of the clamp in order when the view starts
    // past the pattern's end.
    c.firstColumn = std::clamp ((int) std::floor ((c.clip.getX() - stepLeft) / c.stepWidth) - 1, 0,
                                std::max (0, visible));
    c.endColumn = std::clamp ((int) std::ceil ((c.clip.getRight() - stepLeft) / c.stepWidth) + 1, 0,
                              std::max (0, visible));

    if (c.headerInClip)
        paintCaptions (g);
    if (c.clip.getY() < rowsTop)
        paintRuler (g, c.view, c.clip);
    for (int slot = 0; slot < rowSlots; ++slot)
        paintRow (g, c, slot);
    paintPlayhead (g, c.view);
    const auto strip = Overview::bounds (c.view);
    if (strip.intersects (c.clip))
    {
        // Updating here, just before drawing, spares the work in paints that miss the strip.
        overview.update (sequence, c.view, seenVersion, [this] (int t) { return clipSamplesPerStep (t); });
        overview.draw (g, c.view, playhead);
    }
    if (c.clip.intersects (juce::Rectangle<int> (statusX, statusY, statusW, statusH)))
        paintStatus (g);
}

void StepGrid::paintCaptions (juce::Graphics& g)
{
    const auto& f = fonts();
    g.setColour (colours::textBright);
    g.setFont (f.caption);
    g.drawText ("Instrument", 6, 23, 111, 21, juce::Justification::centredLeft, false);
    g.setColour (colours::textDim);
    g.setFont (f.small);
    static const char* const captions[] = { "Tune", "Decay", "Vol", "Pan" };
    for (int j = 0; j < 4; ++j)
        g.drawText (captions[j], 123 + 34 * j, 22, 33, 20, juce::Justification::centred, false);
}

void StepGrid::paintRuler (juce::Graphics& g, const View& v, juce::Rectangle<int> clip)
{
    const float w = v.stepWidth();
    const auto spacing = rulerSpacing (w);
    const int visible = std::min (v.visibleSteps, v.length - v.firstStep);
    // Labels reach right of their column: start one label width early.
    const int first = std::clamp ((int) std::floor ((clip.getX() - stepLeft - spacing.labelWidth) / w), 0,
                                  std::max (0, visible));
    const int end = std::clamp ((int) std::ceil ((clip.getRight() - stepLeft) / w) + 1, 0, std::max (0, visible));

    // The loop range as one band.
    const int loopEnd = std::max (sequence.rangeStart, sequence.rangeEnd);
    // Both ends are cut to the columns being drawn. A range whose end is not after its start
    // leaves b at or before a, so no band appears.
    const int a = std::max (sequence.rangeStart, v.firstStep + first);
    const int b = std::min (loopEnd, v.firstStep + end);
    if (a < b)
    {
        g.setColour (colours::accentOrange.withAlpha (0.24f));
        g.fillRect (juce::Rectangle<float> (v.xOfStep (a), 1.0f, (float) (b - a) * w, 40.0f));
    }

    g.setColour (colours::gridLine);
    for (int s = first; s < end; ++s)
    {
        const int m = v.firstStep + s;
        // Below 5 px per step only the block starts keep their tick, as the lines would otherwise
        // run together.
        if (w >= 5.0f || m % stepsPerBlock == 0)
            g.fillRect (juce::Rectangle<float> (v.xOfStep (m), 24.0f, 1.0f, 17.0f));
    }

    g.setFont (fonts().caption);
    for (int s = first; s < end; ++s)
    {
        if (! rulerLabelAt (v, spacing, s))
            continue;
        const int m = v.firstStep + s;
        const float x = v.xOfStep (m);
        // A label near the right edge gets only the space left: with 40 px to gridRight and a
        // label width of 60, the box is 38 px wide. With less than 14 px left it falls below 12
        // and the label is dropped.
        const float boxWidth = std::min ((float) gridRight - x, (float) spacing.labelWidth) - 2.0f;
        if (boxWidth < 12.0f)
            continue;
        g.setColour (m % stepsPerBlock == 0 ? colours::accentOrange : colours::textBright);
        g.drawText (rulerLabel (m, spacing.showsBeats), juce::Rectangle<float> (x + 2.0f, 1.0f, boxWidth, 21.0f),
                    juce::Justification::centredLeft, false);
    }

    float xe = 0.0f;
    if (endMarkerX (v, xe))
    {
        shape.clear();
        shape.addTriangle (xe - 10.0f, 3.0f, xe, 3.0f, xe, 15.0f);
        g.setColour (colours::accentOrange);
        g.fillPath (shape);
    }
}

void StepGrid::paintPlayhead (juce::Graphics& g, const View& v)
{
    // Written as a negated range, so a NaN position also draws nothing. The right limit is
    // exclusive.
    if (! (playhead >= (float) v.firstStep && playhead < (float) (v.firstStep + v.visibleSteps)))
        return;
    const float x = v.xOfStep (playhead);
    g.setColour (colours::textBright);
    g.drawLine (x, 18.0f, x, (float) rowsBottom, 1.6f);
    shape.clear();
    shape.addTriangle (x - 4.0f, 16.0f, x + 4.0f, 16.0f, x, 22.0f);
    g.fillPath (shape);
}

void StepGrid::paintStatus (juce::Graphics& g)
{
    g.setColour (drop.target >= 0 ? colours::accentOrange : colours::textDim);
    g.setFont (fonts().plain);
    g.drawText (statusText(), statusX, statusY, statusW, statusH, juce::Justification::centredLeft, true);
}

// JUCE calls this after the children are painted, so the drop marker lies on top of them. A
// replacing drop gets a box at the left of the target row; otherwise a line along the row's top
// edge marks the place.
void StepGrid::paintOverChildren (juce::Graphics& g)
{
    if (drop.target < 0)
        return;
    const float y = (float) rowTop (view(), drop.target);
    g.setColour (colours::accentOrange);
    if (drop.replace)
    {
        const juce::Rectangle<float> box (4.0f, y + 12.0f, 117.0f, 26.0f);
        g.setColour (colours::accentOrange.withAlpha (0.25f));
        g.fillRoundedRectangle (box, 3.0f);
        g.setColour (colours::accentOrange);
        g.drawRoundedRectangle (box, 3.0f, 1.3f);
        return;
    }
    // Equality passes, so a line on the very top or bottom edge of the rows still shows.
    if (y < (float) rowsTop || y > (float) rowsBottom)
        return;
    g.setColour (colours::accentOrange.withAlpha (0.2f));
    g.fillRoundedRectangle (2.0f, y - 3.0f, (float) gridRight - 3.0f, 6.0f, 3.0f);
    g.setColour (colours::accentOrange);
    g.drawLine (4.0f, y, (float) gridRight - 2.0f, y, 2.0f);
    g.fillEllipse (2.0f, y - 3.0f, 6.0f, 6.0f);
}
} // namespace quarn

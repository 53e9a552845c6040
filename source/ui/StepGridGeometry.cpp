/*
 * Turns pointer positions into steps, tracks, scroll positions and drop targets, and pattern
 * positions back into pixels. Nothing is kept between calls; results come from the arguments and
 * the fixed coordinates. Pointer lookups come in two kinds: some report a miss as -1, others clamp
 * so that a drag past the edge still finds a step or row. Upper bounds go through std::max because
 * std::clamp needs its high end at or above its low end.
 */
#include "ui/StepGridGeometry.h"

#include "clips/AudioRegion.h"
#include "editing/GridEdits.h"

#include <algorithm>
#include <cmath>

namespace quarn::grid
{
namespace
{
    constexpr int dropTop = 41;
    constexpr int dropBottom = 415;
    constexpr int playheadStripWidth = 16;
    constexpr int playheadStripTop = rowsBottom - 403;
    constexpr int overviewStripWidth = 5;
} // namespace

int columnAtX (const View& v, int x) noexcept
{
    // The floor matters left of the area: with 32 steps over 501 px, x = 303 gives -0.06 and so
    // column -1, where a plain cast would give 0.
    const auto offset = (double) v.visibleSteps * (x - stepLeft) / std::max (1, v.stepAreaWidth());
    return v.firstStep + (int) std::floor (offset);
}

int stepAtX (const View& v, int x) noexcept
{
    return std::clamp (columnAtX (v, x), 0, std::max (0, v.length - 1));
}

int slotAtY (int y) noexcept
{
    // Tested before dividing, since integer division would round a y just above the rows to slot
    // 0.
    if (y < rowsTop || y >= rowsBottom)
        return -1;
    return (y - rowsTop) / rowHeight;
}

int rowAtY (const View& v, int y) noexcept
{
    if (v.tracks <= 0)
        return -1;
    const int slot = (int) std::floor ((double) (y - rowsTop) / rowHeight);
    return std::clamp (v.firstRow + slot, 0, v.tracks - 1);
}

int trackAtY (const View& v, int y) noexcept
{
    const int slot = slotAtY (y);
    const int track = v.firstRow + slot;
    // The slot test is needed besides the track test: slot -1 with firstRow 3 would otherwise name
    // track 2.
    return slot >= 0 && track < v.tracks ? track : -1;
}

int rowTop (const View& v, int track) noexcept
{
    return rowsTop + rowHeight * (track - v.firstRow);
}

bool inStepArea (const View& v, juce::Point<int> p) noexcept
{
    // There is no lower limit on y, so the ruler counts as step area and callers split it off at
    // rowsTop.
    return p.x >= stepLeft && p.x < v.gridRight && p.y <= lastRowY;
}

bool inOverview (const View& v, juce::Point<int> p) noexcept
{
    return p.y >= overviewTop && p.y < overviewTop + overviewHeight && p.x >= stepLeft && p.x < v.gridRight;
}

bool inHeader (juce::Point<int> p) noexcept
{
    return p.x < stepLeft && p.y >= rowsTop && p.y <= lastRowY;
}

int clampFirstStep (const View& v, int step) noexcept
{
    return std::clamp (step, 0, std::max (0, v.length - v.visibleSteps));
}

int clampFirstRow (const View& v, int row) noexcept
{
    return std::clamp (row, 0, std::max (0, v.tracks - rowSlots));
}

int nextZoomLevel (int visibleSteps, bool zoomIn) noexcept
{
    if (zoomIn)
    {
        // Relies on zoomLevels ascending: the last smaller level wins, so 32 goes to 24, and 1
        // stays at 1.
        int level = 1;
        for (int z : zoomLevels)
            if (z < visibleSteps)
                level = z;
        return level;
    }
    for (int z : zoomLevels)
        if (z > visibleSteps)
            return z;
    return maxVisibleSteps;
}

float selectionAnchor (const View& v, int selectedStep) noexcept
{
    return std::clamp ((selectedStep + 0.5f - v.firstStep) / (float) v.visibleSteps, 0.0f, 1.0f);
}

RulerSpacing rulerSpacing (float w) noexcept
{
    RulerSpacing r;
    r.showsBeats = 4.0f * w >= 24.0f;
    r.labelWidth = r.showsBeats ? 46 : 24;
    r.interval = r.showsBeats ? 4 : 16;
    // Doubles the interval until a label fits: at w = 6 a 46 px label needs 8 steps (48 px). The
    // maxSteps bound ends the loop even for a width of 0.
    while ((float) r.labelWidth > (float) r.interval * w && r.interval < maxSteps)
        r.interval *= 2;
    return r;
}

bool rulerLabelAt (const View& v, const RulerSpacing& r, int column) noexcept
{
    const int m = v.firstStep + column;
    const int offset = m % r.interval;
    if (offset == 0)
        return true;
    // The first column gets an extra label if the next regular one is far enough away: interval 4
    // at 15.7 px, starting on step 1, leaves 47 px for a 46 px label.
    return column == 0 && (float) (r.interval - offset) * v.stepWidth() >= (float) r.labelWidth;
}

bool endMarkerX (const View& v, float& x) noexcept
{
    // Written even when the result is false, so callers must test the result before using x.
    x = v.xOfStep (v.length);
    return x > (float) stepLeft && x <= (float) (v.gridRight + 1);
}

int overviewSpan (const View& v) noexcept
{
    return std::max (v.length, v.visibleSteps);
}

Window overviewWindow (const View& v) noexcept
{
    const float perStep = (float) v.stepAreaWidth() / (float) overviewSpan (v);
    Window w;
    w.x0 = (float) stepLeft + (float) v.firstStep * perStep;
    w.x1 = w.x0 + (float) v.visibleSteps * perStep;
    return w;
}

int overviewBandTop (int track, int tracks) noexcept
{
    // Multiplying before dividing spreads the remainder: 4 tracks start at 2, 9, 16 and 23.
    return track * 29 / std::max (tracks, 1) + 2;
}

int overviewBandHeight (int tracks) noexcept
{
    const int q = 29 / std::max (tracks, 1);
    if (q <= 1)
        return 1;
    return q <= 4 ? q - 1 : 3;
}

int insertionSlot (const View& v, int y) noexcept
{
    // The slot changes at a row's middle: with firstRow 0, y = 64 gives 0 and y = 65 gives 1.
    // Above the rows the first visible slot is used.
    const int slot = v.firstRow + (y > rowsTop ? y - 24 : 20) / rowHeight;
    return std::clamp (slot, 0, std::max (0, v.tracks));
}

namespace
{
    bool inDropArea (const View& v, juce::Point<int> p) noexcept
    {
        return p.x >= 0 && p.x < v.gridRight && p.y >= dropTop && p.y <= dropBottom;
    }
} // namespace

DropTarget soundDropTarget (const View& v, juce::Point<int> p, const Sequence& s) noexcept
{
    if (! inDropArea (v, p))
        return {};
    // Replacing is tried before the track limit is checked, so it still works when there is no
    // room to insert.
    if (p.x < headerPressWidth && p.y >= rowsTop)
    {
        const int offset = (p.y - rowsTop) % rowHeight;
        const int track = v.firstRow + (p.y - rowsTop) / rowHeight;
        if (offset >= 12 && offset <= 34 && track < v.tracks && isStepTrack (s, track))
            return { track, true };
    }
    if (v.tracks >= maxTracks)
        return {};
    return { insertionSlot (v, p.y), false };
}

DropTarget rowDropTarget (const View& v, juce::Point<int> p, int fromTrack) noexcept
{
    if (! inDropArea (v, p))
        return {};
    const int slot = insertionSlot (v, p.y);
    // Both boundaries of the dragged row would leave it where it is.
    if (slot == fromTrack || slot == fromTrack + 1)
        return {};
    return { slot, false };
}

int moveSlotNumber (int fromTrack, int target) noexcept
{
    // Counts from one, after the row has left its old place: track 1 to boundary 4 reads 4, track
    // 4 to boundary 1 reads 2.
    return target + 1 - (fromTrack < target ? 1 : 0);
}

double samplesPerStep (double sampleRate, double tempo, float tune) noexcept
{
    const double t = tempo > 0.0 ? tempo : 120.0;
    // A step lasts 15 / tempo seconds: 48000 Hz at 120 gives 6000 samples, and a tune of 12
    // doubles that.
    return sampleRate * 15.0 / t * std::exp2 (tune / 12.0);
}

double clipEndStep (const AudioRegion& r, double a, int length) noexcept
{
    if (r.loop || a <= 0.0)
        return (double) length;
    return r.at + (r.end - r.first) / a;
}

juce::Rectangle<int> playheadStrip (const View& v, float playhead) noexcept
{
    // Written as a negated range test so that a NaN position also gives an empty rectangle.
    if (! (playhead >= (float) v.firstStep && playhead < (float) (v.firstStep + v.visibleSteps)))
        return {};
    const int x = (int) std::floor (v.xOfStep (playhead));
    return { x - 7, playheadStripTop, playheadStripWidth, rowsBottom - playheadStripTop };
}

juce::Rectangle<int> overviewPlayheadStrip (const View& v, float playhead) noexcept
{
    if (! (playhead >= 0.0f))
        return {};
    const float x = (float) stepLeft + playhead * (float) v.stepAreaWidth() / (float) overviewSpan (v);
    return { (int) std::floor (x) - 2, overviewTop, overviewStripWidth, overviewHeight };
}
} // namespace quarn::grid

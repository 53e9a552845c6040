/*
 * Applies grid gestures directly to the Sequence passed in: painting a line of steps, setting or
 * toggling one step, dragging a loop range and moving a clip. The step edits check the row with
 * isStepTrack and the position against maxSteps before they reach trackStepForWrite, which checks
 * neither. A region in a track's slot is what makes moveClip act and the step edits pass the row
 * by.
 */
#include "editing/GridEdits.h"

#include "clips/AudioRegion.h"
#include "editing/RhythmTools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace quarn
{
namespace
{
    bool validPosition (int position) noexcept
    {
        return position >= 0 && position < maxSteps;
    }

    // The cell i/n of the way from a to a + d, rounded to the nearest (halves away from zero).
    int along (int a, int d, int i, int n) noexcept
    {
        // From a = 2 with d = 3 and n = 4, i = 0..4 gives 2, 3, 4, 4, 5.
        return a + (int) std::lround ((double) d * i / n);
    }
} // namespace

bool isStepTrack (const Sequence& s, int track) noexcept
{
    return track >= 0 && track < s.tracks && s.regions[(size_t) track] == nullptr;
}

void strokeSteps (Sequence& s, int fromStep, int fromTrack, int toStep, int toTrack, bool on)
{
    const int dx = toStep - fromStep;
    const int dy = toTrack - fromTrack;
    // The longer axis sets the number of intervals, so the stroke has no gaps. The minimum of 1
    // prevents a division by zero when both ends are the same cell.
    const int n = std::max ({ 1, std::abs (dx), std::abs (dy) });
    for (int i = 0; i <= n; ++i)
    {
        const int row = along (fromTrack, dy, i, n);
        const int position = along (fromStep, dx, i, n);
        if (isStepTrack (s, row) && validPosition (position))
            trackStepForWrite (s, row, position).on = on;
    }
    if (validPosition (toStep))
        s.bar = std::clamp (toStep / stepsPerBlock, 0, s.count - 1);
}

void setStepVelocity (Sequence& s, int track, int position, int velocity)
{
    if (isStepTrack (s, track) && validPosition (position))
        trackStepForWrite (s, track, position).vel = (uint8_t) std::clamp (velocity, 1, 127);
}

bool toggleStep (Sequence& s, int track, int position)
{
    if (! isStepTrack (s, track) || ! validPosition (position))
        return false;
    auto& step = trackStepForWrite (s, track, position);
    step.on = ! step.on;
    return true;
}

void setLoopRange (Sequence& s, int anchor, int position) noexcept
{
    const int last = s.length() - 1;
    const int a = std::clamp (std::min (anchor, position), 0, last);
    const int b = std::clamp (std::max (anchor, position), 0, last);
    s.rangeStart = a;
    // rangeEnd is exclusive: a drag from 7 to 3 gives 3 and 8, and a single cell gives a range of
    // one step.
    s.rangeEnd = b + 1;
}

void clearLoopRange (Sequence& s) noexcept
{
    s.rangeStart = 0;
    s.rangeEnd = 0;
}

void moveClip (Sequence& s, int track, int startStep)
{
    if (track < 0 || track >= s.tracks)
        return;
    auto& slot = s.regions[(size_t) track];
    if (slot == nullptr)
        return;
    const int start = std::clamp (startStep, 0, s.length() - 1);
    if (slot->at == start)
        return;
    auto moved = std::make_shared<AudioRegion> (*slot);
    moved->at = start;
    slot = std::move (moved);
}
} // namespace quarn

/*
 * Runs the grid's pointer gestures. A press picks a DragMode and stores the starting values,
 * dragTo acts on that mode, and release ends it, carrying out a track move or a delayed audition.
 * Edits to the pattern go through edit and are followed by onChanged, while onBeforeEdit is called
 * at the press, ahead of the gesture's first edit. Clip, velocity and overview drags are computed
 * from the values stored at the press, so they don't add up rounding errors from one event to the
 * next.
 */
#include "ui/StepGrid.h"

#include "clips/AudioRegion.h"
#include "core/Processor.h"
#include "document/PatternLength.h"
#include "editing/GridEdits.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    constexpr int autoRepeatMs = 60;
    constexpr int rowDragThreshold = 5;
    constexpr int velocityThreshold = 3;
    constexpr int paintThreshold = 5;
    constexpr int endMarkerGrab = 12;
    constexpr int windowEdgeGrab = 4;
    constexpr float narrowWindow = 14.0f;
    constexpr int auditionPitch = 60, auditionVelocity = 106;
} // namespace

void StepGrid::edit (const std::function<void (Sequence&)>& fn)
{
    processor.edit (fn);
}

juce::Point<int> StepGrid::toScreen (juce::Point<int> p) const
{
    return localPointToGlobal (p);
}

// ---------------------------------------------------------------------------
// Presses

void StepGrid::press (juce::Point<int> p, juce::ModifierKeys mods)
{
    clearDrop();
    mode = DragMode::none;
    headerFocus = false;
    pressPoint = p;
    const auto v = view();
    // Tested before the track count, so the overview can still be dragged when there are no
    // tracks.
    if (grid::inOverview (v, p))
        return pressOverview (p);
    if (v.tracks == 0)
        return;
    const bool right = mods.isPopupMenu();
    if (grid::inStepArea (v, p))
        return pressStepArea (p, right, mods.isShiftDown());
    if (grid::inHeader (p))
        pressHeader (p, right);
}

void StepGrid::pressOverview (juce::Point<int> p)
{
    const auto v = view();
    const auto window = grid::overviewWindow (v);
    const float perStep = (float) v.stepAreaWidth() / (float) grid::overviewSpan (v);
    const float x = (float) p.x;
    // A window under 14 px has no edges to grab, because the two 4 px zones would leave little to
    // move it by.
    const bool narrow = window.x1 - window.x0 < narrowWindow;
    if (! narrow && std::abs (x - window.x0) <= windowEdgeGrab)
        mode = DragMode::viewStart;
    else if (! narrow && std::abs (x - window.x1) <= windowEdgeGrab)
        mode = DragMode::viewEnd;
    else
    {
        mode = DragMode::viewMove;
        // A press outside the window centres the view there: with 64 steps over 501 px and 32
        // visible, x = 680 is step 48, so the view starts at 32.
        if (x < window.x0 || x > window.x1)
            scrollTo (juce::roundToInt ((x - grid::stepLeft) / perStep - visibleSteps / 2.0f), firstRow);
    }
    followButton.setToggleState (false, juce::dontSendNotification);
    // Stored after the jump above, so the drag continues from the new position. The span is frozen
    // too, which keeps the pixels-to-steps scale constant while an edge drag changes visibleSteps.
    dragStartFirst = firstStep;
    dragStartEnd = firstStep + visibleSteps;
    dragStartSpan = grid::overviewSpan (view());
}

void StepGrid::pressStepArea (juce::Point<int> p, bool right, bool shift)
{
    const auto v = view();
    const int column = grid::columnAtX (v, p.x);
    const int s = grid::stepAtX (v, p.x);
    if (p.y < grid::rowsTop)
        return pressRuler (p, s, column);
    // stepAtX holds every press inside the pattern; the blank area past
    // its end must not paint the last step.
    if (column >= v.length)
        return;
    const int t = grid::trackAtY (v, p.y);
    if (t < 0)
        return;
    // anchor stays at the pressed cell for the whole gesture, while stroke follows the last cell
    // painted.
    anchor = stroke = { s, t };
    if (isStepTrack (sequence, t))
    {
        // Read before the stroke below edits the step; dragVelocity counts from this value.
        anchorVelocity = sequence.stepAt (t, s).vel;
        // A shift press selects without editing, and with the mode still none a following drag
        // does nothing.
        if (shift && ! right)
            return onSelect (t, s);
        onBeforeEdit();
        beginDragAutoRepeat (autoRepeatMs);
        mode = right ? DragMode::erase : DragMode::pressOnStep;
        strokeTo (s, t, ! right);
        return;
    }
    onSelect (t, s);
    if (right)
        return onTrackMenu (toScreen (p));
    onBeforeEdit();
    // Set even for a lane without a region; dragClip checks for that.
    mode = DragMode::clipMove;
    if (const auto& region = sequence.regions[(size_t) t])
        clipStartAtPress = region->at;
}

void StepGrid::pressRuler (juce::Point<int> p, int s, int column)
{
    const auto v = view();
    float markerX = 0.0f;
    // The marker can be taken from either side, also from the blank area past the end.
    const bool onMarker = p.y <= 16 && grid::endMarkerX (v, markerX)
                       && std::abs ((float) p.x - markerX) <= endMarkerGrab;
    if (! onMarker && column >= v.length)
        return;
    onBeforeEdit();
    beginDragAutoRepeat (autoRepeatMs);
    if (onMarker)
    {
        // Taking the marker changes nothing yet; the length is edited when the drag reaches
        // another step.
        mode = DragMode::length;
        return;
    }
    mode = DragMode::loop;
    anchor = { s, selection.track };
    edit ([s] (Sequence& q) { setLoopRange (q, s, s); });
    onChanged();
}

void StepGrid::pressHeader (juce::Point<int> p, bool right)
{
    const int t = grid::trackAtY (view(), p.y);
    if (t < 0)
        return;
    // Sends later keys to onTrackKey first, until a press elsewhere clears it.
    headerFocus = true;
    onSelect (t, selection.step);
    if (right)
        return onTrackMenu (toScreen (p));
    if (p.x < grid::headerPressWidth)
    {
        mode = DragMode::headerPress;
        dragFromTrack = t;
        // release compares this with the processor's version, since dragFromTrack is a plain index
        // that a document change could make point at another track.
        versionAtPress = seenVersion;
        return;
    }
    // Right of the drag zone the sound plays at once. Inside it, playing waits for release,
    // because the press may still turn into a row drag.
    auditionTrack (t);
}

void StepGrid::auditionTrack (int track)
{
    processor.audition (track, auditionPitch, auditionVelocity);
}

// ---------------------------------------------------------------------------
// Drags

void StepGrid::dragTo (juce::Point<int> p)
{
    switch (mode)
    {
        case DragMode::headerPress:
            if (p.getDistanceFrom (pressPoint) < rowDragThreshold)
                return;
            // The change is one-way: going back near the press point does not turn the row drag
            // into a click again.
            mode = DragMode::rowDrag;
            dragRow (p);
            return;
        case DragMode::rowDrag: return dragRow (p);
        case DragMode::clipMove: return dragClip (p);
        case DragMode::length: return dragLength (p);
        case DragMode::viewMove:
        case DragMode::viewStart:
        case DragMode::viewEnd: return dragView (p);
        case DragMode::velocity: return dragVelocity (p);
        case DragMode::pressOnStep:
        case DragMode::paint:
        case DragMode::erase:
        case DragMode::loop: return dragCell (p);
        case DragMode::none: return;
    }
}

void StepGrid::dragCell (juce::Point<int> p)
{
    // Past the step area the view follows the pointer one step (or row) at a time.
    if (p.x < grid::stepLeft)
        scrollTo (firstStep - 1, firstRow);
    else if (p.x >= gridRight)
        scrollTo (firstStep + 1, firstRow);
    // Loop drags and undecided presses do not scroll the rows, as their track plays no part yet.
    // The auto-repeat started at the press keeps drag events coming, so scrolling goes on while
    // the pointer rests outside.
    if (mode == DragMode::paint || mode == DragMode::erase)
    {
        if (p.y < grid::rowsTop)
            scrollTo (firstStep, firstRow - 1);
        else if (p.y > grid::lastRowY)
            scrollTo (firstStep, firstRow + 1);
    }

    // Taken after the scrolling above, so that the step and row belong to what is now shown.
    // Clamping the pointer to the area's edge makes the newly revealed cell the next one painted.
    const auto v = view();
    const int s = grid::stepAtX (v, std::clamp (p.x, grid::stepLeft, gridRight - 1));
    const int t = grid::rowAtY (v, std::clamp (p.y, grid::rowsTop, grid::lastRowY));
    if (mode == DragMode::loop)
    {
        // rangeEnd is one past the last step: anchor 6 and s = 3 compare with 3 and 7. Skipping an
        // equal range avoids an edit for each small pointer movement.
        if (sequence.rangeStart != std::min (anchor.step, s) || sequence.rangeEnd != std::max (anchor.step, s) + 1)
        {
            edit ([a = anchor.step, s] (Sequence& q) { setLoopRange (q, a, s); });
            onChanged();
        }
        return;
    }
    if (mode == DragMode::pressOnStep)
    {
        const int dx = std::abs (p.x - pressPoint.x);
        const int dy = std::abs (p.y - pressPoint.y);
        const bool anchorColumn = s == anchor.step;
        // Decides between velocity and painting while the pointer is in the pressed column: 2 px
        // across and 4 down is velocity, 5 across and 4 down is paint. Smaller moves wait, and
        // entering another column paints at once.
        if (anchorColumn && dy > velocityThreshold && dy > dx)
        {
            mode = DragMode::velocity;
            return dragVelocity (p);
        }
        if (anchorColumn && dx < paintThreshold)
            return;
        mode = DragMode::paint;
    }
    if (s != stroke.step || t != stroke.track)
        strokeTo (s, t, mode != DragMode::erase);
}

void StepGrid::dragVelocity (juce::Point<int> p)
{
    // Two units per pixel, upwards for louder: from 100, 10 px up gives 120 and 20 px up stops at
    // 127. The lower limit of 1 keeps the drag from reaching velocity 0.
    const int velocity = std::clamp (anchorVelocity - 2 * (p.y - pressPoint.y), 1, 127);
    const auto& step = sequence.stepAt (anchor.track, anchor.step);
    if (! isStepTrack (sequence, anchor.track) || step.vel == velocity)
        return;
    edit ([a = anchor, velocity] (Sequence& q) { setStepVelocity (q, a.track, a.step, velocity); });
    onChanged();
}

void StepGrid::dragLength (juce::Point<int> p)
{
    const auto offset = (double) (p.x - grid::stepLeft) * visibleSteps / std::max (1, gridRight - grid::stepLeft);
    // Rounds to the nearest step boundary rather than down, because the marker sits on boundaries:
    // with 32 steps over 501 px, x = 430 gives 8.
    const int n = std::clamp (firstStep + (int) std::lround (offset), 1, grid::maxVisibleSteps);
    if (n == sequence.length())
        return;
    edit ([n] (Sequence& q) { setPatternLength (q, n); });
    onChanged();
    revealStep (n - 1);
}

void StepGrid::dragClip (juce::Point<int> p)
{
    const auto& region = sequence.regions[(size_t) anchor.track];
    if (region == nullptr)
        return;
    // Keeps the grabbed point under the pointer: a clip at 4 pressed on step 6 and dragged to step
    // 9 starts at 7.
    const int start = std::clamp (clipStartAtPress + grid::stepAtX (view(), p.x) - anchor.step, 0,
                                  std::max (0, sequence.length() - 1));
    if (start == region->at)
        return;
    edit ([t = anchor.track, start] (Sequence& q) { moveClip (q, t, start); });
    onChanged();
}

void StepGrid::dragView (juce::Point<int> p)
{
    const int width = std::max (1, gridRight - grid::stepLeft);
    const int delta = (int) std::lround ((double) (p.x - pressPoint.x) * dragStartSpan / width);
    if (mode == DragMode::viewMove)
        return scrollTo (dragStartFirst + delta, firstRow);
    // Resizing by an edge ends fit mode, while moving the window leaves it alone.
    fitMode = false;
    if (mode == DragMode::viewStart)
    {
        // The end stays put and at least one step remains: from 16..48, a delta of 6 gives start
        // 22 with 26 steps visible.
        const int start = std::clamp (dragStartFirst + delta, 0, dragStartEnd - 1);
        visibleSteps = std::clamp (dragStartEnd - start, 1, grid::maxVisibleSteps);
        return scrollTo (start, firstRow);
    }
    // The start stays put, and the end cannot pass the span stored at the press: span 64 from step
    // 16 allows 48 steps.
    const int upper = std::max (1, dragStartSpan - dragStartFirst);
    visibleSteps = std::clamp (dragStartEnd - dragStartFirst + delta, 1, std::min (upper, grid::maxVisibleSteps));
    scrollTo (dragStartFirst, firstRow);
}

void StepGrid::strokeTo (int step, int track, bool on)
{
    // The previous cell is copied into the edit before stroke moves on, so strokeSteps receives
    // both ends of the segment.
    edit ([from = stroke, step, track, on] (Sequence& q) { strokeSteps (q, from.step, from.track, step, track, on); });
    stroke = { step, track };
    onChanged();
    onSelect (track, step);
}

// ---------------------------------------------------------------------------
// Release and double-click

void StepGrid::release()
{
    // Copied first, because the lines below reset both the mode and the drop target.
    const auto ended = mode;
    const auto target = drop;
    mode = DragMode::none;
    clearDrop();
    beginDragAutoRepeat (0);
    if (ended == DragMode::length)
        setSelection (selection.track, selection.step);
    const bool unchanged = processor.getVersion() == versionAtPress;
    // The target is a boundary counted with the dragged row still in place, so one is taken off
    // when moving down: track 1 to boundary 4 becomes index 3.
    if (ended == DragMode::rowDrag && target.target >= 0 && unchanged)
        onMoveTrack (dragFromTrack, target.target - (dragFromTrack < target.target ? 1 : 0));
    if (ended == DragMode::headerPress && unchanged)
        auditionTrack (dragFromTrack);
}

void StepGrid::doubleClick (juce::Point<int> p)
{
    const auto v = view();
    if (v.tracks == 0)
        return;
    if (grid::inStepArea (v, p) && p.y < grid::rowsTop)
    {
        // Inside the pattern, the presses of the double-click have already set a one-step range
        // through pressRuler; this removes it.
        edit ([] (Sequence& q) { clearLoopRange (q); });
        onChanged();
        return;
    }
    const int t = grid::trackAtY (v, p.y);
    if (t < 0)
        return;
    // In the lanes a double-click opens audio tracks but not step tracks, where the presses have
    // already painted.
    const bool audioLane = grid::inStepArea (v, p) && sequence.regions[(size_t) t] != nullptr;
    if (grid::inHeader (p) || audioLane)
    {
        onSelect (t, selection.step);
        onOpenTrack();
    }
}
} // namespace quarn

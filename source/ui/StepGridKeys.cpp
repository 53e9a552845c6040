/*
 * Handles wheel scrolling and zoom, moves and toggles the selection from the keyboard, and passes
 * mouse events on to press, dragTo, release and doubleClick. Keys are offered in a fixed order:
 * Escape for a header drag, then the track keys while a header has focus, then plain arrows and
 * Return. Returning false leaves the key to the parent component.
 */
#include "ui/StepGrid.h"

#include "editing/GridEdits.h"

#include <algorithm>
#include <cmath>

// The grid's wheel and keys, and the mouse handlers that feed its gestures.
namespace quarn
{
// ---------------------------------------------------------------------------
// Wheel

void StepGrid::wheel (juce::Point<int> p, juce::ModifierKeys mods, float deltaX, float deltaY)
{
    if (mods.isCtrlDown())
    {
        if (deltaY != 0.0f)
        {
            const float across = (float) (p.x - grid::stepLeft) / (float) std::max (1, gridRight - grid::stepLeft);
            // The pointer's position across the area, 0..1, is passed as the zoom's anchor.
            zoomStep (deltaY > 0.0f, std::clamp (across, 0.0f, 1.0f));
        }
        return;
    }
    const bool horizontal = mods.isShiftDown() || std::abs (deltaX) > std::abs (deltaY);
    // Shift with an ordinary wheel has no deltaX, so deltaY then scrolls sideways.
    const float delta = horizontal && deltaX != 0.0f ? deltaX : deltaY;
    if (delta == 0.0f)
        return; // a wheel event that moved nothing scrolls nothing
    // A small movement still scrolls by one: 0.3 gives 2, and 0.05 would truncate to 0.
    const int count = std::max (1, (int) (8.0f * std::abs (delta)));
    const int by = delta > 0.0f ? -count : count;
    if (horizontal)
    {
        followButton.setToggleState (false, juce::dontSendNotification);
        scrollTo (firstStep + by, firstRow);
    }
    else
    {
        scrollTo (firstStep, firstRow + by);
    }
}

// ---------------------------------------------------------------------------
// Keys

bool StepGrid::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey && (mode == DragMode::headerPress || mode == DragMode::rowDrag))
    {
        // With the mode cleared, the drag events and the release that still follow do nothing.
        mode = DragMode::none;
        clearDrop();
        return true;
    }
    // moveSelection and toggleSelectedStep clamp to tracks - 1 and so need at least one track.
    if (sequence.tracks <= 0)
        return false;
    // Comes before the modifier test, so track keys may use Ctrl or Alt.
    if (headerFocus && onTrackKey (key))
        return true;
    if (key.getModifiers().isCtrlDown() || key.getModifiers().isAltDown())
        return false;
    if (moveSelection (key))
        return true;
    if (key.getKeyCode() == juce::KeyPress::returnKey)
        return toggleSelectedStep();
    return false;
}

bool StepGrid::moveSelection (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    const int dStep = code == juce::KeyPress::leftKey ? -1 : (code == juce::KeyPress::rightKey ? 1 : 0);
    const int dTrack = code == juce::KeyPress::upKey ? -1 : (code == juce::KeyPress::downKey ? 1 : 0);
    if (dStep == 0 && dTrack == 0)
        return false;
    const int track = std::clamp (selection.track + dTrack, 0, sequence.tracks - 1);
    const int step = std::clamp (selection.step + dStep, 0, sequence.length() - 1);
    if (track < firstRow || track > firstRow + grid::rowSlots - 1)
        scrollTo (firstStep, std::max (0, track - (grid::rowSlots - 1)));
    revealStep (step);
    onSelect (track, step);
    return true;
}

bool StepGrid::toggleSelectedStep()
{
    const int track = std::clamp (selection.track, 0, sequence.tracks - 1);
    // An audio lane has no step to toggle, so Return opens the track instead.
    if (! isStepTrack (sequence, track))
    {
        onOpenTrack();
        return true;
    }
    onBeforeEdit();
    edit ([track, step = selection.step] (Sequence& q) { toggleStep (q, track, step); });
    onChanged();
    return true;
}

// ---------------------------------------------------------------------------
// Mouse events

void StepGrid::mouseDown (const juce::MouseEvent& e)
{
    // Without the focus, the keys handled above would not reach the grid after a click.
    grabKeyboardFocus();
    press (e.getPosition(), e.mods);
}

void StepGrid::mouseDrag (const juce::MouseEvent& e)
{
    dragTo (e.getPosition());
}

void StepGrid::mouseUp (const juce::MouseEvent&)
{
    release();
}

void StepGrid::mouseDoubleClick (const juce::MouseEvent& e)
{
    doubleClick (e.getPosition());
}

void StepGrid::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& w)
{
    wheel (e.getPosition(), e.mods, w.deltaX, w.deltaY);
}
} // namespace quarn

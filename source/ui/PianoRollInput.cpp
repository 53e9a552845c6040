/*
 * Turns mouse and wheel events in the MIDI view into note edits, selection changes, auditions and
 * scrolling. mouseDown() decides what a press means and stores that in the shared roll state;
 * mouseDrag() acts on the stored mode until mouseUp() clears it. Moves and resizes measure from
 * the press, but find the note through the session's selection, so selection and pattern must stay
 * in step. Note edits pass through change(), which tries them on a copy first.
 */
#include "ui/PianoRollInput.h"

#include "core/Processor.h"
#include "editing/EditSession.h"
#include "editing/NoteEdits.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    constexpr int keyboardVelocity = 106;
} // namespace

PianoRollInput::PianoRollInput (Processor& p, EditSession& s, PianoRollState& rollState)
    : processor (p), session (s), state (rollState)
{
}

// The range test comes before the lookup, so regions is never indexed with a track outside this
// sequence. A track that holds a region is refused.
bool PianoRollInput::editableTrack (const Sequence& s) const
{
    const int track = session.selectedTrack();
    return session.view() == EditSession::View::midi && track >= 0 && track < s.tracks
        && s.regions[(size_t) track] == nullptr;
}

// Takes the sequence as a parameter so that an edit can work out the position from the very copy
// it is changing. Block 2 and step 5 give 2 * stepsPerBlock + 5.
int PianoRollInput::selectedPosition (const Sequence& s) const
{
    return s.bar * stepsPerBlock + session.selectedStep();
}

// ---------------------------------------------------------------------------
// Presses

void PianoRollInput::mouseDown (juce::Point<int> p, bool rightButton)
{
    // Reset before any early return: a refused press then leaves no old mode for the next
    // mouseDrag() to act on.
    state.dragMode = PianoRollState::noDrag;
    state.pressRecorded = false;
    const auto s = processor.snapshot();
    if (! editableTrack (s))
        return;

    if (roll::inKeyboard (p))
    {
        state.dragMode = PianoRollState::keyboardDrag;
        auditionPitch (state.lowestPitch + roll::rowAt (p.y));
        return;
    }
    if (! roll::inRollColumns (p, rollWidth))
        return;
    const int clicked = state.firstStep + roll::columnAt (p.x, rollWidth);
    if (clicked >= s.length())
        return;

    if (roll::inVelocityLane (p, rollWidth))
    {
        // Selected first, because applyVelocity() edits whatever note is at the selected position.
        session.selectAt (session.selectedTrack(), clicked);
        state.dragMode = PianoRollState::velocityDrag;
        applyVelocity (p.y);
    }
    else if (roll::inNoteRows (p))
    {
        pressNote (s, p, clicked, rightButton);
    }
}

void PianoRollInput::pressNote (const Sequence& s, juce::Point<int> p, int clicked, bool rightButton)
{
    const int track = session.selectedTrack();
    const auto window = state.window (rollWidth);
    const int hit = roll::noteAt (s, track, clicked, p, window);
    // A hit uses the note's own start, even when that lies off the time grid; only an empty spot
    // is snapped.
    const int position = hit >= 0 ? hit : roll::snapToGrid (clicked, state.timeGrid);
    session.selectAt (track, position);

    if (rightButton)
    {
        // On an empty spot a right press only selects. The mode stays noDrag, so dragging on from
        // here edits nothing.
        if (hit >= 0)
            change ([=] (Sequence& q) { return removeNote (q, track, position); });
        session.refresh();
        return;
    }

    const int row = roll::rowAt (p.y);
    if (hit < 0)
        change ([=, pitch = state.lowestPitch + row] (Sequence& q) { return addNote (q, track, position, pitch); });

    // Read from a new snapshot, since s was taken before addNote() ran and does not hold the new
    // note.
    state.originStep = processor.snapshot().stepAt (track, position);
    state.originPosition = position;
    state.originRow = row;
    state.pressPoint = p;
    // Only a note that was there before the press can be resized; one just added goes into a move
    // drag.
    const bool resize = hit >= 0 && roll::nearRightEnd (roll::noteBounds (hit, state.originStep, window), p.x);
    state.dragMode = resize ? PianoRollState::resizeDrag : PianoRollState::moveDrag;
    processor.audition (track, state.originStep.pitch, state.originStep.vel);
    session.refresh();
}

void PianoRollInput::auditionPitch (int pitch)
{
    // Dragging within one key does not strike it again. mouseUp() clears the stored pitch, so the
    // next press on that key sounds.
    if (pitch == state.auditionedPitch)
        return;
    state.auditionedPitch = pitch;
    processor.audition (session.selectedTrack(), pitch, keyboardVelocity);
    if (onRepaint)
        onRepaint();
}

// ---------------------------------------------------------------------------
// Drags

void PianoRollInput::mouseDrag (juce::Point<int> p)
{
    if (session.view() != EditSession::View::midi)
        return;
    switch (state.dragMode)
    {
        case PianoRollState::keyboardDrag: auditionPitch (state.lowestPitch + roll::rowAt (p.y)); break;
        case PianoRollState::velocityDrag: applyVelocity (p.y); break;
        case PianoRollState::resizeDrag:
            if (p != state.pressPoint)
                resizeTo (p);
            break;
        case PianoRollState::moveDrag:
            // An event at the press point is skipped: even with no distance to cover, snapping
            // could shift a note that starts off the grid.
            if (p != state.pressPoint)
                moveTo (p);
            break;
        default: break;
    }
}

void PianoRollInput::applyVelocity (int y)
{
    // The edit finds the selected note itself: change() already copies the pattern.
    const int track = session.selectedTrack(), velocity = roll::laneVelocityAt (y);
    if (change ([this, track, velocity] (Sequence& q) {
            return setNoteVelocity (q, track, selectedPosition (q), velocity);
        }))
        session.refresh();
}

void PianoRollInput::resizeTo (juce::Point<int> p)
{
    const int track = session.selectedTrack();
    // Counts both end columns. With firstStep 16, a note at 18 and the pointer in column 5, the
    // length is 5 + 16 - 18 + 1 = 4, covering positions 18 to 21.
    const int length = roll::columnAt (p.x, rollWidth) + state.firstStep - state.originPosition + 1;
    if (change ([this, track, length] (Sequence& q) { return setNoteLength (q, track, selectedPosition (q), length); }))
        session.refresh();
}

void PianoRollInput::moveTo (juce::Point<int> p)
{
    const auto s = processor.snapshot();
    const int track = session.selectedTrack(), source = selectedPosition (s);
    const int dx = p.x - state.pressPoint.x;
    // Measured from the press and not from the last event, so rounding does not build up during a
    // drag. A shift of 0.6 columns becomes one step, 0.4 becomes none.
    const int shifted = state.originPosition + (int) std::lround ((double) dx * roll::visibleSteps / rollWidth);
    const int target = roll::snapToGrid (std::clamp (shifted, 0, s.length() - 1), state.timeGrid);

    Step note = state.originStep;
    // Clamped before the cast, which would otherwise wrap: pitch 126 dragged up three rows gives
    // 129 and is held at 127.
    note.pitch = (uint8_t) std::clamp (state.originStep.pitch + roll::rowAt (p.y) - state.originRow, 0, 127);
    const bool moved = change ([=] (Sequence& q) {
        if (! moveNote (q, track, source, target, note))
            return false;
        q.bar = target / stepsPerBlock; // the moved note's block becomes the editing block
        return true;
    });
    if (! moved)
        return;
    // Together with q.bar this makes selectedPosition() return target, which the next drag event
    // takes as its source. After a refused move the selection must stay where the note still is.
    session.setSelectedStep (target % stepsPerBlock);
    session.refresh();
}

void PianoRollInput::mouseUp()
{
    const bool wasPressed = state.dragMode != PianoRollState::noDrag || state.auditionedPitch >= 0;
    state.dragMode = PianoRollState::noDrag;
    state.auditionedPitch = -1;
    state.pressRecorded = false;
    if (wasPressed && onRepaint)
        onRepaint();
}

// Runs the edit twice, on the trial copy and then on the real pattern, so it must depend on the
// Sequence passed in and have no other effects.
bool PianoRollInput::change (const std::function<bool (Sequence&)>& edit)
{
    // Tried on a copy first: only a press that really changes notes is recorded.
    auto trial = processor.snapshot();
    if (! edit (trial))
        return false;
    if (! state.pressRecorded)
    {
        // Pushed before the processor's pattern is touched. Later changes in the same drag find
        // pressRecorded set and share this entry.
        session.pushHistory (0, 0);
        state.pressRecorded = true;
    }
    processor.edit ([&edit] (Sequence& s) { edit (s); });
    return true;
}

// ---------------------------------------------------------------------------
// Wheel and scrolling

bool PianoRollInput::mouseWheel (juce::Point<int> p, float deltaX, float deltaY, bool shiftDown)
{
    if (session.view() != EditSession::View::midi || ! roll::inWheelArea (p, rollWidth))
        return false;
    if (shiftDown || std::abs (deltaX) > std::abs (deltaY))
    {
        // Small deltas add up through the remainder: 0.05 is only 0.6 of a step, but two such
        // events pass a whole one. Each axis keeps its own remainder. With Shift held and no
        // horizontal delta, the vertical one scrolls the steps.
        const auto split = roll::splitWheel ((deltaX != 0.0f ? deltaX : deltaY) * 12.0f + state.wheelSteps);
        state.wheelSteps = split.remainder;
        scrollToStep (state.firstStep - split.whole);
    }
    else
    {
        const auto split = roll::splitWheel (deltaY * 12.0f + state.wheelPitches);
        state.wheelPitches = split.remainder;
        setLowestPitch (state.lowestPitch + split.whole);
    }
    return true;
}

void PianoRollInput::scrollToStep (int step)
{
    state.firstStep = roll::clampFirstStep (step, processor.snapshot().length());
    windowChanged();
}

void PianoRollInput::setLowestPitch (int pitch)
{
    state.lowestPitch = roll::clampLowestPitch (pitch);
    windowChanged();
}

void PianoRollInput::windowChanged()
{
    if (onWindowChanged)
        onWindowChanged();
}
} // namespace quarn

#pragma once

#include "ui/PianoRollControls.h"
#include "ui/PianoRollInput.h"
#include "ui/PianoRollState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn
{
class EditSession;
class Processor;
struct Sequence;

// The MIDI view of the Surface. The Surface owns one, draws it while the
// view is MIDI and forwards its own mouse and wheel events to it; the roll
// keeps its state, its four controls (children of the Surface) and the
// playhead it last drew. Message thread only.
class PianoRoll
{
public:
    PianoRoll (Processor& processor, EditSession& session, juce::Component& surface);

    // From the Surface's resized handler.
    void layout (int surfaceWidth);
    // From every Surface refresh: the shown pattern and whether the MIDI view shows.
    void refresh (const Sequence& shown, bool visible);
    void paint (juce::Graphics& g, const Sequence& shown);

    void mouseDown (const juce::MouseEvent& e);
    void mouseDrag (const juce::MouseEvent& e);
    void mouseUp (const juce::MouseEvent& e);
    // False when the wheel was not over the roll.
    bool mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel);

    // Shows a step in the leftmost column (the "Block to edit" combo and
    // entering the view).
    void scrollToStep (int step) { input.scrollToStep (step); }
    // From the Surface timer: repaints the strips of the old and new playhead
    // when the playing position moved.
    void followPlayhead();

    PianoRollState& getState() noexcept { return state; }
    PianoRollControls& getControls() noexcept { return controls; }
    PianoRollInput& getInput() noexcept { return input; }
    int getRollWidth() const noexcept { return input.getRollWidth(); }

private:
    juce::Point<int> positionOf (const juce::MouseEvent& e) const;
    void windowChanged();

    Processor& processor;
    EditSession& session;
    juce::Component& surface;
    PianoRollState state;
    PianoRollInput input { processor, session, state };
    PianoRollControls controls { state };
    int surfaceWidth = 1280;
    int patternLength = roll::visibleSteps;
    float shownPlayhead = -1.0f;
};
} // namespace quarn

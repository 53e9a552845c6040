#pragma once

#include "ui/PianoRollState.h"

#include <functional>

namespace quarn
{
class EditSession;
class Processor;
struct Sequence;

// The piano roll's mouse and wheel handling. The Surface forwards its events
// here while the MIDI view shows; every change of the notes goes through
// Processor::edit, and the first change of a press records one history entry
// (a press that changes nothing records none). Message thread only.
class PianoRollInput
{
public:
    PianoRollInput (Processor& processor, EditSession& session, PianoRollState& state);

    void setRollWidth (int width) noexcept { rollWidth = width; }
    int getRollWidth() const noexcept { return rollWidth; }

    void mouseDown (juce::Point<int> p, bool rightButton);
    void mouseDrag (juce::Point<int> p);
    void mouseUp();
    // False when the wheel was outside the roll (the Surface may pass it on).
    bool mouseWheel (juce::Point<int> p, float deltaX, float deltaY, bool shiftDown);

    // Scrolling that keeps the window inside the pattern and the pitch range.
    void scrollToStep (int step);
    void setLowestPitch (int pitch);

    // The window moved (scroll bars and the range combo follow).
    std::function<void()> onWindowChanged;
    // Something drawn changed without a pattern change (pressed key).
    std::function<void()> onRepaint;

private:
    bool editableTrack (const Sequence& s) const;
    int selectedPosition (const Sequence& s) const;
    void pressNote (const Sequence& s, juce::Point<int> p, int clicked, bool rightButton);
    void auditionPitch (int pitch);
    void applyVelocity (int y);
    void resizeTo (juce::Point<int> p);
    void moveTo (juce::Point<int> p);
    // Applies a note edit when it changes the pattern; false when it would not.
    bool change (const std::function<bool (Sequence&)>& edit);
    void windowChanged();

    Processor& processor;
    EditSession& session;
    PianoRollState& state;
    int rollWidth = 752;
};
} // namespace quarn

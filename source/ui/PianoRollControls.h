#pragma once

#include "ui/PianoRollState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace quarn
{
// The piano roll's own controls, children of the Surface shown only in the
// MIDI view: the "Piano-roll time grid" and "Visible pitch range" combos and
// the timeline and pitch scroll bars. They write the roll state and report
// each change; show() puts them back in step with the state.
class PianoRollControls : private juce::ScrollBar::Listener
{
public:
    explicit PianoRollControls (PianoRollState& state);
    ~PianoRollControls() override;

    void addTo (juce::Component& parent);
    // Places the controls for a Surface width.
    void layout (int surfaceWidth);
    void setVisible (bool visible);
    // Scroll bar thumbs and the range combo's text from the state.
    void show (int patternLength);

    // A scroll bar or the pitch combo asks for a new window; the roll clamps it.
    std::function<void (int step)> onScrollToStep;
    std::function<void (int pitch)> onLowestPitch;
    std::function<void()> onGridChanged;

    juce::ComboBox timeGrid, pitchRange;
    juce::ScrollBar timeline { false }, pitchBar { true };

    // The lowest pitches items 1..10 of the pitch range combo offer.
    static constexpr std::array<int, 10> rangeStarts { 0, 12, 24, 36, 48, 60, 72, 84, 96, 103 };

private:
    void scrollBarMoved (juce::ScrollBar* bar, double newRangeStart) override;

    PianoRollState& state;
};
} // namespace quarn

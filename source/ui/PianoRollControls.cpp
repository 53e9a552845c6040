#include "ui/PianoRollControls.h"

#include "ui/SurfaceLayout.h"

#include <algorithm>

namespace quarn
{
PianoRollControls::PianoRollControls (PianoRollState& rollState) : state (rollState)
{
    timeGrid.setName ("Piano-roll time grid");
    timeGrid.setTooltip ("Piano-roll time grid");
    timeGrid.addItem ("1/16", 1);
    timeGrid.addItem ("1/8", 2);
    timeGrid.addItem ("1/4", 3);
    timeGrid.setSelectedId (state.timeGrid, juce::dontSendNotification);
    timeGrid.onChange = [this] {
        state.timeGrid = std::clamp (timeGrid.getSelectedId(), 1, 3);
        if (onGridChanged)
            onGridChanged();
    };

    pitchRange.setName ("Visible pitch range");
    pitchRange.setTooltip ("Visible pitch range");
    for (size_t i = 0; i < rangeStarts.size(); ++i)
        pitchRange.addItem (roll::pitchRangeText (rangeStarts[i]), (int) i + 1);
    pitchRange.onChange = [this] {
        const int id = pitchRange.getSelectedId();
        if (id >= 1 && id <= (int) rangeStarts.size() && onLowestPitch)
            onLowestPitch (rangeStarts[(size_t) id - 1]);
    };

    timeline.setName ("MIDI timeline scrollbar");
    pitchBar.setName ("MIDI pitch scrollbar");
    for (auto* bar : { &timeline, &pitchBar })
    {
        bar->setAutoHide (false);
        bar->addListener (this);
    }
    pitchBar.setRangeLimits (0.0, 128.0, juce::dontSendNotification);
    show (roll::visibleSteps);
}

PianoRollControls::~PianoRollControls()
{
    timeline.removeListener (this);
    pitchBar.removeListener (this);
}

void PianoRollControls::addTo (juce::Component& parent)
{
    for (juce::Component* c : { (juce::Component*) &timeGrid, (juce::Component*) &pitchRange,
                                (juce::Component*) &timeline, (juce::Component*) &pitchBar })
        parent.addChildComponent (c);
}

void PianoRollControls::layout (int surfaceWidth)
{
    const auto l = ui::layoutSurface (surfaceWidth, true);
    timeGrid.setBounds (l.rollGridCombo);
    pitchRange.setBounds (l.pitchRangeCombo);
    pitchBar.setBounds (l.pitchScrollBar);
    timeline.setBounds (l.timelineScrollBar);
}

void PianoRollControls::setVisible (bool visible)
{
    for (juce::Component* c : { (juce::Component*) &timeGrid, (juce::Component*) &pitchRange,
                                (juce::Component*) &timeline, (juce::Component*) &pitchBar })
        c->setVisible (visible);
}

void PianoRollControls::show (int patternLength)
{
    timeline.setRangeLimits (0.0, (double) std::max (patternLength, roll::visibleSteps), juce::dontSendNotification);
    timeline.setCurrentRange (state.firstStep, roll::visibleSteps, juce::dontSendNotification);
    pitchBar.setCurrentRange (roll::highestLowestPitch - state.lowestPitch, roll::visiblePitches,
                              juce::dontSendNotification);
    pitchRange.setText (roll::pitchRangeText (state.lowestPitch), juce::dontSendNotification);
    timeGrid.setSelectedId (state.timeGrid, juce::dontSendNotification);
}

void PianoRollControls::scrollBarMoved (juce::ScrollBar* bar, double newRangeStart)
{
    const int start = juce::roundToInt (newRangeStart);
    if (bar == &timeline && onScrollToStep)
        onScrollToStep (start);
    else if (bar == &pitchBar && onLowestPitch)
        onLowestPitch (roll::highestLowestPitch - start);
}
} // namespace quarn

#include "ui/PianoRoll.h"

#include "core/Processor.h"
#include "editing/EditSession.h"
#include "ui/PianoRollPainter.h"

#include <algorithm>

namespace quarn
{
PianoRoll::PianoRoll (Processor& p, EditSession& s, juce::Component& host) : processor (p), session (s), surface (host)
{
    controls.addTo (surface);
    controls.onScrollToStep = [this] (int step) { input.scrollToStep (step); };
    controls.onLowestPitch = [this] (int pitch) { input.setLowestPitch (pitch); };
    controls.onGridChanged = [this] { surface.repaint(); };
    input.onWindowChanged = [this] { windowChanged(); };
    input.onRepaint = [this] { surface.repaint(); };
}

void PianoRoll::layout (int width)
{
    surfaceWidth = width;
    input.setRollWidth (roll::rollWidthFor (width));
    controls.layout (width);
}

void PianoRoll::refresh (const Sequence& shown, bool visible)
{
    patternLength = shown.length();
    state.firstStep = roll::clampFirstStep (state.firstStep, patternLength);
    if (! visible)
        state.dragMode = PianoRollState::noDrag;
    shownPlayhead = processor.display().displayPosition.load(); // the whole Surface repaints after a refresh
    controls.show (patternLength);
    controls.setVisible (visible);
}

void PianoRoll::windowChanged()
{
    controls.show (patternLength);
    surface.repaint();
}

void PianoRoll::paint (juce::Graphics& g, const Sequence& shown)
{
    const int track = session.selectedTrack();
    juce::String title;
    if (track >= 0 && track < shown.tracks)
    {
        const int lane = shown.lanes[(size_t) track];
        const auto& sounds = processor.getBank().sounds;
        if (lane >= 0 && (size_t) lane < sounds.size())
            title = sounds[(size_t) lane].name;
    }
    const PianoRollScene scene { shown,
                                 track,
                                 shown.bar * stepsPerBlock + session.selectedStep(),
                                 state.window (input.getRollWidth()),
                                 std::max (0, surfaceWidth - 1280),
                                 state.auditionedPitch,
                                 shownPlayhead,
                                 title };
    paintPianoRoll (g, scene);
}

juce::Point<int> PianoRoll::positionOf (const juce::MouseEvent& e) const
{
    return e.getEventRelativeTo (&surface).getPosition();
}

void PianoRoll::mouseDown (const juce::MouseEvent& e)
{
    input.mouseDown (positionOf (e), e.mods.isRightButtonDown());
}

void PianoRoll::mouseDrag (const juce::MouseEvent& e)
{
    input.mouseDrag (positionOf (e));
}

void PianoRoll::mouseUp (const juce::MouseEvent&)
{
    input.mouseUp();
}

bool PianoRoll::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    return input.mouseWheel (positionOf (e), wheel.deltaX, wheel.deltaY, e.mods.isShiftDown());
}

void PianoRoll::followPlayhead()
{
    const float position = processor.display().displayPosition.load();
    if (position == shownPlayhead)
        return;
    const auto window = state.window (input.getRollWidth());
    const auto before = roll::playheadStrip (shownPlayhead, window);
    shownPlayhead = position;
    const auto after = roll::playheadStrip (shownPlayhead, window);
    if (! before.isEmpty())
        surface.repaint (before);
    if (! after.isEmpty())
        surface.repaint (after);
}
} // namespace quarn

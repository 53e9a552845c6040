#include "ui/PianoRollGeometry.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

namespace quarn::roll
{
int rollWidthFor (int surfaceWidth) noexcept
{
    return std::max (surfaceWidth, 1280) - 528; // narrower Surfaces are laid out at the base width
}

int columnX (int column, int rollWidth) noexcept
{
    return rollX + rollWidth * column / visibleSteps;
}

int rowY (int row) noexcept
{
    return rollTop + (visiblePitches - 1 - row) * rowHeight;
}

int columnAt (int x, int rollWidth) noexcept
{
    return std::clamp ((visibleSteps * x - visibleSteps * rollX) / rollWidth, 0, visibleSteps - 1);
}

int rowAt (int y) noexcept
{
    // Rows count from the bottom row (y 520..532) upwards.
    return std::clamp ((rollBottom - 1 - y) / rowHeight, 0, visiblePitches - 1);
}

bool inKeyboard (juce::Point<int> p) noexcept
{
    return p.x >= keyboardX && p.x < rollX && inNoteRows (p);
}

bool inRollColumns (juce::Point<int> p, int rollWidth) noexcept
{
    return p.x >= rollX && p.x < rollX + rollWidth;
}

bool inNoteRows (juce::Point<int> p) noexcept
{
    return p.y >= rollTop && p.y < rollBottom;
}

bool inVelocityLane (juce::Point<int> p, int rollWidth) noexcept
{
    return inRollColumns (p, rollWidth) && p.y >= laneTop && p.y < laneBottom;
}

bool inWheelArea (juce::Point<int> p, int rollWidth) noexcept
{
    return p.x >= keyboardX && p.x <= rollWidth + rollX - 1 && p.y >= rollTop && p.y <= laneBottom;
}

juce::Rectangle<int> noteBounds (int position, const Step& note, const RollWindow& w) noexcept
{
    const int x = rollX + w.rollWidth * (position - w.firstStep) / visibleSteps + 1;
    const int width = w.rollWidth * note.len / visibleSteps - 2;
    const int y = (w.lowestPitch - note.pitch + visiblePitches - 1) * rowHeight + rollTop;
    return { x, y, width, rowHeight };
}

bool nearRightEnd (juce::Rectangle<int> note, int x) noexcept
{
    return note.getRight() - x < 8;
}

int noteAt (const Sequence& s, int track, int clicked, juce::Point<int> p, const RollWindow& w)
{
    if (track < 0 || track >= s.tracks)
        return -1;
    const int last = std::min (clicked, s.length() - 1);
    for (int position = last; position >= std::max (0, clicked - (visibleSteps - 1)); --position)
    {
        const auto& step = s.stepAt (track, position);
        if (step.on && noteBounds (position, step, w).contains (p))
            return position;
    }
    return -1;
}

int gridSteps (int gridId) noexcept
{
    return 1 << (std::clamp (gridId, 1, 3) - 1);
}

int snapToGrid (int step, int gridId) noexcept
{
    const int g = gridSteps (gridId);
    return std::max (0, step) / g * g;
}

int laneVelocityAt (int y) noexcept
{
    return std::clamp ((laneBottom - y) * 127 / laneHeight, 1, 127);
}

int clampFirstStep (int step, int patternLength) noexcept
{
    return std::clamp (step, 0, std::max (patternLength - visibleSteps, 0));
}

int clampLowestPitch (int pitch) noexcept
{
    return std::clamp (pitch, 0, highestLowestPitch);
}

float playheadX (float position, const RollWindow& w) noexcept
{
    if (! (position >= (float) w.firstStep && position < (float) (w.firstStep + visibleSteps)))
        return -1.0f;
    return (float) rollX + (float) w.rollWidth * (position - (float) w.firstStep) / (float) visibleSteps;
}

juce::Rectangle<int> playheadStrip (float position, const RollWindow& w) noexcept
{
    const float x = playheadX (position, w);
    if (x < 0.0f)
        return {};
    return { (int) x - 3, rollTop - 1, 8, 425 };
}

WheelSplit splitWheel (float amount) noexcept
{
    const float whole = std::trunc (amount);
    return { (int) whole, amount - whole };
}

juce::String noteName (int pitch)
{
    return juce::MidiMessage::getMidiNoteName (std::clamp (pitch, 0, 127), true, true, 3);
}

juce::String pitchRangeText (int lowestPitch)
{
    return noteName (lowestPitch) + " - " + noteName (lowestPitch + visiblePitches - 1);
}

bool isBlackKey (int pitch) noexcept
{
    switch (((pitch % 12) + 12) % 12)
    {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10: return true;
        default: return false;
    }
}
} // namespace quarn::roll

#pragma once

#include "document/Step.h"
#include "ui/PianoRollGeometry.h"

#include <juce_graphics/juce_graphics.h>

namespace quarn
{
// What the piano roll remembers between events: the visible window, the
// time grid, and the press being dragged. Message thread only.
struct PianoRollState
{
    enum DragMode
    {
        noDrag = 0,
        moveDrag = 1,
        resizeDrag = 2,
        velocityDrag = 3,
        keyboardDrag = 4,
    };

    int firstStep = 0;
    int lowestPitch = roll::defaultLowestPitch;
    int timeGrid = 1; // "Piano-roll time grid" id: 1 "1/16", 2 "1/8", 3 "1/4"
    int dragMode = noDrag;

    // The press a drag starts from: the pressed note's fields, its position
    // and the pitch row under the press.
    Step originStep;
    int originPosition = 0;
    int originRow = 0;
    juce::Point<int> pressPoint;
    // A press records one history entry, at its first change of the notes.
    bool pressRecorded = false;

    int auditionedPitch = -1;                     // the key drawn pressed
    float wheelSteps = 0.0f, wheelPitches = 0.0f; // wheel fractions carried over

    roll::RollWindow window (int rollWidth) const noexcept { return { firstStep, lowestPitch, rollWidth }; }
};
} // namespace quarn

#pragma once

#include "document/Sequence.h"

#include <juce_graphics/juce_graphics.h>

namespace quarn::roll
{
// Where the piano roll sits in the Surface (Surface coordinates). The roll
// shows 16 steps in columns of rollWidth / 16 and 25 pitches in 13 px rows;
// the keyboard strip is left of it and the velocity lane below it.
constexpr int visibleSteps = 16;
constexpr int visiblePitches = 25;
constexpr int rowHeight = 13;
constexpr int rollX = 284;
constexpr int rollTop = 208;
constexpr int rollBottom = rollTop + visiblePitches * rowHeight; // 533
constexpr int keyboardX = 231;
constexpr int whiteKeyWidth = 51;
constexpr int blackKeyWidth = 33;
constexpr int laneTop = 554;
constexpr int laneHeight = 76;
constexpr int laneBottom = laneTop + laneHeight;               // 630
constexpr int highestLowestPitch = 127 - (visiblePitches - 1); // 103
constexpr int defaultLowestPitch = 48;

// The roll's width at a Surface width (752 at the base width of 1280).
int rollWidthFor (int surfaceWidth) noexcept;

// What the roll shows: its first column's position and its bottom row's pitch.
struct RollWindow
{
    int firstStep = 0;
    int lowestPitch = defaultLowestPitch;
    int rollWidth = 752;
};

// x of a column boundary, 0..16.
int columnX (int column, int rollWidth) noexcept;
// y of the top of a row counted from the bottom (0..24).
int rowY (int row) noexcept;
// The column under x and the row under y, clamped into the roll.
int columnAt (int x, int rollWidth) noexcept;
int rowAt (int y) noexcept;

// The areas that take presses.
bool inKeyboard (juce::Point<int> p) noexcept;
bool inRollColumns (juce::Point<int> p, int rollWidth) noexcept;
bool inNoteRows (juce::Point<int> p) noexcept;
bool inVelocityLane (juce::Point<int> p, int rollWidth) noexcept;
// Where the wheel scrolls the roll.
bool inWheelArea (juce::Point<int> p, int rollWidth) noexcept;

// The rectangle of a note (an on step) at a pattern position; positions left
// of the window give rectangles that start left of the roll.
juce::Rectangle<int> noteBounds (int position, const Step& note, const RollWindow& window) noexcept;
// True when x lies close enough to the note's right end to resize it.
bool nearRightEnd (juce::Rectangle<int> note, int x) noexcept;

// The note a press at `p` grabs: the positions from `clicked` back to 15
// earlier (a long note started before it), read through the track's cycle.
// Returns the note's position or -1.
int noteAt (const Sequence& sequence, int track, int clicked, juce::Point<int> p, const RollWindow& window);

// The time grid (combo ids 1..3: 1/16, 1/8, 1/4) rounds a step down to a
// multiple of 1, 2 or 4 steps.
int gridSteps (int gridId) noexcept;
int snapToGrid (int step, int gridId) noexcept;

// The velocity a press or drag at y in the velocity lane sets: 127 at the
// lane's top, 1 at and below its bottom.
int laneVelocityAt (int y) noexcept;

// The window limits: the first visible step keeps 16 steps inside the
// pattern, the lowest pitch keeps the top row at or below 127.
int clampFirstStep (int step, int patternLength) noexcept;
int clampLowestPitch (int pitch) noexcept;

// x of the playhead line at a pattern position, or -1 when it lies outside
// the 16 visible steps.
float playheadX (float position, const RollWindow& window) noexcept;
// The strip repainted for a playhead at a position (empty outside the window).
juce::Rectangle<int> playheadStrip (float position, const RollWindow& window) noexcept;

// Wheel movement is carried in fractions; this splits the accumulated
// amount into whole steps (or pitches) and what is left for the next event.
struct WheelSplit
{
    int whole = 0;
    float remainder = 0.0f;
};
WheelSplit splitWheel (float amount) noexcept;

// Note names with sharps and middle C (60) in octave 3: 0 is "C-2", 127 "G8".
juce::String noteName (int pitch);
// The pitch range combo's text for a lowest pitch, e.g. "C2 - C4".
juce::String pitchRangeText (int lowestPitch);
bool isBlackKey (int pitch) noexcept;
} // namespace quarn::roll

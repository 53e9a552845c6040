#pragma once

#include "document/Sequence.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace quarn
{
struct AudioRegion;
}

namespace quarn::grid
{
// Fixed coordinates of the step grid, in its own pixels.
constexpr int stepLeft = 304; // left edge of the step area; the header column is left of it
constexpr int rowsTop = 44;   // the ruler is above
constexpr int rowHeight = 41;
constexpr int rowSlots = 9;     // rows shown at once
constexpr int rowsBottom = 413; // rowsTop + rowSlots * rowHeight
constexpr int lastRowY = 412;
constexpr int overviewTop = 438;
constexpr int overviewHeight = 33;
constexpr int headerPressWidth = 122; // presses left of this start a row drag
constexpr int maxVisibleSteps = 1024;

constexpr std::array<int, 18> zoomLevels { 1, 2, 4, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024 };

// What the grid shows: the window onto the pattern and the pattern's size.
struct View
{
    int gridRight = 805; // right edge of the step area
    int firstStep = 0;
    int visibleSteps = 32;
    int firstRow = 0;
    int length = 16; // pattern steps, at least 1
    int tracks = 0;

    int stepAreaWidth() const noexcept { return gridRight - stepLeft; }
    float stepWidth() const noexcept { return (float) stepAreaWidth() / (float) visibleSteps; }
    // x of the left edge of a pattern step (fractions allowed).
    float xOfStep (double step) const noexcept { return (float) (stepLeft + (step - firstStep) * stepWidth()); }
    int lastRow() const noexcept { return firstRow + rowSlots - 1; }
};

// The pattern column under x, not limited to the pattern (it may be past the
// end or before the start).
int columnAtX (const View& view, int x) noexcept;
// The step under x, limited to the pattern.
int stepAtX (const View& view, int x) noexcept;
// The row slot 0..8 under y, or -1 outside the rows.
int slotAtY (int y) noexcept;
// The track under y limited to the existing tracks; -1 when there are none.
int rowAtY (const View& view, int y) noexcept;
// The track under y when a track is there, else -1.
int trackAtY (const View& view, int y) noexcept;
int rowTop (const View& view, int track) noexcept;

bool inStepArea (const View& view, juce::Point<int> p) noexcept;
bool inOverview (const View& view, juce::Point<int> p) noexcept;
bool inHeader (juce::Point<int> p) noexcept;

// Scroll positions kept inside what there is to show.
int clampFirstStep (const View& view, int step) noexcept;
int clampFirstRow (const View& view, int row) noexcept;

// The next zoom level in or out of a step count.
int nextZoomLevel (int visibleSteps, bool zoomIn) noexcept;
// Where the selected step sits across the view, 0..1.
float selectionAnchor (const View& view, int selectedStep) noexcept;

// Ruler labels: their width g and the step interval h between them.
struct RulerSpacing
{
    int labelWidth = 46;
    int interval = 4;
    bool showsBeats = true; // "3.2" rather than "3"
};
RulerSpacing rulerSpacing (float stepWidth) noexcept;
// Whether the ruler labels a visible column.
bool rulerLabelAt (const View& view, const RulerSpacing& spacing, int column) noexcept;
// x of the end marker, or none when it is out of view.
bool endMarkerX (const View& view, float& x) noexcept;

// Overview strip: steps across (max of length and visible steps) and the view window.
int overviewSpan (const View& view) noexcept;
struct Window
{
    float x0 = 0.0f, x1 = 0.0f;
};
Window overviewWindow (const View& view) noexcept;
// Track bands in the overview image (33 px high).
int overviewBandTop (int track, int tracks) noexcept;
int overviewBandHeight (int tracks) noexcept;

// Where a drag over the grid would drop: a row slot for an insert or a
// move, or a track whose sound would be replaced; target -1 for none.
struct DropTarget
{
    int target = -1;
    bool replace = false;
    bool operator== (const DropTarget& o) const noexcept { return target == o.target && replace == o.replace; }
};
// The slot boundary nearest to y (0..tracks).
int insertionSlot (const View& view, int y) noexcept;
// A library sound: replace on a step track's name line, else insert while
// there is room.
DropTarget soundDropTarget (const View& view, juce::Point<int> p, const Sequence& sequence) noexcept;
// A track row dragged from its header; its own slots are no target.
DropTarget rowDropTarget (const View& view, juce::Point<int> p, int fromTrack) noexcept;
// The slot number the status line names for a move.
int moveSlotNumber (int fromTrack, int target) noexcept;

// Audio lanes: source samples per pattern step of a clip at a tempo and a
// tune in semitones, and the step where a clip's window ends (the pattern's
// length for a looping clip).
double samplesPerStep (double sampleRate, double tempo, float tune) noexcept;
double clipEndStep (const AudioRegion& region, double samplesPerStep, int length) noexcept;

// Areas one playhead position covers in the step area and in the overview.
juce::Rectangle<int> playheadStrip (const View& view, float playhead) noexcept;
juce::Rectangle<int> overviewPlayheadStrip (const View& view, float playhead) noexcept;
} // namespace quarn::grid

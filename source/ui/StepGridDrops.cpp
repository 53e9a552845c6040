/*
 * Works out where a dragged row or library sound would land, and scrolls the rows while the
 * pointer rests near the top or bottom. Each move stores the pointer and dropKind, asks targetFor
 * for the target and starts or stops the timer; ticks repeat the target search from the stored
 * point. A dropped sound goes to the owner's callbacks, and so does an audio file, which uses no
 * target.
 */
#include "ui/StepGrid.h"

#include "core/Processor.h"
#include "library/Bank.h"

namespace quarn
{
namespace
{
    constexpr int autoScrollMs = 90;
    constexpr int topZoneStart = 41, topZoneEnd = 56;
    constexpr int bottomZoneStart = 401, bottomZoneEnd = 415;
} // namespace

void StepGrid::setDrop (DropKind kind, grid::DropTarget target)
{
    // Moves arrive far more often than the target changes, so an unchanged one costs no repaint.
    if (kind == dropKind && target == drop)
        return;
    dropKind = kind;
    drop = target;
    repaint();
}

// Stops the timer too, so that no later tick sets a target again.
void StepGrid::clearDrop()
{
    stopTimer();
    setDrop (DropKind::none, {});
}

grid::DropTarget StepGrid::targetFor (juce::Point<int> p) const
{
    if (dropKind == DropKind::row)
    {
        // A row index from before another edit landed would move the wrong track.
        if (processor.getVersion() != versionAtPress)
            return {};
        return grid::rowDropTarget (view(), p, dragFromTrack);
    }
    return grid::soundDropTarget (view(), p, sequence);
}

void StepGrid::dragRow (juce::Point<int> p)
{
    lastDragPoint = p;
    // Set ahead of the call below because targetFor chooses its branch by dropKind.
    dropKind = DropKind::row;
    setDrop (DropKind::row, targetFor (p));
    updateAutoScroll (p);
}

bool StepGrid::inAutoScrollZone (juce::Point<int> p) const noexcept
{
    // A zone counts only while rows remain hidden on that side, so scrolling ends at the first or
    // last track.
    const bool up = p.y >= topZoneStart && p.y <= topZoneEnd && firstRow > 0;
    const bool down = p.y >= bottomZoneStart && p.y <= bottomZoneEnd && firstRow + grid::rowSlots < sequence.tracks;
    return up || down;
}

void StepGrid::updateAutoScroll (juce::Point<int> p)
{
    if (! inAutoScrollZone (p))
        stopTimer();
    else if (! isTimerRunning())
        startTimer (autoScrollMs);
}

void StepGrid::timerCallback()
{
    autoScrollTick();
}

void StepGrid::autoScrollTick()
{
    const bool dragging = mode == DragMode::rowDrag || dropKind == DropKind::sound;
    // The pointer may have left the edge zone without a move reaching us.
    if (! dragging || ! isVisible() || ! inAutoScrollZone (lastDragPoint))
    {
        stopTimer();
        return;
    }
    // The zone check has passed, so y up to 56 means the top zone and anything else the bottom
    // one.
    scrollTo (firstStep, firstRow + (lastDragPoint.y < topZoneEnd + 1 ? -1 : 1));
    // The pointer is still but another row now lies under it, so the target is found again after
    // the scroll.
    setDrop (dropKind, targetFor (lastDragPoint));
}

// ---------------------------------------------------------------------------
// Library sounds

int StepGrid::soundOf (const SourceDetails& details)
{
    const auto& d = details.description;
    // Sounds are dragged as a whole number; other descriptions give -1, which
    // isInterestedInDragSource refuses.
    if (! (d.isInt() || d.isInt64()))
        return -1;
    return (int) d;
}

bool StepGrid::isInterestedInDragSource (const SourceDetails& details)
{
    const int sound = soundOf (details);
    return sound >= 0 && (size_t) sound < processor.getBank().sounds.size();
}

void StepGrid::itemDragEnter (const SourceDetails& details)
{
    itemDragMove (details);
}

void StepGrid::itemDragMove (const SourceDetails& details)
{
    lastDragPoint = details.localPosition;
    dropKind = DropKind::sound;
    setDrop (DropKind::sound, targetFor (lastDragPoint));
    updateAutoScroll (lastDragPoint);
}

void StepGrid::itemDragExit (const SourceDetails&)
{
    clearDrop();
}

void StepGrid::itemDropped (const SourceDetails& details)
{
    const int sound = soundOf (details);
    dropKind = DropKind::sound;
    // Uses the drop's own position, and is read before clearDrop resets dropKind. The drop is
    // cleared before the callbacks, so they run with no drag pending.
    const auto target = targetFor (details.localPosition);
    clearDrop();
    if (target.target < 0 || ! isInterestedInDragSource (details))
        return;
    if (target.replace)
        onReplaceSound (target.target, sound);
    else
        onInsertSound (target.target, sound);
}

// ---------------------------------------------------------------------------
// One audio file from outside

bool StepGrid::isInterestedInFileDrag (const juce::StringArray& files)
{
    return files.size() == 1 && sequence.tracks < maxTracks;
}

void StepGrid::filesDropped (const juce::StringArray& files, int, int)
{
    // Checks again at the drop, as the track count may have reached maxTracks during the drag.
    if (isInterestedInFileDrag (files))
        onAudioFileDropped (juce::File (files[0]));
}
} // namespace quarn

/*
 * Copies, inserts, moves, removes and clears track rows, and assigns sounds and cycles. Mixer
 * values live outside the Sequence, so a command that shifts rows must shift them by hand
 * alongside the edit, and must first record the mixer rows it will write. Adding, duplicating and
 * pasting a whole track all end in insertRow, while cutting goes through moveOrRemoveTrack; these
 * two take the history entry, so their callers do not.
 */
#include "editing/EditSession.h"

#include "clips/AudioRegion.h"
#include "core/Processor.h"
#include "document/EmptyPattern.h"
#include "editing/CommandIds.h"
#include "editing/TrackSlots.h"

#include <algorithm>

namespace quarn
{
CopiedRow EditSession::copyRow (bool entire)
{
    const auto s = processor.snapshot();
    const int track = currentTrack;
    CopiedRow row;
    row.steps = copyRowSteps (s, track, ! entire);
    if (entire)
    {
        row.region = s.regions[(size_t) track];
        row.lane = s.lanes[(size_t) track];
        row.cycle = s.cycle[(size_t) track];
        row.mixer = mixer.read (track);
    }
    return row;
}

bool EditSession::clipboardCommand (int command)
{
    auto& clipboard = rowClipboard();
    const auto s = processor.snapshot();
    switch (command)
    {
        case commandIds::copyEntire:
            clipboard.row = copyRow (true);
            clipboard.hasContent = true;
            return true;
        case commandIds::copySteps:
            if (hasClip (s, currentTrack))
                return false;
            clipboard.row = copyRow (false);
            clipboard.hasContent = true;
            return true;
        case commandIds::cutTrack:
            // moveOrRemoveTrack would refuse to remove the only track, so this is checked before
            // the clipboard is overwritten.
            if (s.tracks < 2)
                return false;
            clipboard.row = copyRow (true);
            clipboard.hasContent = true;
            moveOrRemoveTrack (0);
            return true;
        case commandIds::pasteTrack: break;
        default: return false;
    }

    if (! clipboard.hasContent)
        return false;
    // Copied steps replace those of the selected track; a whole row becomes a new track right
    // after it.
    if (clipboard.row.lane < 0)
    {
        if (hasClip (s, currentTrack))
            return false;
        pushHistory (0, 0);
        const int track = currentTrack;
        const auto steps = clipboard.row.steps; // the clipboard may change under a nested edit
        edit ([track, &steps] (Sequence& q) { pasteRowSteps (q, track, steps); });
        refresh();
        return true;
    }
    if (s.tracks >= maxTracks)
        return false;
    const auto row = clipboard.row;
    insertRow (currentTrack + 1, row);
    return true;
}

void EditSession::insertRow (int p, const CopiedRow& row)
{
    const int tracks = trackCount();
    // The cast through uint32_t turns a lane of -1 into 4294967295, so one comparison rejects both
    // negative and too large sounds, steps-only rows included.
    if (tracks > maxTracks - 1 || p < 0 || p > tracks
        || (size_t) (uint32_t) row.lane >= processor.getBank().sounds.size())
        return;

    pushHistory (p, tracks + 1);
    // Runs from the top down so that no row is overwritten before it was read: with 4 tracks and p
    // = 2, row 3 goes to 4, then 2 to 3. Row 4 is written too, hence the tracks + 1 above.
    for (int i = tracks; i > p; --i)
        mixer.write (i, mixer.read (i - 1));
    mixer.write (p, row.mixer);

    edit ([p, &row] (Sequence& s) { insertTrackRow (s, p, row); }, true);
    currentTrack = p;
    refresh();
    link.revealRow (p);
    link.audition (p);
}

void EditSession::addTrack (int sound, bool duplicate)
{
    const int tracks = trackCount();
    if (tracks >= maxTracks)
        return;
    // Duplicating ignores sound and appends the selected row at the end, not next to it.
    if (duplicate)
        insertRow (tracks, copyRow (true));
    else
        insertTrack (tracks, sound);
}

void EditSession::insertTrack (int position, int sound)
{
    const int tracks = trackCount();
    if (tracks >= maxTracks)
        return;
    CopiedRow row;
    row.lane = sound;
    // Clamped only for this lookup; insertRow rejects a position outside the pattern.
    row.mixer = mixer.defaults (std::clamp (position, 0, maxTracks - 1));
    insertRow (position, row);
}

void EditSession::moveOrRemoveTrack (int d)
{
    const int tracks = trackCount();
    const int s = currentTrack;
    const int target = s + d;
    if (tracks < 2 || target < 0 || target >= tracks || s < 0 || s >= tracks)
        return;

    if (d == 0)
    {
        pushHistory (s, tracks);
        // Rows after the gap move down by one, in rising order, and the last one is reset since
        // its track is gone.
        for (int t = s; t < tracks - 1; ++t)
            mixer.write (t, mixer.read (t + 1));
        mixer.reset (tracks - 1);
        edit ([s] (Sequence& q) { removeTrackRow (q, s); }, true);
        // Deleting the last of 5 tracks gives min(3, 4) = 3, the new last one.
        currentTrack = std::min (tracks - 2, s);
    }
    else
    {
        // Covers both places and the rows between them. Moving 1 to 4 shifts rows 2, 3 and 4 to 1,
        // 2 and 3, then the saved row goes to 4.
        pushHistory (std::min (s, target), std::max (s, target) + 1);
        const auto moving = mixer.read (s);
        const int towards = d > 0 ? 1 : -1;
        for (int t = s; t != target; t += towards)
            mixer.write (t, mixer.read (t + towards));
        mixer.write (target, moving);
        edit ([s, target] (Sequence& q) { moveTrackSlot (q, s, target); }, true);
        currentTrack = target;
    }
    refresh();
    link.revealRow (currentTrack);
}

void EditSession::replaceSound (int track, int sound)
{
    const auto s = processor.snapshot();
    if (track < 0 || track >= s.tracks || hasClip (s, track))
        return;
    // Choosing the sound already in place records nothing but still selects and auditions the
    // track.
    if (sound != s.lanes[(size_t) track])
    {
        pushHistory (0, 0);
        edit ([track, sound] (Sequence& q) { q.lanes[(size_t) track] = sound; });
    }
    currentTrack = track;
    refresh();
    link.audition (track);
}

// Creates the pad tracks up to a pad (never beyond 16) with the default pad sounds.
int EditSession::ensurePadTracks (Sequence& s, int pad) const
{
    // With 3 tracks, pad 5 creates tracks 3, 4 and 5; a pad that already has its track changes
    // nothing.
    while (s.tracks <= pad && s.tracks < (int) defaultPadLanes.size())
    {
        s.lanes[(size_t) s.tracks] = defaultPadLanes[(size_t) s.tracks];
        ++s.tracks;
    }
    return pad;
}

void EditSession::assignPad (int pad, int sound)
{
    if (! validSound (sound) || pad < 0 || pad >= (int) defaultPadLanes.size())
        return;
    pushHistory (0, 0);
    edit ([this, pad, sound] (Sequence& s) {
        ensurePadTracks (s, pad);
        s.lanes[(size_t) pad] = sound;
        // A track with a region counts as a clip track, so the region has to go for the sound to
        // take over.
        s.regions[(size_t) pad] = nullptr;
    });
    currentTrack = currentPad = pad;
    link.audition (pad);
    refresh();
}

void EditSession::setTrackCycle (int cycle)
{
    pushHistory (0, 0);
    const bool pads = currentView == View::pads;
    const int target = pads ? currentPad : currentTrack;
    if (target < 0 || target >= maxTracks)
        return;
    edit ([this, pads, target, cycle] (Sequence& s) {
        // In the pad view the target may have no track yet.
        if (pads)
            ensurePadTracks (s, target);
        s.cycle[(size_t) target] = std::clamp (cycle, 0, maxCycle);
    });
    refresh();
}

void EditSession::clearSteps()
{
    pushHistory (0, 0);
    processor.setRecording (false);
    edit (
        [] (Sequence& s) {
            // Fresh stamps tell the audio copy that every block changed.
            for (int b = 0; b < maxBlocks; ++b)
            {
                s.pages[(size_t) b] = nullptr;
                s.revisions[(size_t) b] = nextPageRevision();
            }
        },
        true);
    refresh();
}

void EditSession::clearAll()
{
    const int tracks = trackCount();
    pushHistory (0, tracks);
    processor.stop();
    for (int t = 0; t < tracks; ++t)
        mixer.reset (t);
    edit ([] (Sequence& s) { clearToEmptyPattern (s); }, true);
    currentTrack = 0;
    currentStep = 0;
    refresh();
}
} // namespace quarn

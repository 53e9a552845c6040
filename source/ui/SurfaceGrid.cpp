// The Surface's side of the step grid: what each of the grid's requests
// becomes in the editing session.

#include "core/Processor.h"
#include "ui/Surface.h"

namespace quarn
{
// Hooks the grid's callbacks to the session, so the grid itself never calls EditSession through
// them.
void Surface::connectStepGrid()
{
    auto& g = stepGrid;
    g.onSelect = [this] (int track, int position) { selectAt (track, position); };
    // The history entry names one row as a range, track up to track + 1; onBeforeEdit passes the
    // empty range 0, 0 instead.
    g.onTrackTouched = [this] (int track) { editing.pushHistory (track, track + 1); };
    g.onChanged = [this] { editing.refresh(); };
    g.onBeforeEdit = [this] { editing.pushHistory (0, 0); };
    g.onOpenTrack = [this] {
        switchView (trackHasClip (editing.selectedTrack()) ? EditSession::View::audio : EditSession::View::midi);
    };
    g.onAddTrack = [this] {
        // A negative sound means the browser has none chosen, and the selected row's lane stands
        // in if that row exists. The max turns a lane that is negative too into sound 0.
        int sound = browser.selectedSound();
        if (sound < 0 && editing.selectedTrack() < viewSequence.tracks)
            sound = viewSequence.lanes[(size_t) editing.selectedTrack()];
        editing.addTrack (std::max (0, sound), false);
    };
    g.onClearAll = [this] { editing.clearAll(); };
    g.onClearSteps = [this] { editing.clearSteps(); };
    g.onInsertSound = [this] (int slot, int sound) { editing.insertTrack (slot, sound); };
    g.onReplaceSound = [this] (int track, int sound) { editing.replaceSound (track, sound); };
    // Dragging row 2 to row 5 sends an offset of 3. An offset of 0 must not get through, because
    // moveOrRemoveTrack takes 0 as a request to delete the track.
    g.onMoveTrack = [this] (int from, int to) {
        // The grid moves the row it dragged; the session moves the selected one.
        if (from == editing.selectedTrack() && to != from)
            editing.moveOrRemoveTrack (to - from);
    };
    g.onAddAudioTrack = [this] { editing.newAudioTrack(); };
    g.onAudioFileDropped = [this] (const juce::File& file) { editing.importAudio (file, true); };
    g.onTrackMenu = [this] (juce::Point<int> p) {
        if (menus.track)
            menus.track (p);
    };
    g.onFillMenu = [this] (juce::Point<int> p) {
        if (menus.fill)
            menus.fill (p);
    };
    // Without a hook the key counts as unhandled.
    g.onTrackKey = [this] (const juce::KeyPress& key) { return menus.trackKey != nullptr && menus.trackKey (key); };
}

void Surface::revealRow (int track)
{
    stepGrid.revealRow (track);
}

void Surface::revealPosition (int position)
{
    stepGrid.revealStep (position);
}
} // namespace quarn

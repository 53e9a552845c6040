#pragma once

#include "core/PresetActions.h"
#include "document/Sequence.h"
#include "editing/BlockOperations.h"
#include "editing/CopiedRow.h"
#include "editing/HistoryEntry.h"
#include "editing/MenuTicket.h"
#include "editing/MixerParameters.h"
#include "editing/SurfaceLink.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace quarn
{
class Processor;

// The editing side of one editor window: its selection, its undo history
// and block clipboard, and every command that changes the pattern. Each
// recorded command takes its history entry first, changes the pattern with
// one Processor::edit and then refreshes the window through the link.
// Message thread only.
class EditSession
{
public:
    // Views of the work area.
    enum class View
    {
        steps = 0,
        midi = 1,
        pads = 2,
        audio = 3,
    };

    EditSession (Processor& processor, SurfaceLink& link, juce::Random& random = juce::Random::getSystemRandom());

    // ---- The editor's state: one copy, here. The setters keep each value in
    // its range (a track of 0..maxTracks-1, a step of the block 0..15, a pad
    // 0..15); refresh() then keeps the selection inside the pattern.
    int selectedTrack() const noexcept { return currentTrack; }
    int selectedStep() const noexcept { return currentStep; } // inside the editing block
    int selectedPad() const noexcept { return currentPad; }
    View view() const noexcept { return currentView; }
    bool knobDragging() const noexcept { return dragging; }
    const std::vector<HistoryEntry>& undoStack() const noexcept { return undoEntries; } // newest last
    const std::vector<HistoryEntry>& redoStack() const noexcept { return redoEntries; }
    void setSelectedTrack (int track) noexcept;
    void setSelectedStep (int step) noexcept;
    void setSelectedPad (int pad) noexcept;
    void setView (View v) noexcept;

    BlockClipboard blockClipboard;

    // ---- History
    HistoryEntry captureEntry (int firstTrack, int endTrack);
    // Records the pattern and the mixer rows of tracks firstTrack..endTrack-1.
    void pushHistory (int firstTrack, int endTrack);
    // Undo (false) or redo (true) one entry.
    void historyMove (bool redo);
    void clearHistory();
    bool canUndo() const noexcept { return ! undoEntries.empty(); }
    bool canRedo() const noexcept { return ! redoEntries.empty(); }

    // A full program load or a preset file: the history starts afresh.
    void loadProgram (int program);
    PresetResult savePreset (const juce::File& chosen);
    PresetResult openPreset (const juce::File& file);

    // ---- Menus and dialogs
    MenuTicket openMenu() const;
    bool isCurrent (const MenuTicket& ticket) const;
    // The Edit/track menu, the Fill menu (ids in editing/CommandIds.h) and the
    // Euclidean dialog; stale or dismissed results do nothing. The menu results
    // say whether the id named a command that ran.
    bool blockMenuResult (const MenuTicket& ticket, int id);
    bool fillMenuResult (const MenuTicket& ticket, int id);
    void euclideanResult (const MenuTicket& ticket, int hits, int length, int rotation);

    // ---- Selection and the selected step
    // Keeps the selection inside the pattern and refreshes the window.
    void refresh();
    void selectAt (int track, int position);
    void selectBlock (int block);
    void alter (const std::function<void (Step&)>& fn);
    void editValue (int knob, double value);
    // A drag of a step knob or of the length or swing slider records one
    // entry, at its start; the values it passes through record none.
    void knobDragStarted();
    void knobDragEnded() { dragging = false; }
    void knobValueChanged (int knob, double value);
    // Delete or Backspace: false when it does not apply.
    bool switchOffSelectedStep();

    // ---- Pattern settings
    // Each records an entry, but not inside a drag (see knobDragStarted).
    void setLength (int steps);
    void setSwing (int percent);
    void toggleLoopBlock();
    void togglePadMidi();
    void toggleRecording();
    void setTrackCycle (int cycle);

    // ---- Tracks and the track clipboard
    CopiedRow copyRow (bool entire);
    // commandIds::copyEntire, copySteps, cutTrack or pasteTrack; true when done.
    bool clipboardCommand (int command);
    void insertRow (int position, const CopiedRow& row);
    void addTrack (int sound, bool duplicate);
    void insertTrack (int position, int sound);
    // 0 deletes the selected track, any other distance moves it.
    void moveOrRemoveTrack (int delta);
    void replaceSound (int track, int sound);
    void assignPad (int pad, int sound);
    void clearSteps();
    void clearAll();

    // ---- Audio tracks
    // What a file chooser remembers while it is open.
    struct AudioChoice
    {
        bool newTrack = true;
        int32_t track = 0;
        std::shared_ptr<AudioRegion> region;
    };
    void newAudioTrack();
    // Opening the chooser: a track without a clip always gets a new track.
    AudioChoice beginAudioChoice (bool newTrack);
    // The chooser's file: a replacement whose destination moved on is refused.
    void audioChosen (const AudioChoice& choice, const juce::File& file);
    void importAudio (const juce::File& file, bool newTrack);
    // A clip edit on a copy of the selected track's region; callers record first.
    void editClip (const std::function<void (AudioRegion&)>& change);

    // ---- Rhythm tools and generators
    void fillTrack (int track, const juce::String& text);
    void rhythmTools (int command);
    void fillPatternWithRhythm (int rhythm);
    void inspireFromBank (int bank);
    void rhythmOnly (int program);
    void transferRhythmFrom (const Sequence& source);
    void evolveGroove();

    // ---- Blocks
    void copyBlock();
    void pasteBlock();
    void duplicateBlockAtEnd();
    void clearTimelineSelection();

private:
    void edit (const std::function<void (Sequence&)>& fn, bool restart = false);
    int trackCount();
    bool hasClip (const Sequence& s, int track) const;
    bool validSound (int sound) const;
    int ensurePadTracks (Sequence& s, int pad) const;

    int32_t currentTrack = 1;
    int32_t currentStep = 4;
    int32_t currentPad = 0;
    View currentView = View::steps;
    bool dragging = false;
    std::vector<HistoryEntry> undoEntries, redoEntries;

    Processor& processor;
    SurfaceLink& link;
    juce::Random& random;
    MixerParameters mixer;
};
} // namespace quarn

/*
 * Applies menu, knob and dialog results to the processor's pattern and keeps the undo and redo
 * stacks. A typical command reads a snapshot to check that it applies, calls pushHistory, changes
 * the pattern through edit, then calls refresh, which pulls the selection back into the pattern
 * and updates the window. pushHistory has to come before both the edit and any mixer write,
 * because it captures the state as it stands. Menus and dialogs hand back the ticket they were
 * opened with, so a result that arrives after the pattern changed is dropped.
 */
#include "editing/EditSession.h"

#include "core/HostPrograms.h"
#include "core/Processor.h"
#include "document/FactoryRhythms.h"
#include "document/PatternLength.h"
#include "editing/CommandIds.h"
#include "editing/RhythmTools.h"
#include "library/Programs.h"

#include <algorithm>

namespace quarn
{
EditSession::EditSession (Processor& p, SurfaceLink& surfaceLink, juce::Random& randomSource)
    : processor (p), link (surfaceLink), random (randomSource), mixer (p.getState())
{
}

void EditSession::edit (const std::function<void (Sequence&)>& fn, bool restart)
{
    processor.edit (fn, restart);
}

int EditSession::trackCount()
{
    return processor.snapshot().tracks;
}

bool EditSession::hasClip (const Sequence& s, int track) const
{
    return track >= 0 && track < maxTracks && s.regions[(size_t) track] != nullptr;
}

bool EditSession::validSound (int sound) const
{
    return sound >= 0 && (size_t) sound < processor.getBank().sounds.size();
}

// ---------------------------------------------------------------------------
// History

HistoryEntry EditSession::captureEntry (int firstTrack, int endTrack)
{
    HistoryEntry entry;
    entry.sequence = processor.snapshot();
    entry.selectedTrack = currentTrack;
    // The range is cut to 0..maxTracks-1, and its first row is kept so that mixer[i] belongs to
    // track firstMixerTrack + i. A range of 0, 0 stores no rows, for commands that leave the mixer
    // alone.
    entry.firstMixerTrack = std::max (0, firstTrack);
    for (int t = std::max (0, firstTrack); t < std::min (endTrack, maxTracks); ++t)
        entry.mixer.push_back (mixer.read (t));
    return entry;
}

void EditSession::pushHistory (int firstTrack, int endTrack)
{
    // Drops the oldest entries down to historyLimit - 1, so that the push below ends at
    // historyLimit at most.
    if ((int) undoEntries.size() >= historyLimit)
        undoEntries.erase (undoEntries.begin(), undoEntries.end() - (historyLimit - 1));
    undoEntries.push_back (captureEntry (firstTrack, endTrack));
    // After a new change the undone states no longer follow from the pattern, so redo is emptied.
    redoEntries.clear();
}

// Undo and redo are one exchange: the newest entry leaves one stack and the present state goes
// onto the other, so a second call in the opposite direction restores it.
void EditSession::historyMove (bool redo)
{
    auto& source = redo ? redoEntries : undoEntries;
    auto& target = redo ? undoEntries : redoEntries;
    if (source.empty())
        return;

    // Hits played while the pattern is swapped must not land in the restored one.
    processor.setRecording (false);

    HistoryEntry entry = std::move (source.back());
    source.pop_back();
    const int rows = (int) entry.mixer.size();
    // Captures the same mixer rows that the entry holds, and does so before they are overwritten
    // below; otherwise the opposite move would bring back the wrong values.
    target.push_back (captureEntry (entry.firstMixerTrack, entry.firstMixerTrack + rows));

    for (int i = 0; i < rows; ++i)
        mixer.write (entry.firstMixerTrack + i, entry.mixer[(size_t) i]);

    edit ([&entry] (Sequence& s) { s = entry.sequence; }, true);
    currentTrack = entry.selectedTrack;
    refresh();
    link.revealRow (currentTrack);
    link.revealPosition (processor.snapshot().bar * stepsPerBlock + currentStep);
}

void EditSession::clearHistory()
{
    undoEntries.clear();
    redoEntries.clear();
}

void EditSession::loadProgram (int program)
{
    changeProgram (processor, programCatalogue(), program);
    clearHistory();
    refresh();
}

PresetResult EditSession::savePreset (const juce::File& chosen)
{
    // The qualifier is needed because the member of the same name hides the free function. A
    // failed save keeps the history.
    auto result = quarn::savePreset (processor, chosen);
    if (result.ok)
        clearHistory();
    refresh();
    return result;
}

PresetResult EditSession::openPreset (const juce::File& file)
{
    auto result = quarn::openPreset (processor, file);
    if (result.ok)
        clearHistory();
    refresh();
    return result;
}

// ---------------------------------------------------------------------------
// Selection and the selected step

void EditSession::setSelectedTrack (int track) noexcept
{
    currentTrack = std::clamp (track, 0, maxTracks - 1);
}

void EditSession::setSelectedStep (int step) noexcept
{
    currentStep = std::clamp (step, 0, stepsPerBlock - 1);
}

void EditSession::setSelectedPad (int pad) noexcept
{
    currentPad = std::clamp (pad, 0, 15); // the 16 performance pads
}

void EditSession::setView (View v) noexcept
{
    currentView = (View) std::clamp ((int) v, (int) View::steps, (int) View::audio);
}

void EditSession::refresh()
{
    const auto s = processor.snapshot();
    if (s.tracks == 0 && currentView == View::midi)
        currentView = View::steps;
    currentTrack = std::clamp (currentTrack, 0, std::max (0, s.tracks - 1));
    // Last step of the editing block that lies inside the pattern: with length 20 and bar 1 it is
    // min(15, 20 - 1 - 16) = 3. It is negative when the block starts at or past the end, hence the
    // max below.
    const int lastInBlock = std::min (stepsPerBlock - 1, s.length() - 1 - s.bar * stepsPerBlock);
    currentStep = std::clamp (currentStep, 0, std::max (0, lastInBlock));
    link.refresh();
}

void EditSession::selectAt (int track, int position)
{
    const auto s = processor.snapshot();
    currentTrack = std::clamp (track, 0, std::max (0, s.tracks - 1));
    position = std::clamp (position, 0, std::max (0, s.length() - 1));
    // Position 37 gives step 5 of block 2.
    currentStep = position % stepsPerBlock;
    const int block = position / stepsPerBlock;
    if (block != s.bar)
        edit ([block] (Sequence& q) { q.bar = block; }); // selecting is not recorded
    refresh();
}

void EditSession::selectBlock (int block)
{
    selectAt (currentTrack, block * stepsPerBlock);
    link.revealPosition (block * stepsPerBlock);
}

void EditSession::alter (const std::function<void (Step&)>& fn)
{
    // The selection is read out before the edit, while the block comes from the sequence being
    // edited. No history is recorded here, so the caller does that.
    const int track = currentTrack, step = currentStep;
    edit ([&] (Sequence& s) { fn (trackStepForWrite (s, track, s.bar * stepsPerBlock + step)); });
    refresh();
}

void EditSession::editValue (int knob, double value)
{
    // Truncates towards zero, so 2.9 becomes 2. The casts below do not clamp, so the value must
    // already fit its field.
    const int v = (int) value;
    // The same knob number writes another field in the MIDI view: knob 0 sets pitch there and vel
    // elsewhere.
    const bool midi = currentView == View::midi;
    alter ([knob, v, midi] (Step& step) {
        if (midi)
        {
            if (knob == 0)
                step.pitch = (uint8_t) v;
            else if (knob == 1)
                step.vel = (uint8_t) v;
            else
                step.len = (uint8_t) v;
            return;
        }
        switch (knob)
        {
            case 0: step.vel = (uint8_t) v; break;
            case 1: step.chance = (uint8_t) v; break;
            case 2: step.ms = (int8_t) v; break;
            default: step.repeat = (uint8_t) v; break;
        }
    });
}

void EditSession::knobDragStarted()
{
    pushHistory (0, 0);
    dragging = true;
}

void EditSession::knobValueChanged (int knob, double value)
{
    // Within a drag knobDragStarted has already recorded; a change outside one gets its own entry.
    if (! dragging)
        pushHistory (0, 0);
    editValue (knob, value);
}

bool EditSession::switchOffSelectedStep()
{
    const auto s = processor.snapshot();
    // Checked before pushHistory, so that a key press that does not apply leaves no undo entry.
    if (s.tracks < 1 || (currentView != View::steps && currentView != View::midi) || hasClip (s, currentTrack))
        return false;
    pushHistory (0, 0);
    alter ([] (Step& step) { step.on = false; });
    return true;
}

// ---------------------------------------------------------------------------
// Pattern settings

void EditSession::setLength (int steps)
{
    if (! dragging)
        pushHistory (0, 0);
    edit ([steps] (Sequence& s) { setPatternLength (s, steps); });
    refresh();
}

void EditSession::setSwing (int percent)
{
    if (! dragging)
        pushHistory (0, 0);
    edit ([percent] (Sequence& s) { s.swing = std::clamp (percent, 0, 100); });
    refresh();
}

void EditSession::toggleLoopBlock()
{
    pushHistory (0, 0);
    edit ([] (Sequence& s) { s.loopBlock = ! s.loopBlock; });
    refresh();
}

void EditSession::togglePadMidi()
{
    pushHistory (0, 0);
    edit ([] (Sequence& s) { s.padMidi = ! s.padMidi; });
    refresh();
}

void EditSession::toggleRecording()
{
    const bool armed = processor.transport().recordArmed.load();
    if (! armed)
        pushHistory (0, 0); // so that the whole overdub can be undone
    processor.setRecording (! armed);
    refresh();
}

// ---------------------------------------------------------------------------
// Menus and dialogs

MenuTicket EditSession::openMenu() const
{
    return { processor.getVersion(), currentTrack };
}

bool EditSession::isCurrent (const MenuTicket& ticket) const
{
    // Both must match, because most commands act on currentTrack: a menu opened on track 2 must
    // not delete track 3 after the selection moved.
    return ticket.version == processor.getVersion() && ticket.selectedTrack == currentTrack;
}

bool EditSession::blockMenuResult (const MenuTicket& ticket, int id)
{
    namespace ids = commandIds;
    if (id == 0 || ! isCurrent (ticket))
        return false;
    // Handled before the track check, so that undo can also bring tracks back into a pattern that
    // has none.
    if (id == ids::undo || id == ids::redo)
    {
        historyMove (id == ids::redo);
        return true;
    }

    const auto s = processor.snapshot();
    if (s.tracks == 0)
        return false;

    if (id == ids::evolve)
    {
        evolveGroove();
        return true;
    }
    // Bank ids have no upper limit here, so this branch takes everything from 1000 up; an index
    // past the catalogue's banks yields false.
    if (id >= ids::firstBank)
    {
        inspireFromBank (id - ids::firstBank);
        return id - ids::firstBank < programCatalogue().bankNames().size();
    }
    if (id >= ids::copyEntire && id <= ids::pasteTrack)
    {
        clipboardCommand (id);
        return true;
    }
    switch (id)
    {
        case ids::moveUp: moveOrRemoveTrack (-1); return true;
        case ids::moveDown: moveOrRemoveTrack (1); return true;
        case ids::deleteTrack: moveOrRemoveTrack (0); return true;
        case ids::euclidean:
        {
            const int c = s.cycle[(size_t) currentTrack];
            // The suggested length is the track's cycle, or 16 when that is 0, cut to the pattern:
            // cycle 0 in a 12-step pattern gives 12.
            link.openEuclideanDialog (openMenu(), s.length(), std::min (s.length(), c == 0 ? 16 : c));
            return true;
        }
        case ids::duplicateTrack: addTrack (s.lanes[(size_t) currentTrack], true); return true;
        case ids::copyBlock: copyBlock(); return true;
        case ids::pasteBlock: pasteBlock(); return true;
        case ids::duplicateBlock: duplicateBlockAtEnd(); return true;
        case ids::clearSelection: clearTimelineSelection(); return true;
        default: break;
    }
    if (id >= ids::firstRhythm && id < ids::firstRhythm + factoryRhythmCount)
    {
        fillPatternWithRhythm (id - ids::firstRhythm);
        return true;
    }
    if (id >= ids::rotateLeft && id <= ids::clearNotes)
    {
        rhythmTools (id);
        return true;
    }
    return false;
}

bool EditSession::fillMenuResult (const MenuTicket& ticket, int id)
{
    namespace ids = commandIds;
    if (id == 0 || ! isCurrent (ticket))
        return false;
    const auto s = processor.snapshot();
    const int track = ticket.selectedTrack;
    if (track < 0 || track >= s.tracks)
        return false;

    juce::String text;
    // Id 3 is fillPatterns[2]. An id in neither range leaves text empty, and the check below then
    // returns before anything is recorded.
    if (id >= ids::firstFill && id < ids::firstFill + (int) fillPatterns.size())
        text = fillPatterns[(size_t) (id - ids::firstFill)].text;
    else if (id >= ids::firstFillRhythm && id < ids::firstFillRhythm + factoryRhythmCount)
        text = factoryRhythms[(size_t) (id - ids::firstFillRhythm)]
                   .lanes[(size_t) rhythmLaneFor (familyOfTrack (s, track, processor.getBank()))];
    if (text.isEmpty())
        return false;
    pushHistory (0, 0);
    fillTrack (track, text);
    return true;
}

void EditSession::euclideanResult (const MenuTicket& ticket, int hits, int length, int rotation)
{
    const int track = ticket.selectedTrack;
    // Only the version is compared, since the fill goes to the ticket's track rather than to the
    // current selection.
    if (ticket.version != processor.getVersion() || track < 0 || track >= trackCount())
        return;
    pushHistory (0, 0);
    edit ([=] (Sequence& s) { euclideanFill (s, track, hits, length, rotation); });
    refresh();
}
} // namespace quarn

/*
 * Builds the edit, track, fill, clock, file and export menus as plain MenuModel data from the
 * values passed in, and keeps no state between calls. Entries are told apart by integer ids: fixed
 * commands have their own, while lists add the row index to a base id. Conditions are worked out
 * while the menu is built, so a model describes the state at that moment. editMenu composes the
 * timeline and track menus, and applyExportChoice turns an id from exportMenu back into settings.
 */
#include "ui/EditMenus.h"

#include "editing/CommandIds.h"
#include "editing/RhythmTools.h"
#include "engine/MidiMap.h"

#include <algorithm>

namespace quarn
{
namespace
{
    namespace id = commandIds;

    // The index is added to `first`, so with three names the ids are first, first + 1 and first +
    // 2. Nothing here stops a long list from running into the next id range, so the bases must be
    // spaced for it.
    std::vector<MenuEntry> numbered (int first, const juce::StringArray& names)
    {
        std::vector<MenuEntry> items;
        for (int i = 0; i < names.size(); ++i)
            items.push_back (MenuEntry::item (first + i, names[i]));
        return items;
    }

    // The same id serves every clipboard state, so the id alone does not tell steps from a whole
    // track; the handler has to look at the clipboard too.
    MenuEntry pasteEntry (const EditMenuState& s)
    {
        using Row = EditMenuState::RowClipboard;
        switch (s.rowClipboard)
        {
            // Steps have no place in a track that holds an audio clip, so the entry shows but is
            // disabled there.
            case Row::stepsOnly:
                return MenuEntry::item (id::pasteTrack, "Paste steps into this track", ! s.selectedHasClip);
            // A whole track is pasted as a new one, which needs a free slot under maxTracks.
            case Row::wholeTrack: return MenuEntry::item (id::pasteTrack, "Paste track below", s.tracks < maxTracks);
            case Row::empty: break;
        }
        // Reached with an empty clipboard: the entry keeps its place in the menu, disabled.
        return MenuEntry::item (id::pasteTrack, "Paste", false);
    }

    MenuEntry rhythmToolsEntry()
    {
        return MenuEntry::subMenu (
            "Rhythm tools",
            { MenuEntry::item (rotateLeft, "Rotate left"), MenuEntry::item (rotateRight, "Rotate right"),
              MenuEntry::item (reverseSteps, "Reverse"), MenuEntry::item (humanize, "Humanize velocity and timing"),
              MenuEntry::item (id::euclidean, "Euclidean rhythm..."), MenuEntry::item (clearNotes, "Clear notes") });
    }
} // namespace

MenuModel timelineMenu (const EditMenuState& s)
{
    // `bar` counts from 0 and the label from 1, so bar 0 reads "Copy block A1".
    return { MenuEntry::item (id::undo, "Undo sequence edit", s.canUndo),
             MenuEntry::item (id::redo, "Redo sequence edit", s.canRedo),
             MenuEntry::separator(),
             MenuEntry::item (id::copyBlock, "Copy block A" + juce::String (s.bar + 1)),
             MenuEntry::item (id::pasteBlock, "Paste into this block", s.blockClipboardFull),
             MenuEntry::item (id::duplicateBlock, "Duplicate block at end", s.count < maxBlocks),
             MenuEntry::item (id::clearSelection, "Clear timeline selection", s.rangeSelected),
             MenuEntry::subMenu ("Fill pattern with rhythm", numbered (id::firstRhythm, s.rhythmNames)),
             MenuEntry::subMenu ("Inspire from bank", numbered (id::firstBank, s.bankNames)),
             MenuEntry::item (id::evolve, "Evolve current groove") };
}

MenuModel trackMenu (const EditMenuState& s)
{
    // Cut and delete are offered from two tracks up, so neither can remove the last one.
    const bool several = s.tracks > 1;
    const auto entire = s.selectedHasClip ? "Entire track (audio clip, edits and mixer)"
                                          : "Entire track (instrument, MIDI and mixer)";
    MenuModel menu { MenuEntry::item (id::cutTrack, "Cut track", several),
                     MenuEntry::subMenu ("Copy",
                                         { MenuEntry::item (id::copyEntire, entire),
                                           MenuEntry::item (id::copySteps, "Steps only", ! s.selectedHasClip) }),
                     pasteEntry (s),
                     MenuEntry::item (id::duplicateTrack, "Duplicate track", s.tracks < maxTracks),
                     MenuEntry::item (id::deleteTrack, "Delete track", several),
                     MenuEntry::separator(),
                     MenuEntry::item (id::undo, "Undo", s.canUndo),
                     MenuEntry::item (id::redo, "Redo", s.canRedo),
                     MenuEntry::separator(),
                     MenuEntry::item (id::moveUp, "Move track up", s.selectedTrack > 0),
                     MenuEntry::item (id::moveDown, "Move track down", s.selectedTrack + 1 < s.tracks) };
    // For an audio clip track the rhythm tools are left out altogether, not shown disabled.
    if (! s.selectedHasClip)
        menu.push_back (rhythmToolsEntry());
    return menu;
}

MenuModel editMenu (const EditMenuState& s, bool atPoint)
{
    // Undo and redo appear in both parts with the same ids, so either place gives the same result.
    auto menu = atPoint ? trackMenu (s) : timelineMenu (s);
    if (atPoint)
        menu.push_back (MenuEntry::subMenu ("Timeline", timelineMenu (s)));
    else
        menu.push_back (MenuEntry::subMenu ("Selected track", trackMenu (s), s.tracks > 0));
    return menu;
}

MenuModel fillMenu (const juce::String& soundName, const juce::StringArray& rhythmNames)
{
    MenuModel menu { MenuEntry::header ("Fill " + soundName) };
    for (const auto& pattern : fillPatterns)
        menu.push_back (MenuEntry::item (pattern.id, pattern.name));
    // The base differs from the firstRhythm used in timelineMenu, which lets a row fill be told
    // from a whole-pattern fill.
    menu.push_back (MenuEntry::subMenu ("Factory rhythms", numbered (id::firstFillRhythm, rhythmNames)));
    return menu;
}

MenuModel clockMenu (bool standalone, int clock, int tracks, int midiBank)
{
    MenuModel menu { MenuEntry::item (id::internalClock, "Internal clock", true, clock == id::internalClock) };
    if (! standalone)
        menu.push_back (MenuEntry::item (id::followHost, "Follow host", true, clock == id::followHost));
    menu.push_back (MenuEntry::item (id::midiOnly, "Incoming MIDI only", true, clock == id::midiOnly));

    std::vector<MenuEntry> banks;
    // The last bank is cut off at the track count: if a bank held 16 tracks, 20 tracks would give
    // "Tracks 1 - 16" and "Tracks 17 - 20".
    for (int k = 0; k * tracksPerMidiBank < tracks; ++k)
        banks.push_back (
            MenuEntry::item (id::firstMidiBank + k,
                             "Tracks " + juce::String (k * tracksPerMidiBank + 1) + " - "
                                 + juce::String (std::min (k * tracksPerMidiBank + tracksPerMidiBank, tracks)),
                             true, k == midiBank));
    // With no tracks there is no bank to choose: the sub-menu shows, disabled.
    menu.push_back (MenuEntry::subMenu ("MIDI input bank", std::move (banks)));
    return menu;
}

MenuModel fileMenu()
{
    return { MenuEntry::item (id::savePreset, "Save preset..."), MenuEntry::item (id::openPreset, "Open preset...") };
}

MenuModel exportMenu (const MidiClipSettings& settings)
{
    MenuModel menu { MenuEntry::header ("Drag MIDI range") };
    // The mode is both the offset from firstExportRange and the index into exportRangeNames, so
    // the names must keep the order of the stored values.
    for (int mode = 0; mode < 4; ++mode)
        menu.push_back (
            MenuEntry::item (id::firstExportRange + mode, exportRangeNames[mode], true, settings.exportRange == mode));
    menu.push_back (MenuEntry::separator());
    // Both mapping items read the one drumKeys flag, in opposite senses, so exactly one is ticked.
    menu.push_back (MenuEntry::item (id::pitchedMapping, pitchedMappingName, true, ! settings.drumKeys));
    menu.push_back (MenuEntry::item (id::drumKeysMapping, drumKeysMappingName, true, settings.drumKeys));
    return menu;
}

bool applyExportChoice (MidiClipSettings& settings, int result)
{
    // Only the four range items exist, so results 5..9 are no choice.
    if (result >= id::firstExportRange && result < id::firstExportRange + 4)
        settings.exportRange = result - id::firstExportRange;
    else if (result == id::pitchedMapping || result == id::drumKeysMapping)
        settings.drumKeys = result == id::drumKeysMapping;
    else
        return false;
    // True means the result was an export item, even when it repeats the current setting.
    return true;
}
} // namespace quarn

#pragma once

#include "export/MidiClipSettings.h"
#include "ui/MenuModel.h"

namespace quarn
{
// What the Edit and track menus depend on, read when the menu opens.
struct EditMenuState
{
    enum class RowClipboard
    {
        empty,
        stepsOnly,
        wholeTrack
    };

    int tracks = 0;
    int selectedTrack = 0;
    bool selectedHasClip = false;
    bool canUndo = false, canRedo = false;
    int bar = 0, count = 1; // the editing block and the number of blocks
    bool blockClipboardFull = false;
    bool rangeSelected = false; // rangeStart < rangeEnd
    RowClipboard rowClipboard = RowClipboard::empty;
    juce::StringArray rhythmNames, bankNames;
};

// The timeline part: history, block operations, whole-pattern rhythms and generators.
MenuModel timelineMenu (const EditMenuState& state);
// The track part: clipboard, duplicate, delete, history, move and the rhythm tools.
MenuModel trackMenu (const EditMenuState& state);
// The "Edit" button's menu (timeline, then "Selected track"), or at a track
// header's point (track, then "Timeline").
MenuModel editMenu (const EditMenuState& state, bool atPoint);

// A step-grid row's Fill button: simple fills and the factory rhythms.
MenuModel fillMenu (const juce::String& soundName, const juce::StringArray& rhythmNames);

// The sync button's menu. `clock` is 1 internal, 2 host, 3 incoming MIDI only.
MenuModel clockMenu (bool standalone, int clock, int tracks, int midiBank);

MenuModel fileMenu();

// "Drag MIDI" clicked: the export range and the note mapping.
MenuModel exportMenu (const MidiClipSettings& settings);
// Applies an export menu result; false for a result that is no item (0 included).
bool applyExportChoice (MidiClipSettings& settings, int result);
} // namespace quarn

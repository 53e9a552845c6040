#pragma once

namespace quarn::commandIds
{
// The id of every item of the editor's menus. The menu builders (ui/EditMenus)
// and the result dispatch (EditSession::blockMenuResult, fillMenuResult,
// chooseClock, applyExportChoice) use these names only; a test checks that
// every id a menu can emit is handled.

// ---- Edit menu, timeline part
constexpr int copyBlock = 1, pasteBlock = 2, duplicateBlock = 3, clearSelection = 4;
constexpr int firstRhythm = 10; // 10 + r: "Fill pattern with rhythm", factory rhythm r
constexpr int evolve = 90;
constexpr int firstBank = 1000; // 1000 + j: "Inspire from bank", bank j

// ---- Edit menu, track part
constexpr int rotateLeft = 30, rotateRight = 31, reverse = 32, humanize = 33, clearNotes = 34;
constexpr int euclidean = 35;
constexpr int duplicateTrack = 38;
constexpr int undo = 40, redo = 41;
constexpr int moveUp = 42, moveDown = 43, deleteTrack = 44;
constexpr int copyEntire = 50, copySteps = 51, cutTrack = 52, pasteTrack = 53;

// ---- Fill menu of a step-grid row
constexpr int firstFill = 1;        // 1 + i: fillPatterns[i], i = 0..5
constexpr int firstFillRhythm = 20; // 20 + r: factory rhythm r, the lane that suits the track

// ---- Clock menu (the sync button)
constexpr int internalClock = 1, followHost = 2, midiOnly = 3;
constexpr int firstMidiBank = 100; // 100 + k: MIDI input bank k

// ---- File menu
constexpr int savePreset = 1, openPreset = 2;

// ---- Drag MIDI menu
constexpr int firstExportRange = 1; // 1 + mode: ExportRange mode 0..3
constexpr int pitchedMapping = 10, drumKeysMapping = 11;
} // namespace quarn::commandIds

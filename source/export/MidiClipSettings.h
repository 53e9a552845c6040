#pragma once

namespace quarn
{
// Which steps a dragged MIDI clip covers.
enum class ExportRange : int
{
    selection = 0,    // the selection, else the default range
    editingBlock = 1, // the editing block
    fullPattern = 2,  // the whole pattern
    selectedTrack = 3 // as selection, but only the selected track
};

// The clip export choices the editor keeps while it is open; they are not
// saved with the pattern.
struct MidiClipSettings
{
    int exportRange = static_cast<int> (ExportRange::selection);
    bool drumKeys = false; // drum keys on channel 10 instead of pitched track channels
};

// Menu texts of the range modes, in mode order, and of the two mappings.
inline constexpr const char* exportRangeNames[4] = { "Selection / playback loop", "Editing block", "Full pattern",
                                                     "Selected track" };
inline constexpr const char* pitchedMappingName = "Quarn track channels (pitched)";
inline constexpr const char* drumKeysMappingName = "Drum keys (channel 10)";
} // namespace quarn

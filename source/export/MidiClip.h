#pragma once

#include "document/Sequence.h"
#include "library/Bank.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>
#include <vector>

namespace quarn
{
constexpr int midiClipTicksPerQuarter = 960;
constexpr int midiClipTicksPerStep = midiClipTicksPerQuarter / 4;

// One note of a clip track before it becomes two events.
struct NoteSpan
{
    int32_t start = 0;    // tick
    int32_t end = 0;      // tick
    int32_t note = 60;    // 0..127
    int32_t velocity = 1; // 1..127
};

// A half-open range of pattern positions in steps.
struct StepRange
{
    int start = 0;
    int end = 0;

    bool operator== (const StepRange& o) const noexcept { return start == o.start && end == o.end; }
};

// The range the sequencer loops: the selection, else the editing block.
StepRange clipPlayRange (const Sequence& sequence) noexcept;

// The steps a clip covers for a range mode (ExportRange values).
StepRange clipExportRange (const Sequence& sequence, int rangeMode) noexcept;

// The pattern as a type 1 MIDI file at 960 ticks per quarter: a conductor
// track, then one track per exported sound track. `sounds` names the tracks
// (the catalogue's list, indexed by `lanes`); `audible` holds each track's
// mute/solo gate. A pure function of its arguments.
juce::MidiFile buildMidiClip (const Sequence& sequence, const std::vector<Sound>& sounds,
                              const std::array<bool, maxTracks>& audible, double bpm, int rangeMode, int selectedTrack,
                              bool drumKeys);
} // namespace quarn

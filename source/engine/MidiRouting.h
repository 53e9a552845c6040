#pragma once

#include <cstdint>

namespace quarn
{
// The pattern settings that decide where incoming MIDI goes.
struct MidiInputMode
{
    bool padMidi = false; // channel 10 notes 36..51 play pads 1..16
    int midiBank = 0;     // the 15 tracks General MIDI input plays
    int tracks = 0;
};

// What one incoming message asks for.
struct MidiAction
{
    enum class Kind
    {
        none,
        pad,         // a performance pad, which may sound beyond the pattern
        drumKey,     // a bank track played through its drum key
        pitchedNote, // a bank track played at the note's pitch until its note-off
        releaseKey,  // every voice of the track started by this key
        releaseAll,  // all notes off or all sound off
    };

    Kind kind = Kind::none;
    int track = -1;
    int pitch = 60;
    int velocity = 0;
};

// The place 0..14 within a bank whose drum key, or 60 + place, is the note;
// -1 when the note plays no place.
int drumKeyPlace (int note) noexcept;

// Routes one message; only three-byte messages are looked at.
MidiAction routeMidi (const uint8_t* data, int size, const MidiInputMode& mode) noexcept;
} // namespace quarn

/*
 * Turns a raw MIDI message into a MidiAction without keeping any state. routeMidi splits the bytes
 * and looks up the channel's pitched track; noteOn then tries pads, the pitched track and drum
 * keys in that order. A message that matches nothing yields the default action, whose kind is
 * none.
 */
#include "engine/MidiRouting.h"

#include "engine/MidiMap.h"

#include <cstddef>

namespace quarn
{
namespace
{
    constexpr int firstPadNote = 36, lastPadNote = 51;
    constexpr int firstPlaceNote = 60; // 60 + place also plays a place

    // At most one place answers a note, so a note starts at most one drum-key hit.
    constexpr bool placesAreUnique() noexcept
    {
        for (int a = 0; a < tracksPerMidiBank; ++a)
            for (int b = 0; b < tracksPerMidiBank; ++b)
            {
                // The second set of notes spans 60..74, so drum key 75 at place 12 just misses it.
                const int key = gmDrumKeys[(std::size_t) a];
                if (a != b && (key == gmDrumKeys[(std::size_t) b] || key == firstPlaceNote + b))
                    return false;
            }
        return true;
    }
    static_assert (placesAreUnique());

    MidiAction noteOn (int channel, int note, int velocity, int pitchedTrack, const MidiInputMode& mode) noexcept
    {
        if (mode.padMidi && channel == drumChannel && note >= firstPadNote && note <= lastPadNote)
            return { MidiAction::Kind::pad, note - firstPadNote, 60, velocity };
        if (pitchedTrack >= 0)
            return { MidiAction::Kind::pitchedNote, pitchedTrack, note, velocity };

        // Channel 10, or a channel whose pitched track does not exist: drum keys.
        const int place = drumKeyPlace (note);
        // The place needs its own test: in bank 1 a place of -1 would give track 14, which may
        // well exist.
        const int track = mode.midiBank * tracksPerMidiBank + place;
        if (place < 0 || track >= mode.tracks)
            return {};
        return { MidiAction::Kind::drumKey, track, 60, velocity };
    }
} // namespace

int drumKeyPlace (int note) noexcept
{
    // Notes 38 and 61 both give place 1.
    for (int k = 0; k < tracksPerMidiBank; ++k)
        if (note == gmDrumKeys[(std::size_t) k] || note == firstPlaceNote + k)
            return k;
    return -1;
}

MidiAction routeMidi (const uint8_t* data, int size, const MidiInputMode& mode) noexcept
{
    if (data == nullptr || size != 3)
        return {};
    const int status = data[0] & 0xF0, channel = (data[0] & 0x0F) + 1, d1 = data[1], d2 = data[2];
    const int pitchedTrack = pitchedTrackOfChannel (mode.midiBank, channel, mode.tracks);

    // A note-on with velocity 0 counts as a note-off in MIDI, so it falls through to the release
    // below.
    if (status == 0x90 && d2 > 0)
        return noteOn (channel, d1, d2, pitchedTrack, mode);
    // Only pitched tracks are released by key; pads and drum keys ignore their note-off.
    if (status == 0x80 || status == 0x90)
        return pitchedTrack >= 0 ? MidiAction { MidiAction::Kind::releaseKey, pitchedTrack, d1, 0 } : MidiAction {};
    if (status == 0xB0 && (d1 == 120 || d1 == 123))
        return { MidiAction::Kind::releaseAll };
    return {};
}
} // namespace quarn

#pragma once

#include <array>

namespace quarn
{
// MIDI input and the exported clips address tracks in banks of 15: channel 10
// plays a bank through drum keys, the other 15 channels play the same tracks
// as pitched instruments. Export uses the inverse maps, so a clip played back
// with the matching bank reaches the tracks it came from.
constexpr int tracksPerMidiBank = 15;
constexpr int drumChannel = 10; // 1-based

// The General MIDI drum key of each place 0..14 within a bank.
inline constexpr std::array<int, tracksPerMidiBank> gmDrumKeys {
    36, // Bass Drum 1
    38, // Acoustic Snare
    42, // Closed Hi-Hat
    37, // Side Stick
    45, // Low Tom
    46, // Open Hi-Hat
    39, // Hand Clap
    49, // Crash Cymbal 1
    51, // Ride Cymbal 1
    56, // Cowbell
    50, // High Tom
    54, // Tambourine
    75, // Claves
    82, // Shaker
    81, // Open Triangle
};

// Bank of a track (the MIDI port of its exported clip track).
constexpr int midiBankOfTrack (int track) noexcept
{
    return track / tracksPerMidiBank;
}

// Place of a track within its bank, 0..14.
constexpr int placeInMidiBank (int track) noexcept
{
    return track % tracksPerMidiBank;
}

// The pitched channel (1..16, never 10) of a place 0..14: places 0..5 use
// channels 11..16, places 6..14 channels 1..9.
int pitchedChannelOfPlace (int place) noexcept;

// The place 0..14 a pitched channel (1..16) plays, or -1 for channel 10 and
// channels out of range.
int placeOfPitchedChannel (int channel) noexcept;

// The track a pitched channel (1..16) plays in a bank, or -1 when the channel
// has no pitched track there (channel 10, or a track at or beyond `tracks`).
int pitchedTrackOfChannel (int bank, int channel, int tracks) noexcept;
} // namespace quarn

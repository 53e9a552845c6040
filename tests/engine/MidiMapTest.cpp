/*
 * Pins down the lookups that tie MIDI channels, places within a bank and track numbers together,
 * including the -1 that stands for no match. Tracks and places count from zero, channels from one.
 */
#include "engine/MidiMap.h"

#include <gtest/gtest.h>

namespace quarn
{
TEST (MidiMap, PitchedChannelsAndPlacesAreInverse)
{
    // The run starts at channel 11 and wraps from 16 to 1, so channel 10 is the one left without a
    // place.
    const int channels[tracksPerMidiBank] = { 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    for (int place = 0; place < tracksPerMidiBank; ++place)
    {
        EXPECT_EQ (channels[place], pitchedChannelOfPlace (place));
        EXPECT_EQ (place, placeOfPitchedChannel (channels[place]));
    }
    for (int channel : { 0, drumChannel, 17 })
        EXPECT_EQ (-1, placeOfPitchedChannel (channel));
}

struct PitchedCase
{
    int bank, channel, tracks, track;
};

class PitchedTracks : public ::testing::TestWithParam<PitchedCase>
{
};

TEST_P (PitchedTracks, ChannelReachesTheTrackOfItsBank)
{
    const auto& c = GetParam();
    EXPECT_EQ (c.track, pitchedTrackOfChannel (c.bank, c.channel, c.tracks));
}

// Channel 15 is place 4, so bank 1 gives track 15 + 4 = 19, the last of 20; channel 16 would need
// track 20 and yields -1.
INSTANTIATE_TEST_SUITE_P (MidiMap, PitchedTracks,
                          ::testing::Values (PitchedCase { 0, 11, 6, 0 }, PitchedCase { 0, 16, 6, 5 },
                                             PitchedCase { 0, 1, 6, -1 }, PitchedCase { 0, 1, 7, 6 },
                                             PitchedCase { 0, 10, 20, -1 }, PitchedCase { 1, 11, 20, 15 },
                                             PitchedCase { 1, 15, 20, 19 }, PitchedCase { 1, 16, 20, -1 },
                                             PitchedCase { 1, 9, 40, 29 }));

TEST (MidiMap, DrumKeysAreTheGeneralMidiPercussionNotes)
{
    // Order matters here: the index of a key is its place.
    EXPECT_EQ ((std::array<int, tracksPerMidiBank> { 36, 38, 42, 37, 45, 46, 39, 49, 51, 56, 50, 54, 75, 82, 81 }),
               gmDrumKeys);
    EXPECT_EQ (1, midiBankOfTrack (15));
    EXPECT_EQ (0, placeInMidiBank (15));
}
} // namespace quarn

/*
 * Converts between bank places and pitched channels by stepping around the drum channel, with
 * place 0 on channel 11.
 */
#include "engine/MidiMap.h"

namespace quarn
{
int pitchedChannelOfPlace (int place) noexcept
{
    return place < 6 ? place + 11 : place - 5;
}

int placeOfPitchedChannel (int channel) noexcept
{
    if (channel < 1 || channel > 16 || channel == drumChannel)
        return -1;
    return channel < drumChannel ? channel + 5 : channel - 11;
}

int pitchedTrackOfChannel (int bank, int channel, int tracks) noexcept
{
    const int place = placeOfPitchedChannel (channel);
    if (place < 0)
        return -1;
    // Bank 1, channel 11 gives 15 + 0, so it needs at least 16 tracks.
    const int track = bank * tracksPerMidiBank + place;
    return track < tracks ? track : -1;
}
} // namespace quarn

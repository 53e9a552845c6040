/*
 * Works out the name and sound to show for a track or pad, with range checks before each lookup so
 * that an index without a track gives -1 or an empty name.
 */
#include "ui/TrackLabels.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"

namespace quarn
{
bool isAudioTrack (const Sequence& sequence, int track) noexcept
{
    return track >= 0 && track < sequence.tracks && track < maxTracks && sequence.regions[(size_t) track] != nullptr;
}

int shownSoundPosition (const Sequence& sequence, int track) noexcept
{
    if (track < 0 || track >= maxTracks)
        return -1;
    if (track < sequence.tracks)
        return sequence.lanes[(size_t) track];
    // With 4 tracks, index 6 has no lane and takes entry 6 of the default pads.
    return track < (int) defaultPadLanes.size() ? defaultPadLanes[(size_t) track] : -1;
}

juce::String shownTrackName (const Sequence& sequence, const Bank& bank, int track)
{
    if (isAudioTrack (sequence, track))
    {
        // A clip without media still returns here, so the sound on the track's lane is not shown
        // for it.
        const auto& media = sequence.regions[(size_t) track]->media;
        return media != nullptr ? media->name : juce::String ("Empty audio");
    }
    const int sound = shownSoundPosition (sequence, track);
    if (sound < 0 || sound >= (int) bank.sounds.size())
        return {};
    return bank.sounds[(size_t) sound].name;
}
} // namespace quarn

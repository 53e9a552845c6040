/*
 * Turns an audio file into an edit of a pattern in two stages. readClipForImport only reads and
 * decodes, and placeClip then changes the pattern, so a failed read leaves the pattern untouched.
 * destinationChanged compares region pointers, not contents, so it notices a track whose region
 * object was swapped since the caller noted it.
 */
#include "clips/ClipImport.h"

#include "clips/ClipDecoding.h"
#include "document/PatternLength.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
int neededSteps (const ClipMedia& media, int at, double tempo) noexcept
{
    // 96000 samples at 48000 Hz last 2 s, which at tempo 120 is 16 steps, or 20 with a start at
    // step 4. The clamp runs on doubles, before the cast, so a very long clip cannot overflow the
    // int.
    const double sixteenths = std::ceil ((double) media.length() / media.sampleRate * tempo / 15.0);
    return (int) std::clamp (sixteenths + at, 1.0, (double) maxSteps);
}

std::shared_ptr<const ClipMedia> readClipForImport (const Sequence& pattern, const juce::File& file, bool asNewTrack,
                                                    juce::String& error)
{
    if (asNewTrack && pattern.tracks >= maxTracks)
    {
        error = clipMessages::tooManyTracks;
        return nullptr;
    }
    return importClipFile (file, error);
}

int placeClip (Sequence& s, std::shared_ptr<const ClipMedia> media, bool asNewTrack, int selectedTrack, double tempo)
{
    const int track = asNewTrack ? s.tracks : selectedTrack;
    if (track < 0 || track >= maxTracks || (! asNewTrack && track >= s.tracks))
        return -1;

    auto region = std::make_shared<AudioRegion>();
    setMedia (*region, std::move (media));
    if (const auto& old = s.regions[(size_t) track]; ! asNewTrack && old != nullptr)
        region->at = old->at;

    // Worked out before the region pointer is moved into the pattern, which leaves the local one
    // null.
    const int needed = neededSteps (*region->media, region->at, tempo);
    if (asNewTrack)
    {
        s.tracks += 1;
        s.lanes[(size_t) track] = 0;
    }
    s.regions[(size_t) track] = std::move (region);
    if (s.length() < needed)
        setPatternLength (s, needed);
    return track;
}

int addAudioTrack (Sequence& s)
{
    if (s.tracks >= maxTracks)
        return -1;
    const int track = s.tracks;
    s.regions[(size_t) track] = std::make_shared<AudioRegion>();
    s.lanes[(size_t) track] = 0;
    s.tracks += 1;
    return track;
}

bool destinationChanged (const Sequence& pattern, int trackThen, const std::shared_ptr<AudioRegion>& regionThen,
                         int selectedNow) noexcept
{
    return selectedNow != trackThen || trackThen < 0 || trackThen >= maxTracks
        || pattern.regions[(size_t) trackThen] != regionThen;
}

} // namespace quarn

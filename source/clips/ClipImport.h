#pragma once

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "document/Sequence.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace quarn
{
namespace clipMessages
{
    inline const char* const tooManyTracks = "The pattern already has 256 tracks.";
    inline const char* const destinationChanged = "The destination track changed. Select it again.";
} // namespace clipMessages

// Pattern steps a clip needs when it starts at a step: its duration in
// sixteenths at the tempo (15 / tempo seconds each), rounded up, plus the
// start, clamped to 1..1024.
int neededSteps (const ClipMedia& media, int at, double tempo) noexcept;

// Reads a clip file for an import into the pattern; a new track is refused
// before the file is touched when the pattern is full.
std::shared_ptr<const ClipMedia> readClipForImport (const Sequence& pattern, const juce::File& file, bool asNewTrack,
                                                    juce::String& error);

// The edit of an import: appends a new audio track (sound lane 0) or
// replaces the clip of the selected track, keeping the start step of the
// clip it replaces, and lengthens the pattern when the clip needs more
// steps. Returns the track that holds the clip, or -1 (nothing changed)
// when there is no room for a new track or the selected track does not exist.
int placeClip (Sequence& pattern, std::shared_ptr<const ClipMedia> media, bool asNewTrack, int selectedTrack,
               double tempo);

// "+ Audio track": appends a track with a region but no clip. Returns the
// new track, or -1 when the pattern is full.
int addAudioTrack (Sequence& pattern);

// True when a replacing import chosen for a track no longer applies: the
// selection moved, or that track's region changed while the chooser was open.
bool destinationChanged (const Sequence& pattern, int trackThen, const std::shared_ptr<AudioRegion>& regionThen,
                         int selectedNow) noexcept;
} // namespace quarn

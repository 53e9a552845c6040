#pragma once

#include "document/Sequence.h"
#include "library/Bank.h"

#include <juce_core/juce_core.h>

namespace quarn
{
// What the panels show for a track or pad.

// A track that plays a clip rather than a sound.
bool isAudioTrack (const Sequence& sequence, int track) noexcept;

// The catalogue position a track or pad plays: the track's lane, or for a pad
// beyond the track count the default pad sound; -1 when there is none.
int shownSoundPosition (const Sequence& sequence, int track) noexcept;

// The track's clip name ("Empty audio" for a clip without media) or the name
// of the sound it plays; empty when neither applies.
juce::String shownTrackName (const Sequence& sequence, const Bank& bank, int track);
} // namespace quarn

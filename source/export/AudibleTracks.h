#pragma once

#include "document/Sequence.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace quarn
{
// The mute/solo gate of each track below `tracks`: a track is audible when its
// "mute" is off and either no track below `tracks` has "solo" on or its own
// "solo" is on. Tracks at or beyond `tracks` are reported silent.
std::array<bool, maxTracks> audibleTracks (const std::array<bool, maxTracks>& mute,
                                           const std::array<bool, maxTracks>& solo, int tracks) noexcept;

// The same gate read from the "muteN" and "soloN" parameters.
std::array<bool, maxTracks> audibleTracks (const juce::AudioProcessorValueTreeState& state, int tracks);
} // namespace quarn

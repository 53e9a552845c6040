#pragma once

#include "document/Sequence.h"

#include <array>

namespace quarn
{
// How far the gate reaches beyond the pattern's tracks.
enum class PadReach
{
    // Tracks beyond the pattern are silent (the MIDI export, the step grid).
    patternTracks,
    // The 16 performance pads sound beyond the pattern as well, unless muted
    // or some track of the pattern is soloed (playback).
    sixteenPads,
};

// Which tracks may be heard. A track of the pattern (below `tracks`) is
// audible when its mute is off and either no track of the pattern has solo
// on or its own solo is on; a solo left on beyond the pattern silences nothing.
std::array<bool, maxTracks> audibleTracks (const std::array<bool, maxTracks>& mute,
                                           const std::array<bool, maxTracks>& solo, int tracks,
                                           PadReach reach) noexcept;
} // namespace quarn

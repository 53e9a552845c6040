#pragma once

#include "document/Sequence.h"

#include <array>

namespace quarn
{
constexpr int factoryRhythmCount = 13;
constexpr int rhythmLaneCount = 6; // lane i is written into track i + 1

// A built-in rhythm: six pattern strings for the kit roles kick, snare or
// clap, hats or shaker, rim or small percussion, tom or low percussion, and
// an extra colour.
struct FactoryRhythm
{
    const char* name;
    float tempo; // bpm
    std::array<const char*, rhythmLaneCount> lanes;
};

extern const std::array<FactoryRhythm, factoryRhythmCount> factoryRhythms;

// Writes rhythm r (clamped to 0..12) into the first six tracks over the whole
// pattern, resetting every step it covers. Other tracks and the track cycles
// are left alone.
void fillPatternWithRhythm (Sequence& sequence, int rhythm);
} // namespace quarn

#pragma once

#include "document/FactoryRhythms.h"
#include "document/Sequence.h"

#include <array>

namespace quarn
{
struct Bank;

constexpr int factoryProgramCount = 13; // program p plays rhythm p

// Sound names for tracks 1-6 of programs 0-11.
using FactoryKit = std::array<const char*, rhythmLaneCount>;
extern const std::array<FactoryKit, factoryProgramCount - 1> factoryKits;

// Program 12 carries two extra tracks: a shaker and a bell.
extern const std::array<const char*, 8> copperRelayKit;

struct FactoryProgram
{
    const char* name;
    int swing;
    int length; // steps
};

extern const std::array<FactoryProgram, factoryProgramCount> factoryPrograms;

// The pattern of factory program p (clamped to 0..12), its kit resolved
// through the catalogue; a kit sound the catalogue lacks plays sound 0.
Sequence buildFactorySequence (int program, const Bank& bank);
} // namespace quarn

#pragma once

#include "library/Bank.h"

#include <array>

namespace quarn
{
constexpr int padWaveBins = 120;
using PadPeaks = std::array<float, padWaveBins>;

// The buffer of a sound that plays at a velocity: with velocity layers the
// layer count·velocity/128, else the first.
const std::vector<float>* bufferForVelocity (const Sound& sound, int velocity) noexcept;

// The outline a pad draws of its sound: the loudest sample of each of 120
// equal bins of the velocity-106 buffer, as the square root of its share of
// the loudest bin (0..1). All zero for a sound without samples.
PadPeaks computePadPeaks (const Sound& sound);
} // namespace quarn

#pragma once

#include <cstddef>
#include <vector>

namespace quarn
{
// The gain that brings a buffer's attack section (its first 5,760 samples,
// 0.18 s) to an RMS of 0.17, unless that would push its peak above 0.89.
double normalisationGain (const float* samples, size_t count) noexcept;

// Scales the buffer in place by normalisationGain. Quiet buffers are raised.
void normaliseSample (std::vector<float>& buffer) noexcept;

// The energy layer matching compares: a plain sum of squares of the first
// 8,000 samples.
double layerEnergy (const std::vector<float>& buffer) noexcept;

// Velocity layers, softest first: brings every layer but the last down to the
// last one's energy when normalisation left it louder. The last is untouched.
void matchLayers (std::vector<std::vector<float>>& layers) noexcept;
} // namespace quarn

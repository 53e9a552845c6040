#include "library/GainMatching.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    constexpr size_t rmsWindow = 5760;
    constexpr size_t layerWindow = 8000;
    constexpr double targetRms = 0.17;
    constexpr double peakCeiling = 0.89;

    void scale (std::vector<float>& buffer, double gain) noexcept
    {
        for (auto& sample : buffer)
            sample = (float) (sample * gain);
    }
} // namespace

double normalisationGain (const float* samples, size_t count) noexcept
{
    const auto window = std::min (count, rmsWindow);
    double energy = 0.0;
    for (size_t i = 0; i < window; ++i)
        energy += (double) samples[i] * samples[i];
    // A buffer of fewer than two samples keeps its energy undivided, which
    // also keeps an empty one away from a division by zero.
    const auto meanSquare = count >= 2 ? energy / (double) window : energy;
    // The largest magnitude is exact in float, so the vectorised search finds
    // the same peak a plain loop would.
    const auto range = count > 0 ? juce::FloatVectorOperations::findMinAndMax (samples, (int) count)
                                 : juce::Range<float>();
    const auto peak = (double) std::max (-range.getStart(), range.getEnd());
    const auto rms = std::sqrt (std::max (meanSquare, 1e-10));
    return std::min (targetRms / rms, peakCeiling / std::max (peak, 1e-5));
}

void normaliseSample (std::vector<float>& buffer) noexcept
{
    scale (buffer, normalisationGain (buffer.data(), buffer.size()));
}

double layerEnergy (const std::vector<float>& buffer) noexcept
{
    const auto window = std::min (buffer.size(), layerWindow);
    double energy = 0.0;
    for (size_t i = 0; i < window; ++i)
        energy += (double) buffer[i] * buffer[i];
    return energy;
}

void matchLayers (std::vector<std::vector<float>>& layers) noexcept
{
    if (layers.size() < 2)
        return;
    const auto loudest = layerEnergy (layers.back());
    for (size_t i = 0; i + 1 < layers.size(); ++i)
    {
        const auto gain = std::min (1.0, std::sqrt (loudest / std::max (layerEnergy (layers[i]), 1e-12)));
        scale (layers[i], gain);
    }
}
} // namespace quarn

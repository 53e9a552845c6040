#include "ui/PadWaveform.h"

#include "ui/PadGeometry.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
const std::vector<float>* bufferForVelocity (const Sound& sound, int velocity) noexcept
{
    if (sound.samples.empty())
        return nullptr;
    const size_t count = sound.samples.size();
    const size_t index = sound.layers ? count * (size_t) velocity / 128 : 0;
    return &sound.samples[std::min (index, count - 1)];
}

PadPeaks computePadPeaks (const Sound& sound)
{
    PadPeaks peaks {};
    const auto* buffer = bufferForVelocity (sound, restingVelocity);
    if (buffer == nullptr || buffer->empty())
        return peaks;

    const auto n = (int64_t) buffer->size();
    for (int64_t j = 0; j < n; ++j)
    {
        auto& bin = peaks[(size_t) (j * padWaveBins / n)];
        bin = std::max (bin, std::abs ((*buffer)[(size_t) j]));
    }
    const float loudest = std::max (*std::max_element (peaks.begin(), peaks.end()), 0.000001f);
    for (auto& bin : peaks)
        bin = std::sqrt (bin / loudest);
    return peaks;
}
} // namespace quarn

#pragma once

#include "core/ParameterLayout.h"
#include "document/Sequence.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <iterator>

namespace quarn
{
// The 12 per-track controls a track carries outside the pattern, in the
// order mixer rows keep them.
inline constexpr const auto& mixerParameterOrder = params::trackWords;
constexpr int mixerParameterCount = (int) std::size (mixerParameterOrder);

// One track's mixer values in the parameters' own units.
using MixerRow = std::array<float, mixerParameterCount>;

// The mixer parameters of all 256 tracks of one processor, looked up once.
// Writes are host-notified changes inside a gesture, made only for values
// that differ, so shifting tracks tells the host exactly what moved.
class MixerParameters
{
public:
    explicit MixerParameters (juce::AudioProcessorValueTreeState& state);

    MixerRow read (int track) const;
    const MixerRow& defaults (int track) const { return defaultRows[(size_t) track]; }
    void write (int track, const MixerRow& row);
    void reset (int track) { write (track, defaults (track)); }

private:
    std::array<std::array<juce::RangedAudioParameter*, mixerParameterCount>, maxTracks> parameters {};
    std::array<std::array<std::atomic<float>*, mixerParameterCount>, maxTracks> values {};
    std::array<MixerRow, maxTracks> defaultRows {};
};
} // namespace quarn

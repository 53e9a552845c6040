#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <utility>
#include <vector>

namespace quarn
{
// Samples per overview block: peaks over long ranges are read from the
// block extremes instead of the samples.
constexpr int overviewBlock = 256;

// The decoded audio of a clip together with the file bytes it came from, so
// that a document can carry the clip and decode it again. Built once and
// never changed: every region, clipboard entry and history snapshot that
// uses it shares it, and an edit of the audio makes a new one.
struct ClipMedia
{
    juce::String name;
    juce::MemoryBlock bytes;
    juce::AudioBuffer<float> audio;
    double sampleRate = 48000.0;
    // Per channel, the (min, max) of each 256-sample block; the second list
    // stays empty for mono.
    std::array<std::vector<std::pair<float, float>>, 2> overview;

    int length() const noexcept { return audio.getNumSamples(); }
    int channels() const noexcept { return audio.getNumChannels(); }

    // Smallest and largest sample of a channel in [from, to). The channel is
    // clamped to the last one and the range to the clip; a range that is
    // empty after clamping reads the one sample at its start.
    std::pair<float, float> peakRange (int channel, int from, int to) const noexcept;

    // Fills the overview from the audio.
    void buildOverview();
};
} // namespace quarn

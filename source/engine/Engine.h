#pragma once

#include "document/Sequence.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>

namespace quarn
{
struct ParameterCache;

// Everything the audio thread owns between blocks. Sized in the constructor
// and in prepare(); nothing here allocates while a block is processed.
class Engine
{
public:
    Engine();

    void prepare (double sampleRate, int maxBlockSize);
    void reset() noexcept;

    // The position jumped or the pattern was replaced: no step is skipped any more.
    void forgetSuppressedSteps() noexcept;
    void resetClipPosition (int track) noexcept;

    // Renders one block from the audio copy of the pattern into a cleared buffer.
    void render (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, const Sequence& sequence) noexcept;

    double getSampleRate() const noexcept { return sampleRate; }
    int getScratchCapacity() const noexcept { return scratchCapacity; }

    std::array<int32_t, maxTracks> suppressedStep {};
    std::array<double, maxTracks> clipPosition {};

private:
    double sampleRate = 48000.0;
    int scratchCapacity = 64;
};
} // namespace quarn

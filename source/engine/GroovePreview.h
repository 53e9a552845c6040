#pragma once

#include "engine/PreviewSource.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace quarn
{
// Plays another source (a groove of the browser) in place of this one's
// output, with a 4 ms fade in and out and a hand-over ramp when the source
// changes. The source renders on this audio thread, inside our block.
class GroovePreview
{
public:
    // Sizes the scratch buffer (the only allocation).
    void prepare (double sampleRate);
    void reset() noexcept;

    // Message thread: installs a source (or none). The source must have been
    // prepared; it plays only while its sample rate equals this one's.
    void install (PreviewSource* source) noexcept;

    // Audio thread, last step of a block: blends the source into the output.
    // `masterGain` is this processor's ramped master gain.
    void process (float* left, float* right, int frames, float masterGain) noexcept;

private:
    void blend (float* left, float* right, const float* previewLeft, const float* previewRight, int frames, float scale,
                bool playing) noexcept;

    juce::SpinLock lock;
    PreviewSource* source = nullptr;
    std::atomic<int> changes { 0 };
    int seenChanges = 0;

    juce::AudioBuffer<float> scratch;
    double sampleRate = 48000.0, step = 1.0 / 192.0;
    double fade = 0.0, handOver = 0.0;
    float heldLeft = 0.0f, heldRight = 0.0f, lastLeft = 0.0f, lastRight = 0.0f;
};
} // namespace quarn

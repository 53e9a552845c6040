#pragma once

#include "core/Processor.h"
#include "library/Bank.h"
#include "support/ProcessorAccess.h"

#include <memory>
#include <vector>

namespace quarntest
{
// A small catalogue with sounds whose samples make hits easy to find.
struct FixtureSounds
{
    static constexpr int dc = 0;         // one buffer of 1.0 for two seconds
    static constexpr int layered = 1;    // four velocity layers
    static constexpr int roundRobin = 2; // three alternatives
    static constexpr int ramp = 3;       // 0, 1, 2, ... 99
    static constexpr int half = 4;       // one buffer of 0.5
    static constexpr int count = 20;     // the rest are dc copies
};

inline std::shared_ptr<const quarn::Bank> makeFixtureBank()
{
    auto bank = std::make_shared<quarn::Bank>();
    bank->sounds.resize (FixtureSounds::count);
    for (auto& s : bank->sounds)
        s.samples = { std::vector<float> (64000, 1.0f) };

    auto& layered = bank->sounds[FixtureSounds::layered];
    layered.layers = true;
    layered.samples.clear();
    for (int layer = 0; layer < 4; ++layer)
        layered.samples.push_back (std::vector<float> (64000, 0.25f * (float) (layer + 1)));

    auto& rotation = bank->sounds[FixtureSounds::roundRobin];
    rotation.samples.clear();
    for (int k = 0; k < 3; ++k)
        rotation.samples.push_back (std::vector<float> (64000, 1.0f));

    bank->sounds[FixtureSounds::half].samples = { std::vector<float> (64000, 0.5f) };

    auto& ramp = bank->sounds[FixtureSounds::ramp];
    ramp.samples = { std::vector<float> (100) };
    for (int k = 0; k < 100; ++k)
        ramp.samples[0][(size_t) k] = (float) k;
    return bank;
}

// A prepared processor playing the fixture catalogue on its internal clock,
// with every effect switched off (the output is the dry sum) unless asked.
struct Rig
{
    explicit Rig (int blockSize = 256, double rate = 48000.0, bool effects = false)
        : processor (makeFixtureBank()), buffer (2, blockSize)
    {
        if (! effects)
            for (const char* unit : { "driveOn", "roomOn", "echoOn", "crushOn", "delayOn", "reverbOn" })
                set (unit, 0.0f);
        processor.setRateAndBufferSizeDetails (rate, blockSize); // as a host does
        processor.prepareToPlay (rate, blockSize);
        processor.edit ([] (quarn::Sequence& s) {
            s = quarn::Sequence(); // an empty pattern of six tracks
            s.host = false;
            for (int t = 0; t < quarn::maxTracks; ++t)
                s.lanes[(size_t) t] = 0;
        });
    }

    void set (const juce::String& id, float value) { processor.setParameterNotifyingHost (id, value); }

    // Processes one block; returns the left channel.
    const float* block()
    {
        processor.processBlock (buffer, midi);
        return buffer.getReadPointer (0);
    }

    // The left channel of consecutive blocks covering the given frames.
    std::vector<float> renderLeft (int frames)
    {
        std::vector<float> out;
        while ((int) out.size() < frames)
        {
            const float* l = block();
            out.insert (out.end(), l, l + buffer.getNumSamples());
        }
        out.resize ((size_t) frames);
        return out;
    }

    quarn::Engine& engine() { return quarn::ProcessorTestAccess::engine (processor); }

    quarn::Processor processor;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

// A play head that reports what the test sets.
struct FakePlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! answer)
            return {};
        PositionInfo info;
        info.setIsPlaying (playing);
        if (hasPpq)
            info.setPpqPosition (ppq);
        info.setBpm (bpm);
        return info;
    }
    bool answer = true, playing = true, hasPpq = true;
    double ppq = 10.0, bpm = 120.0;
};

// Frames where the signal jumps up: a hit started there.
inline std::vector<int> onsets (const std::vector<float>& x, float jump = 0.05f)
{
    std::vector<int> found;
    for (size_t f = 0; f < x.size(); ++f)
        if (x[f] - (f > 0 ? x[f - 1] : 0.0f) > jump)
            found.push_back ((int) f);
    return found;
}
} // namespace quarntest

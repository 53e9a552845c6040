#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quarnhost
{
// A host transport at 120 BPM in 4/4 from the song start, rolling unless
// made stopped (a host whose transport stands still).
class HostClock : public juce::AudioPlayHead
{
public:
    explicit HostClock (bool isRolling = true) : rolling (isRolling) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (rolling);
        info.setBpm (120.0);
        info.setPpqPosition (ppq);
        info.setTimeInSamples (samples);
        info.setTimeSignature (juce::AudioPlayHead::TimeSignature {});
        return info;
    }

    void advance (int frames, double sampleRate)
    {
        if (! rolling)
            return;
        samples += frames;
        ppq += frames / sampleRate * 2.0;
    }

private:
    bool rolling;
    double ppq = 0.0;
    juce::int64 samples = 0;
};
} // namespace quarnhost

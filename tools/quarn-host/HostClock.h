#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quarnhost
{
// A host transport that plays at 120 BPM in 4/4 from the song start.
class HostClock : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (120.0);
        info.setPpqPosition (ppq);
        info.setTimeInSamples (samples);
        info.setTimeSignature (juce::AudioPlayHead::TimeSignature {});
        return info;
    }

    void advance (int frames, double sampleRate)
    {
        samples += frames;
        ppq += frames / sampleRate * 2.0;
    }

private:
    double ppq = 0.0;
    juce::int64 samples = 0;
};
} // namespace quarnhost

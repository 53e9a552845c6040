/*
 * Checks the loudness measures against sines whose readings can be worked out by hand. Each test
 * generates a tone, measures it and compares the result within a tolerance in decibels.
 */
#include "library/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace quarn::measures;

// Channels carry identical samples, starting at phase zero.
juce::AudioBuffer<float> sine (double hz, double amplitude, double seconds, double rate, int channels)
{
    juce::AudioBuffer<float> out (channels, (int) (seconds * rate));
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < out.getNumSamples(); ++i)
            out.setSample (c, i,
                           (float) (amplitude * std::sin (2.0 * juce::MathConstants<double>::pi * hz * i / rate)));
    return out;
}

// The standard's own calibration: a full-scale 997 Hz sine in one channel
// reads -3.01 LUFS, at either rate the filters are built for.
TEST (Loudness, AFullScaleSineInOneChannelReadsMinusThreeLufs)
{
    for (double rate : { 48000.0, 44100.0 })
        EXPECT_NEAR (integratedLoudness (sine (997.0, 1.0, 5.0, rate, 1), rate), -3.01, 0.05) << rate;
}

TEST (Loudness, TwoChannelsAddAndLevelsScaleInDecibels)
{
    const double rate = 48000.0;
    const double one = integratedLoudness (sine (997.0, 0.1, 5.0, rate, 1), rate);
    // A tenth of the amplitude is 20 dB less: -3.01 - 20 = -23.01. A second equal channel doubles
    // the energy, which adds 3.01 dB.
    EXPECT_NEAR (one, -23.01, 0.05);
    EXPECT_NEAR (integratedLoudness (sine (997.0, 0.1, 5.0, rate, 2), rate) - one, 3.01, 0.05);
}

// Silence and near-silence between the notes do not pull the reading down.
TEST (Loudness, GatingLeavesOutTheQuietPart)
{
    const double rate = 48000.0;
    auto tone = sine (997.0, 0.1, 4.0, rate, 2);
    // Half of this buffer is silence. A plain average over it would read about 3 dB lower, far
    // outside the 0.2 allowed.
    juce::AudioBuffer<float> withGap (2, tone.getNumSamples() * 2);
    withGap.clear();
    for (int c = 0; c < 2; ++c)
        withGap.copyFrom (c, 0, tone, c, 0, tone.getNumSamples());
    EXPECT_NEAR (integratedLoudness (withGap, rate), integratedLoudness (tone, rate), 0.2);
}

TEST (Loudness, WindowLoudnessOfAKWeightedBuffer)
{
    const double rate = 48000.0;
    const auto weighted = kWeighted (sine (997.0, 1.0, 1.0, rate, 1), rate);
    // The arguments are start and length in samples: 150 ms from the middle of the tone, clear of
    // the filter's onset. A window with no samples to read gives the floor of -200.
    EXPECT_NEAR (windowLoudness (weighted, 24000, 7200), -3.01, 0.1);
    EXPECT_EQ (windowLoudness (weighted, 48000, 7200), -200.0); // past the end
}

TEST (Loudness, MedianOfOddAndEvenLists)
{
    EXPECT_EQ (median ({ 3.0, -1.0, 2.0 }), 2.0);
    // An even count averages the two middle values of the sorted list, here 2 and 3. An empty list
    // gives 0.
    EXPECT_EQ (median ({ 4.0, 1.0, 2.0, 3.0 }), 2.5);
    EXPECT_EQ (median ({}), 0.0);
}
} // namespace

/*
 * Measures loudness by filtering each channel through two biquads in series, taking the mean
 * square and converting it to LUFS. Windowed loudness expects a buffer that is already weighted,
 * while integrated loudness takes plain audio and weights it itself. Block values stay linear
 * powers until averaging is done, because decibel values cannot be averaged in their place.
 */
#include "library/Loudness.h"

#include <algorithm>
#include <cmath>

namespace quarn::measures
{
namespace
{
    constexpr double pi = 3.14159265358979323846;

    // Second-order filter with coefficients scaled so that a0 is 1. The two z fields carry state
    // from sample to sample, so one instance serves one channel in order.
    struct Biquad
    {
        double b0, b1, b2, a1, a2;
        double z1 = 0.0, z2 = 0.0;

        double process (double x)
        {
            const double y = b0 * x + z1;
            // z1 needs the old z2, so it must be updated before z2.
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };

    // The two stages of the K filter for any rate (the standard gives them at
    // 48 kHz; these are the analogue prototypes it was derived from).
    Biquad shelf (double rate)
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        // k maps the corner frequency to this sample rate, so the coefficients hold for one rate
        // only.
        const double k = std::tan (pi * f0 / rate), vh = std::pow (10.0, gainDb / 20.0);
        const double vb = std::pow (vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
        return { (vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0 };
    }

    Biquad highPass (double rate)
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan (pi * f0 / rate), a0 = 1.0 + k / q + k * k;
        // The numerator sums to zero, so a constant offset in the signal is removed.
        return { 1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0 };
    }

    double toLufs (double meanSquare)
    {
        // The floor keeps log10 away from zero. A mean square of 1 gives -0.691, and 0.1 gives
        // -10.691.
        return meanSquare > 1.0e-20 ? -0.691 + 10.0 * std::log10 (meanSquare) : -200.0;
    }

    // Sum over channels of the mean square of frames [start, start + length).
    double power (const juce::AudioBuffer<float>& weighted, int start, int length)
    {
        double sum = 0.0;
        for (int c = 0; c < weighted.getNumChannels(); ++c)
        {
            const float* x = weighted.getReadPointer (c);
            double channel = 0.0;
            for (int i = start; i < start + length; ++i)
                channel += (double) x[i] * x[i];
            // Channels are added, not averaged: the same signal on two channels reads about 3 LU
            // louder than on one.
            sum += channel / std::max (length, 1);
        }
        return sum;
    }
} // namespace

juce::AudioBuffer<float> kWeighted (const juce::AudioBuffer<float>& audio, double rate)
{
    juce::AudioBuffer<float> out (audio.getNumChannels(), audio.getNumSamples());
    for (int c = 0; c < audio.getNumChannels(); ++c)
    {
        // Fresh filters per channel, so no state leaks from one channel into the next.
        auto first = shelf (rate), second = highPass (rate);
        const float* in = audio.getReadPointer (c);
        float* y = out.getWritePointer (c);
        for (int i = 0; i < audio.getNumSamples(); ++i)
            y[i] = (float) second.process (first.process (in[i]));
    }
    return out;
}

double windowLoudness (const juce::AudioBuffer<float>& weighted, int start, int length)
{
    // Start is limited first because the length limit depends on it: 400 frames from 900 in a
    // 1000-frame buffer measure the last 100.
    start = juce::jlimit (0, weighted.getNumSamples(), start);
    length = juce::jlimit (0, weighted.getNumSamples() - start, length);
    return length > 0 ? toLufs (power (weighted, start, length)) : -200.0;
}

double integratedLoudness (const juce::AudioBuffer<float>& audio, double rate)
{
    const auto weighted = kWeighted (audio, rate);
    // At 48 kHz this is 19200 and 4800 frames. Audio shorter than one block yields no blocks and
    // ends at -200.
    const int block = (int) std::lround (0.4 * rate), hop = (int) std::lround (0.1 * rate);
    std::vector<double> blocks;
    for (int start = 0; start + block <= weighted.getNumSamples(); start += hop)
        blocks.push_back (power (weighted, start, block));

    const auto gatedMean = [&blocks] (double gateLufs) {
        double sum = 0.0;
        int count = 0;
        for (auto p : blocks)
            if (toLufs (p) > gateLufs)
            {
                sum += p;
                ++count;
            }
        return count > 0 ? sum / count : 0.0;
    };
    // If the blocks above -70 average -23 LUFS, the second pass keeps those above -33. The max
    // stops quiet material from lowering the gate below -70.
    const double relativeGate = toLufs (gatedMean (-70.0)) - 10.0;
    return toLufs (gatedMean (std::max (-70.0, relativeGate)));
}

double median (std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort (values.begin(), values.end());
    // Four sorted values { 1, 2, 4, 9 } give mid 2 and a median of 3.
    const size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}
} // namespace quarn::measures

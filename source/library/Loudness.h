#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// Loudness as ITU-R BS.1770-4 defines it: K-weighted mean square, summed over
// the channels, in LUFS. Used to compare the factory grooves with each other
// and the sounds of one kit with each other.
namespace quarn::measures
{
// The K-weighted copy of a stereo (or mono) buffer at its sample rate.
juce::AudioBuffer<float> kWeighted (const juce::AudioBuffer<float>& audio, double rate);

// Loudness of frames [start, start + length) of an already K-weighted buffer,
// without gating; -200 for silence.
double windowLoudness (const juce::AudioBuffer<float>& weighted, int start, int length);

// Integrated loudness with the standard's gating (400 ms blocks overlapping by
// 75 %, an absolute gate at -70 LUFS and a relative one 10 LU below).
double integratedLoudness (const juce::AudioBuffer<float>& audio, double rate);

// The median of a list (the middle of its sorted copy, or the mean of the two
// middle values); 0 for an empty one.
double median (std::vector<double> values);
} // namespace quarn::measures

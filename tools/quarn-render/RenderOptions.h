#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quarn::render
{
// What one run of quarn-render is asked to do, as given on the command line.
struct RenderOptions
{
    bool help = false;
    bool list = false;

    juce::String program; // a program number or name, as typed
    juce::File preset;

    std::optional<double> bars;
    std::optional<double> seconds;
    std::optional<double> bpm;
    double sampleRate = 48000.0;
    int blockSize = 256;
    int bits = 24;
    bool quiet = false;

    juce::File out;
    juce::File midi;
};

// The parsed options, or the one-line reason why the command line is wrong.
struct ParsedOptions
{
    RenderOptions options;
    juce::String error;
};

ParsedOptions parseOptions (const juce::StringArray& args, const juce::File& workingFolder);

extern const char* const usageText;
} // namespace quarn::render

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace quarn::params
{
constexpr int parameterCount = 3099;

// The 12 per-track control words in mixer order.
inline constexpr const char* trackWords[12] = { "tune",   "decay",   "volume",  "pan",      "toDrive", "toRoom",
                                                "toEcho", "toCrush", "toDelay", "toReverb", "mute",    "solo" };

enum class Kind
{
    number,
    pan,
    toggle
};

// One host parameter as declared: the layout is this table, walked once.
struct Spec
{
    juce::String id;
    juce::String name;
    Kind kind = Kind::number;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float step = 0.0f;
    float defaultValue = 0.0f;
    int version = 1;
};

// All parameters in host order.
const std::vector<Spec>& table();

// The spec of an identifier, or nullptr.
const Spec* find (const juce::String& id);

// "tune" + 3 -> "tune3" (tracks are 1-based in identifiers).
juce::String trackId (const char* word, int trackNumber);

juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

// Pan values show as "C", "18% L", "27% R"; any text with an L reads as left.
juce::String panToText (float value);
float panFromText (const juce::String& text);

// Pans given to tracks by the constructor and by program changes, by track index modulo 6.
inline constexpr float panDefaults[6] = { 0.0f, 0.0f, -18.0f, 18.0f, -11.0f, 27.0f };
} // namespace quarn::params

#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <memory>
#include <vector>

namespace quarn
{
// One catalogue entry with its decoded, gain-normalised mono buffers at 32 kHz.
struct Sound
{
    juce::String name;
    juce::String category;
    std::vector<std::vector<float>> samples;
    int32_t family = 0;
    juce::String collection;
    bool layers = false;
    juce::String articulation;
    juce::String timbre;

    juce::String describe() const;
};

// The read-only catalogue shared by every instance in the process.
struct Bank
{
    std::vector<Sound> sounds;
    std::map<juce::String, int32_t> byName;

    int32_t find (const juce::String& name) const;
};

// The process's Bank, built by the first caller and shared until the last
// holder lets go.
std::shared_ptr<const Bank> acquireBank();

// Every sound name that shipped once and no longer exists, to the name of the
// sound it resolves to now.
const std::map<juce::String, juce::String>& soundAliases();

const juce::StringArray& familyNames();
const juce::StringArray& sourceNames();
} // namespace quarn

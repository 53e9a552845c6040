#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace quarn
{
struct Bank;

// Text normalised for searching: lower case, "drum & bass" as "dnb", and
// nothing but ASCII letters and digits.
juce::String searchKey (const juce::String& text);

// The sound browser's filters; an empty or negative value lets everything through.
struct SoundFilter
{
    int family = -1;
    juce::String source;
    juce::String collection;
    juce::String search; // words separated by blanks, all of which must match
};

// Positions of the sounds that pass the filter, in catalogue order.
std::vector<int> filterSounds (const Bank& bank, const SoundFilter& filter);

// Every distinct collection of the catalogue, sorted.
juce::StringArray collectionNames (const Bank& bank);
} // namespace quarn

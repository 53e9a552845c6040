#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace quarn
{
// One factory groove as read from a groove document.
struct Groove
{
    juce::String name;
    juce::String bank;
    juce::String genre;
    float bpm = 0.0f;
    int32_t swing = 0;
    std::vector<juce::String> sounds;                // one sound name per track
    std::vector<std::vector<uint8_t>> lanes;         // per track, one velocity byte per step, 0 = no hit
    std::vector<std::array<int32_t, 5>> phrasing;    // track, step, micro shift, repeat, pitch
    std::vector<std::pair<juce::String, float>> mix; // parameter ID and value, in document order
};

// Reads a groove document: a JSON array of groove objects. Anything that is
// not an array gives no grooves; missing keys give empty text, 0 or empty lists.
std::vector<Groove> parseGrooveDocument (const juce::String& json);

// One lane string: two hexadecimal digits per step. A trailing odd digit is
// dropped; a pair that is not hexadecimal reads as 00 so later steps keep
// their places.
std::vector<uint8_t> parseLane (const juce::String& text);
} // namespace quarn

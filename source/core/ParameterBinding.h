#pragma once

#include "engine/ParameterCache.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace quarn
{
// A global parameter's identifier and its field in the cache.
struct GlobalBinding
{
    const char* id;
    ParameterCache::Value ParameterCache::* member;
};

// A per-track word ("tune" is "tune1".."tune64") and its array in the cache.
struct TrackBinding
{
    const char* word;
    std::array<ParameterCache::Value, maxTracks> ParameterCache::* member;
};

// Every field of the cache, by identifier: the one list binding walks.
extern const std::array<GlobalBinding, 27> globalBindings;
extern const std::array<TrackBinding, 12> trackBindings;

// Points every field of the cache at the value tree's own value for its id.
void bindParameterCache (ParameterCache& cache, juce::AudioProcessorValueTreeState& state);
} // namespace quarn

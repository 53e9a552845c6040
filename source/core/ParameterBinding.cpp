/*
 * Connects the parameter cache to the value tree through two tables that pair an identifier with a
 * pointer to a cache member. bindParameterCache walks both and stores the address of each raw
 * value, so later reads need no lookup by string. The addresses belong to the value tree, which
 * must outlive any use of the cache.
 */
#include "core/ParameterBinding.h"

#include "core/ParameterLayout.h"

namespace quarn
{
using C = ParameterCache;

// The size is fixed in the type: a list with fewer entries still compiles and leaves null ids at
// its end, so change the count here and in the header together.
const std::array<GlobalBinding, 27> globalBindings { {
    { "drive", &C::drive },       { "tone", &C::tone },
    { "driveMix", &C::driveMix }, { "size", &C::size },
    { "tail", &C::tail },         { "roomMix", &C::roomMix },
    { "driveOn", &C::driveOn },   { "roomOn", &C::roomOn },
    { "master", &C::master },     { "bpm", &C::bpm },
    { "echoTime", &C::echoTime }, { "echoFeedback", &C::echoFeedback },
    { "echoMix", &C::echoMix },   { "bits", &C::bits },
    { "hold", &C::hold },         { "crushMix", &C::crushMix },
    { "echoOn", &C::echoOn },     { "crushOn", &C::crushOn },
    { "delayMs", &C::delayMs },   { "delayFeedback", &C::delayFeedback },
    { "delayMix", &C::delayMix }, { "hallSize", &C::hallSize },
    { "hallDamp", &C::hallDamp }, { "hallMix", &C::hallMix },
    { "delayOn", &C::delayOn },   { "reverbOn", &C::reverbOn },
    { "punch", &C::punch },
} };

const std::array<TrackBinding, 12> trackBindings { {
    { "tune", &C::tune },
    { "decay", &C::decay },
    { "volume", &C::volume },
    { "pan", &C::pan },
    { "toDrive", &C::toDrive },
    { "toRoom", &C::toRoom },
    { "toEcho", &C::toEcho },
    { "toCrush", &C::toCrush },
    { "toDelay", &C::toDelay },
    { "toReverb", &C::toReverb },
    { "mute", &C::mute },
    { "solo", &C::solo },
} };

void bindParameterCache (ParameterCache& cache, juce::AudioProcessorValueTreeState& state)
{
    auto look = [&state] (const juce::String& id) {
        // Each id must exist in the parameter layout; the assertion checks this in debug builds
        // only.
        auto* value = state.getRawParameterValue (id);
        jassert (value != nullptr);
        return value;
    };
    // Cache slots count from 0 and identifiers from 1, so slot 0 of tune gets "tune1".
    for (const auto& b : trackBindings)
        for (int t = 0; t < maxTracks; ++t)
            (cache.*b.member)[(size_t) t] = look (params::trackId (b.word, t + 1));
    for (const auto& b : globalBindings)
        cache.*b.member = look (b.id);
}
} // namespace quarn

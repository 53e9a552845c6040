/*
 * Fills the cache's fields with pointers to the value tree's raw parameter values. Fields and
 * identifiers are paired purely by position in parallel lists, so both lists must change together.
 * The value tree owns what the pointers refer to and must outlive their use.
 */
#include "core/ParameterCache.h"

#include "core/ParameterLayout.h"

namespace quarn
{
void ParameterCache::bind (juce::AudioProcessorValueTreeState& state)
{
    auto look = [&state] (const juce::String& id) {
        auto* value = state.getRawParameterValue (id);
        jassert (value != nullptr);
        return value;
    };

    // Same order as params::trackWords; swapping two entries would compile and silently exchange
    // two controls.
    std::array<std::array<Value, maxTracks>*, 12> perTrack { &tune,   &decay,   &volume,  &pan,      &toDrive, &toRoom,
                                                             &toEcho, &toCrush, &toDelay, &toReverb, &mute,    &solo };
    for (size_t w = 0; w < perTrack.size(); ++w)
        for (int t = 0; t < maxTracks; ++t)
            (*perTrack[w])[(size_t) t] = look (params::trackId (params::trackWords[w], t + 1));

    // Entry g here belongs to params::globalWords[g].
    std::array<Value*, 26> globals { &drive,   &tone,          &driveMix, &size,     &tail,     &roomMix,
                                     &driveOn, &roomOn,        &master,   &bpm,      &echoTime, &echoFeedback,
                                     &echoMix, &bits,          &hold,     &crushMix, &echoOn,   &crushOn,
                                     &delayMs, &delayFeedback, &delayMix, &hallSize, &hallDamp, &hallMix,
                                     &delayOn, &reverbOn };
    for (size_t g = 0; g < globals.size(); ++g)
        *globals[g] = look (params::globalWords[g]);
    // Bound by name, outside the positional list.
    punch = look ("punch");
}
} // namespace quarn

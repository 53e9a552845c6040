/*
 * Decides which tracks sound from their mute and solo switches. The parameter overload reads the
 * switches into arrays and leaves the rule to the array overload, so both give the same answer.
 */
#include "export/AudibleTracks.h"

#include "core/ParameterLayout.h"

#include <algorithm>

namespace quarn
{
std::array<bool, maxTracks> audibleTracks (const std::array<bool, maxTracks>& mute,
                                           const std::array<bool, maxTracks>& solo, int tracks) noexcept
{
    const int n = std::clamp (tracks, 0, maxTracks);
    // A solo at or beyond the track count is ignored; otherwise it would silence the whole
    // pattern.
    const bool anySolo = std::any_of (solo.begin(), solo.begin() + n, [] (bool s) { return s; });
    std::array<bool, maxTracks> audible {};
    for (int t = 0; t < n; ++t)
        audible[(size_t) t] = ! mute[(size_t) t] && (! anySolo || solo[(size_t) t]);
    return audible;
}

std::array<bool, maxTracks> audibleTracks (const juce::AudioProcessorValueTreeState& state, int tracks)
{
    auto valueOf = [&state] (const char* word, int t) {
        // Parameter names count tracks from 1. A missing parameter reads as 0, which means neither
        // muted nor soloed.
        const auto* value = state.getRawParameterValue (params::trackId (word, t + 1));
        return value != nullptr ? value->load() : 0.0f;
    };
    std::array<bool, maxTracks> mute {}, solo {};
    for (int t = 0; t < maxTracks; ++t)
    {
        // Negated so that a NaN counts as muted.
        mute[(size_t) t] = ! (valueOf ("mute", t) < 0.5f);
        solo[(size_t) t] = valueOf ("solo", t) > 0.5f;
    }
    return audibleTracks (mute, solo, tracks);
}
} // namespace quarn

/*
 * Combines mutes, solos and the pattern's track count into one flag per track, reading its
 * arguments and no other state.
 */
#include "document/Audibility.h"

#include <algorithm>

namespace quarn
{
namespace
{
    constexpr int padTracks = 16;
}

std::array<bool, maxTracks> audibleTracks (const std::array<bool, maxTracks>& mute,
                                           const std::array<bool, maxTracks>& solo, int tracks, PadReach reach) noexcept
{
    const int n = std::clamp (tracks, 0, maxTracks);
    const bool anySolo = std::any_of (solo.begin(), solo.begin() + n, [] (bool s) { return s; });
    // With 4 tracks and sixteenPads, entries 4..15 are also worked out, while a solo counts only
    // in 0..3.
    const int end = reach == PadReach::sixteenPads ? std::max (padTracks, n) : n;
    std::array<bool, maxTracks> audible {};
    for (int t = 0; t < end; ++t)
    {
        const bool muted = mute[(size_t) t];
        audible[(size_t) t] = t < n ? ! muted && (! anySolo || solo[(size_t) t]) : ! muted && ! anySolo;
    }
    return audible;
}
} // namespace quarn

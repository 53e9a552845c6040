/*
 * Snapshots the per-track mute and solo switches into plain arrays, one load per switch, then
 * leaves the decision to the array overload.
 */
#include "engine/ParameterCache.h"

namespace quarn
{
std::array<bool, maxTracks> audibleTracks (const ParameterCache& p, int tracks, PadReach reach) noexcept
{
    std::array<bool, maxTracks> mute {}, solo {};
    for (int t = 0; t < maxTracks; ++t)
    {
        mute[(size_t) t] = ParameterCache::isOn (p.mute[(size_t) t]);
        solo[(size_t) t] = ParameterCache::isOn (p.solo[(size_t) t]);
    }
    return audibleTracks (mute, solo, tracks, reach);
}
} // namespace quarn

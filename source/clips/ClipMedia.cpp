/*
 * Keeps a coarse table of extremes beside a clip's samples so that peaks over long ranges need few
 * reads. buildOverview has to run after the audio is filled, because peakRange trusts the stored
 * blocks wherever they exist. Where the table has no block, peakRange falls back to the samples
 * themselves.
 */
#include "clips/ClipMedia.h"

#include <algorithm>

namespace quarn
{
void ClipMedia::buildOverview()
{
    const int n = length();
    for (auto& list : overview)
        list.clear();
    for (int c = 0; c < std::min (channels(), 2); ++c)
    {
        const float* data = audio.getReadPointer (c);
        auto& list = overview[(size_t) c];
        list.reserve ((size_t) ((n + overviewBlock - 1) / overviewBlock));
        for (int start = 0; start < n; start += overviewBlock)
        {
            const auto [lo, hi] = std::minmax_element (data + start, data + std::min (n, start + overviewBlock));
            list.emplace_back (*lo, *hi);
        }
    }
}

std::pair<float, float> ClipMedia::peakRange (int channel, int from, int to) const noexcept
{
    // An empty clip returns these start values, so its low exceeds its high.
    float lo = 1e30f, hi = -1e30f;
    const int n = length();
    if (n <= 0 || channels() <= 0)
        return { lo, hi };

    const int c = std::clamp (channel, 0, channels() - 1);
    const float* data = audio.getReadPointer (c);
    const auto& blocks = overview[(size_t) std::min (c, 1)];
    int i = std::clamp (from, 0, n - 1);
    const int e = to <= i ? i + 1 : std::min (to, n);

    auto take = [&] (float a, float b) {
        lo = std::min (lo, a);
        hi = std::max (hi, b);
    };
    // For 100 to 1000, samples 100..255 are read singly, blocks 1 and 2 cover 256..767, and
    // samples 768..999 finish the range.
    for (; i < e && i % overviewBlock != 0; ++i)
        take (data[i], data[i]);
    for (; i + overviewBlock <= e && (size_t) (i / overviewBlock) < blocks.size(); i += overviewBlock)
        take (blocks[(size_t) (i / overviewBlock)].first, blocks[(size_t) (i / overviewBlock)].second);
    for (; i < e; ++i)
        take (data[i], data[i]);
    return { lo, hi };
}
} // namespace quarn

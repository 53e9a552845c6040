/*
 * Keeps a region's window inside its media and reads interpolated, faded samples from it. sampleAt
 * relies on first and end lying within the media, so clampRegion has to follow edits that may push
 * them out.
 */
#include "clips/AudioRegion.h"

#include "clips/ClipMedia.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
void clampRegion (AudioRegion& r) noexcept
{
    if (r.media == nullptr)
    {
        r.first = 0;
        r.end = 0;
        return;
    }
    const int n = r.media->length();
    // first is settled before end, and both before the fades, as each limit builds on the one
    // before.
    r.first = r.first < 0 ? 0 : std::min (r.first, n - 1);
    r.end = r.end <= r.first ? r.first + 1 : std::min (r.end, n);
    r.at = std::clamp (r.at, 0, 1023);
    const int span = r.end - r.first;
    r.fadeIn = std::clamp (r.fadeIn, 0, span);
    r.fadeOut = std::clamp (r.fadeOut, 0, span);
    if (! std::isfinite (r.gain))
        r.gain = 1.0f;
    else
        r.gain = std::clamp (r.gain, 0.0f, AudioRegion::maxGain);
}

void setMedia (AudioRegion& r, std::shared_ptr<const ClipMedia> media) noexcept
{
    r = AudioRegion {};
    r.media = std::move (media);
    r.end = r.media != nullptr ? r.media->length() : 0;
}

bool AudioRegion::sampleAt (double x, float& left, float& right) const noexcept
{
    // The negated comparison also turns away a NaN position.
    if (media == nullptr || ! (x >= 0.0) || x >= (double) (end - first))
        return false;

    const double last = (double) (end - 1);
    // Reversed, a window of 100 to 200 reads sample 199 at x = 0; x = 99.5 would give 99.5 and is
    // held at 100.
    const double p = std::clamp (reverse ? last - x : (double) first + x, (double) first, last);

    float g = gain;
    if (fadeIn > 0 && x < (double) fadeIn)
        g *= (float) (x / fadeIn);
    // Fades follow x, not p, so a reversed clip still fades in where playback starts. y drops
    // below 0 past the last sample, hence the max below.
    const double y = (double) (end - first - 1) - x;
    if (fadeOut > 0 && y < (double) fadeOut)
        g *= (float) std::max (y / fadeOut, 0.0);

    const int i = (int) p;
    const int j = std::min (i + 1, end - 1);
    const float frac = (float) (p - i);
    const float* l = media->audio.getReadPointer (0);
    left = (l[i] + (l[j] - l[i]) * frac) * g;
    if (media->channels() > 1)
    {
        const float* r = media->audio.getReadPointer (1);
        right = (r[i] + (r[j] - r[i]) * frac) * g;
    }
    else
    {
        right = left;
    }
    return true;
}
} // namespace quarn

/*
 * Changes a track's audio region by replacing it instead of writing into it. editRegion copies the
 * region, runs one change such as those in regionEdits on the copy, clamps it and puts it in the
 * pattern. The edits therefore keep only the limits their own arithmetic needs and leave the rest
 * to clampRegion. Seconds, milliseconds and steps become integers through roundToSample.
 */
#include "clips/RegionEdits.h"

#include "clips/ClipMedia.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn
{
bool editRegion (Sequence& pattern, int track, const std::function<void (AudioRegion&)>& change)
{
    if (track < 0 || track >= maxTracks)
        return false;
    auto& slot = pattern.regions[(size_t) track];
    if (slot == nullptr || slot->media == nullptr)
        return false;
    // A new object is installed, so a holder of the old region keeps seeing its old values.
    auto copy = std::make_shared<AudioRegion> (*slot);
    change (*copy);
    clampRegion (*copy);
    slot = std::move (copy);
    return true;
}

int32_t roundToSample (double v) noexcept
{
    // NaN would pass through std::clamp unchanged, and casting it to an integer is undefined.
    if (std::isnan (v))
        return 0;
    // nearbyint rounds in the default mode: to nearest, ties to even.
    const double r = std::nearbyint (v);
    return (int32_t) std::clamp (r, (double) std::numeric_limits<int32_t>::min(),
                                 (double) std::numeric_limits<int32_t>::max());
}

namespace regionEdits
{
    namespace
    {
        double rateOf (const AudioRegion& r) noexcept
        {
            return r.media != nullptr ? r.media->sampleRate : 0.0;
        }
    } // namespace

    void trimToSelection (AudioRegion& r, int selectionStart, int selectionEnd) noexcept
    {
        r.first = selectionStart;
        r.end = selectionEnd;
    }

    void toggleReverse (AudioRegion& r) noexcept
    {
        r.reverse = ! r.reverse;
    }
    void toggleLoop (AudioRegion& r) noexcept
    {
        r.loop = ! r.loop;
    }

    void normalise (AudioRegion& r) noexcept
    {
        if (r.media == nullptr)
            return;
        float peak = 0.0f;
        for (int c = 0; c < r.media->channels(); ++c)
        {
            const auto [lo, hi] = r.media->peakRange (c, r.first, r.end);
            peak = std::max ({ peak, std::abs (lo), std::abs (hi) });
        }
        // A peak of 0.5 gives 0.891 / 0.5, a gain of about 1.78, unless maxGain is lower. The
        // threshold avoids dividing by almost zero.
        if (peak > 1e-5f)
            r.gain = std::min (minusOneDbfs / peak, AudioRegion::maxGain);
    }

    void reset (AudioRegion& r) noexcept
    {
        const int at = r.at;
        setMedia (r, r.media);
        r.at = at;
    }

    void dragIn (AudioRegion& r, int position) noexcept
    {
        // Keeps at least one sample in the window: with end at 1000, a drag to 1200 gives 999.
        r.first = std::min (position, r.end - 1);
    }
    void dragOut (AudioRegion& r, int position) noexcept
    {
        r.end = std::max (position, r.first + 1);
    }

    void setStartStep (AudioRegion& r, double shownStep) noexcept
    {
        // Shown steps count from 1 and stored ones from 0. The floor of -1023 is applied before
        // the subtraction, so the lowest stored value is -1024 and a saturated input cannot
        // overflow.
        r.at = std::max (roundToSample (shownStep), 1 - (int32_t) 1024) - 1;
    }

    void setSourceIn (AudioRegion& r, double seconds) noexcept
    {
        r.first = std::min (roundToSample (seconds * rateOf (r)), r.end - 1);
    }

    void setSourceOut (AudioRegion& r, double seconds) noexcept
    {
        r.end = std::max (roundToSample (seconds * rateOf (r)), r.first + 1);
    }

    void setFadeIn (AudioRegion& r, double milliseconds) noexcept
    {
        r.fadeIn = roundToSample (milliseconds * 0.001 * rateOf (r));
    }

    void setFadeOut (AudioRegion& r, double milliseconds) noexcept
    {
        r.fadeOut = roundToSample (milliseconds * 0.001 * rateOf (r));
    }

    // -100 dB and below, as well as NaN, give exactly 0; 6 dB gives about 1.995.
    void setGainDb (AudioRegion& r, double decibels) noexcept
    {
        // Capped before the float conversion so a huge entry clamps to the top
        // instead of overflowing to infinity (which would read as unity).
        r.gain = decibels > -100.0 ? (float) std::min (std::pow (10.0, decibels / 20.0), 1000.0) : 0.0f;
    }
} // namespace regionEdits
} // namespace quarn

#pragma once

#include "clips/AudioRegion.h"
#include "document/Sequence.h"

#include <functional>

namespace quarn
{
// Applies a change to a copy of a track's region (sharing its media), clamps
// the copy and installs it as the track's region. Does nothing and returns
// false when the track has no region or the region has no clip.
bool editRegion (Sequence& pattern, int track, const std::function<void (AudioRegion&)>& change);

// The non-destructive clip edits, each a change for editRegion. Positions
// are source samples; the fields take the values the panel shows.
namespace regionEdits
{
    constexpr float minusOneDbfs = 0.8912509f;

    void trimToSelection (AudioRegion& r, int selectionStart, int selectionEnd) noexcept;
    void toggleReverse (AudioRegion& r) noexcept;
    void toggleLoop (AudioRegion& r) noexcept;
    // Gain that brings the window's peak to -1 dBFS; silence keeps its gain.
    void normalise (AudioRegion& r) noexcept;
    // Whole clip, no fades, gain 1, forwards, no loop; the start step stays.
    void reset (AudioRegion& r) noexcept;
    void dragIn (AudioRegion& r, int position) noexcept;
    void dragOut (AudioRegion& r, int position) noexcept;
    void setStartStep (AudioRegion& r, double shownStep) noexcept;
    void setSourceIn (AudioRegion& r, double seconds) noexcept;
    void setSourceOut (AudioRegion& r, double seconds) noexcept;
    void setFadeIn (AudioRegion& r, double milliseconds) noexcept;
    void setFadeOut (AudioRegion& r, double milliseconds) noexcept;
    void setGainDb (AudioRegion& r, double decibels) noexcept;
} // namespace regionEdits

// Rounds to the nearest integer, ties to even, saturating at the int range.
int32_t roundToSample (double v) noexcept;
} // namespace quarn

#pragma once

#include <cstdint>
#include <memory>

namespace quarn
{
struct ClipMedia;

// The clip window of an audio track: which part of its shared, immutable
// media plays, from which step, with which fades, gain and direction.
struct AudioRegion
{
    std::shared_ptr<const ClipMedia> media;
    int32_t first = 0;   // first source sample played
    int32_t end = 0;     // one past the last source sample played
    int32_t at = 0;      // start step in the pattern
    int32_t fadeIn = 0;  // in source samples
    int32_t fadeOut = 0; // in source samples
    float gain = 1.0f;   // linear, 0..64
    bool reverse = false;
    bool loop = false;

    static constexpr float maxGain = 64.0f;

    // The window's stereo sample at a position in source samples counted from
    // the window's start, with fades, gain and direction applied; false
    // outside the window or without media. Real-time safe.
    bool sampleAt (double x, float& left, float& right) const noexcept;
};

// Brings every field into range for the region's current media.
void clampRegion (AudioRegion& region) noexcept;

// Resets the region to a new region's values over the media (possibly
// empty), covering the whole clip.
void setMedia (AudioRegion& region, std::shared_ptr<const ClipMedia> media) noexcept;
} // namespace quarn

#pragma once

#include <memory>

namespace quarn
{
struct ClipMedia;

// The clip window of an audio track over its shared, immutable media. The
// editing fields come with clip editing; playback only needs to know which
// media a region plays to decide whether a replaced region restarts.
struct AudioRegion
{
    std::shared_ptr<const ClipMedia> media;
};
} // namespace quarn

#pragma once

#include "clips/ClipMedia.h"

#include <memory>

namespace quarn
{
namespace clipMessages
{
    inline const char* const tooShort = "Keep at least two samples in the clip.";
    inline const char* const editedTooLarge = "Edited clip exceeds 256 MiB.";
    inline const char* const cannotCreate = "Could not create the edited audio.";
    inline const char* const cannotWrite = "Could not write the edited audio.";
} // namespace clipMessages

// Largest edited clip, as 32-bit floats over all channels: 256 MiB less 4 KiB
// left for the WAV header.
constexpr int64_t maxEditedClipBytes = 268431360;

// A source range of a clip to insert.
struct ClipInsert
{
    const ClipMedia* media = nullptr;
    int from = 0;
    int to = 0;
};

// A new clip: the media with [cutStart, cutEnd) removed and, when given, the
// inserted range (resampled to the media's rate) in its place. The result is
// written as a 32-bit float WAV in memory and decoded back, so it carries its
// own file bytes. A mono source feeds both channels of a stereo result.
// Returns nothing with the error text set on failure.
std::shared_ptr<const ClipMedia> spliceClip (const ClipMedia& media, int cutStart, int cutEnd, const ClipInsert& insert,
                                             juce::String& error);
} // namespace quarn

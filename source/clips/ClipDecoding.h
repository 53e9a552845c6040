#pragma once

#include "clips/ClipMedia.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace quarn
{
// Encoded clip files and their decoded audio may each take at most 256 MiB.
constexpr int64_t maxClipFileBytes = 268435456;
constexpr int64_t maxDecodedClipBytes = 268435456;
constexpr double minClipRate = 1000.0, maxClipRate = 768000.0;

// Decodes clip file bytes (WAV, AIFF, FLAC, Ogg Vorbis or MP3, recognised by
// their content) into a new clip that keeps the bytes. Returns nothing and
// sets the error text when the bytes are too large, not a readable mono or
// stereo file, or decode to more than 256 MiB. Non-finite samples become 0.
std::shared_ptr<const ClipMedia> decodeClip (const juce::String& name, juce::MemoryBlock bytes, juce::String& error);

// Reads a whole audio file and decodes it under the file's name.
std::shared_ptr<const ClipMedia> importClipFile (const juce::File& file, juce::String& error);

namespace clipMessages
{
    inline const char* const fileTooLarge = "Audio file exceeds 256 MiB.";
    inline const char* const unsupported = "Choose a supported mono or stereo file (WAV, AIFF, FLAC or Ogg).";
    inline const char* const decodedTooLarge = "Decoded clip exceeds 256 MiB.";
    inline const char* const undecodable = "Could not decode the audio.";
    inline const char* const badFileSize = "Choose an audio file up to 256 MiB.";
    inline const char* const unreadable = "Could not read the audio file.";
} // namespace clipMessages
} // namespace quarn

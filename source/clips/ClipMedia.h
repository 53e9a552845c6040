#pragma once

namespace quarn
{
// The immutable decoded audio of an imported clip, shared by every region
// that plays it. Its contents come with clip import.
struct ClipMedia
{
    double sampleRate = 48000.0;
};
} // namespace quarn

#pragma once

#include "document/Sequence.h"

#include <juce_data_structures/juce_data_structures.h>

namespace quarn
{
// Longest "bytes" text of a "ClipMedia" element: the base64 length of 256 MiB.
constexpr int64_t maxClipBytesText = 357913944;

// Appends the clip elements of a pattern to its "Sequence" tree: for each
// track with a region, a "ClipMedia" element the first time its media (by
// identity) is seen, then the track's "AudioLane" element. A clip shared by
// several tracks is stored once.
void writeClipElements (const Sequence& pattern, juce::ValueTree& tree);

// Reads the clip elements of a "Sequence" tree into a pattern whose track
// count is already read: every "ClipMedia" first, then every "AudioLane".
// Any fault (an id or lane out of range or repeated, bad base64, audio that
// does not decode, an unknown media id) returns false; the regions are then
// left as they were.
bool readClipElements (const juce::ValueTree& tree, Sequence& pattern);
} // namespace quarn

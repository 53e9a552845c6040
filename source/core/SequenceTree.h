#pragma once

#include "document/Sequence.h"

#include <juce_data_structures/juce_data_structures.h>

namespace quarn
{
struct Bank;

// The "Sequence" tree of a pattern: the body of the saved plug-in state and
// of preset files. Lanes are stored by sound name so that a document survives
// a change of the catalogue's order.
juce::ValueTree writeSequenceTree (const Sequence& sequence, const Bank& bank);

// Reads a "Sequence" tree into a fresh pattern. Scalars are clamped; any
// structural fault (wrong type, malformed step data) returns false and leaves
// the target exactly as it was. On success the whole target is replaced.
bool readSequenceTree (const juce::ValueTree& tree, const Bank& bank, Sequence& target);

// Size of one packed step record in a "Page" element's "events" text.
constexpr int eventRecordBytes = 8;
// Longest decoded "events" data (a full page: 256 tracks of 16 steps would be
// 32,768 bytes) and the length of its base64 text.
constexpr int maxEventBytes = 32768;
constexpr int maxEventText = 43692;
} // namespace quarn

#pragma once

#include "library/SampleDecoding.h"

#include <juce_core/juce_core.h>

#include <map>

namespace quarn
{
struct Bank;

// How a catalogue document's objects become sounds. The acoustic document
// fixes category, collection and rotation; the others carry them.
enum class DocumentKind
{
    acoustic,
    described
};

// How many more times each file name will be looked up by the described
// documents, so that the last lookup can take the buffer instead of copying it.
using RemainingUses = std::map<juce::String, int>;
void countUses (const juce::var& document, RemainingUses& uses);

// Appends a sound for every object of the document that finds at least one
// buffer in the table. Anything but an array contributes nothing.
void appendDocumentSounds (Bank& bank, const juce::var& document, DocumentKind kind, SampleTable& table,
                           RemainingUses& uses);

// Sets every sound's timbre from the object of sound names to descriptions.
void applyTimbres (Bank& bank, const juce::var& timbres);

// Name to position, the first sound of a name winning.
void indexNames (Bank& bank);
} // namespace quarn

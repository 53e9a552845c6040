#pragma once

#include <juce_core/juce_core.h>

namespace quarn
{
class Processor;

// The outcome of a preset save or open: the file it used and, on failure,
// the message the editor shows in its "Quarn Lab" warning box.
struct PresetResult
{
    bool ok = false;
    juce::File file;
    juce::String message;
};

// Saves the whole state to the chosen file with its extension forced to
// ".quarn"; the pattern's title becomes the file name first and goes back to
// what it was if the file cannot be written.
PresetResult savePreset (Processor& processor, const juce::File& chosen);

// Restores the whole state from a preset file and titles the pattern after
// it. A file that cannot be read or restored changes nothing.
PresetResult openPreset (Processor& processor, const juce::File& file);
} // namespace quarn

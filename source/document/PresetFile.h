#pragma once

#include <juce_core/juce_core.h>

namespace quarn
{
// A preset file holds the plug-in state block exactly as the host gets it:
// magic number 0x21324356, the XML length, the XML text and a zero byte.
inline constexpr const char* presetExtension = ".quarn";
inline constexpr const char* presetWriteFailedMessage = "The preset could not be written.";
inline constexpr const char* presetOpenFailedMessage = "The preset could not be opened.";

// Documents / "Nuvra Audio" / "Quarn Lab". The preset dialogs create it.
juce::File presetsFolder();

// The file a save really writes: the chosen one with its extension replaced.
juce::File presetTarget (const juce::File& chosen);

// Writes the bytes to a temporary file beside the target, then moves it over
// the target in one step, so a failed or interrupted save leaves any previous
// file whole. False when any step fails; the temporary file is then removed.
bool writePresetFile (const juce::File& target, const juce::MemoryBlock& bytes);

// Reads a whole preset file. False when the file cannot be read, is 8 bytes
// or shorter, or does not start with the magic number; the bytes are then
// left alone. Whether the state inside is usable is for the state reader.
bool readPresetFile (const juce::File& file, juce::MemoryBlock& bytes);
} // namespace quarn

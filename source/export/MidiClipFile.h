#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstddef>
#include <cstdint>

namespace quarn
{
// FNV-1a, 64 bits, over every byte.
uint64_t fnv1a64 (const void* data, size_t size) noexcept;

// "Quarn Lab - <hash in lower-case hex>.mid": equal content, equal name.
juce::String midiClipFileName (const void* data, size_t size);

// The folder dragged clips are written to: "Quarn Lab MIDI" in the temporary directory.
juce::File midiClipFolder();

// Writes the clip as a type 1 file named after its content into `folder`
// (created if needed). An existing file with the same bytes is reused
// untouched. Returns an empty File when anything fails.
juce::File writeMidiClipFile (const juce::MidiFile& clip, const juce::File& folder);

// The same, into midiClipFolder().
juce::File writeMidiClipFile (const juce::MidiFile& clip);
} // namespace quarn

/*
 * Stores a clip under a name hashed from its serialised bytes, so exporting the same clip again
 * finds the file already there. The clip is serialised to memory first, because both the name and
 * the comparison need the finished bytes.
 */
#include "export/MidiClipFile.h"

#include <cinttypes>
#include <cstdio>

namespace quarn
{
uint64_t fnv1a64 (const void* data, size_t size) noexcept
{
    auto h = (uint64_t) 0xcbf29ce484222325ull;
    const auto* bytes = static_cast<const uint8_t*> (data);
    for (size_t i = 0; i < size; ++i)
    {
        h ^= bytes[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

juce::String midiClipFileName (const void* data, size_t size)
{
    // Sixteen hex digits and the terminator; leading zeros are not printed, so the name can be
    // shorter.
    char hex[17];
    std::snprintf (hex, sizeof (hex), "%" PRIx64, fnv1a64 (data, size));
    return "Quarn Lab - " + juce::String (hex) + ".mid";
}

juce::File midiClipFolder()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Quarn Lab MIDI");
}

namespace
{
    bool holdsBytes (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        // The size check avoids loading a file that cannot match.
        if (! file.existsAsFile() || file.getSize() != (juce::int64) bytes.getSize())
            return false;
        juce::MemoryBlock existing;
        return file.loadFileAsData (existing) && existing == bytes;
    }
} // namespace

juce::File writeMidiClipFile (const juce::MidiFile& clip, const juce::File& folder)
{
    juce::MemoryOutputStream stream;
    if (! clip.writeTo (stream, 1))
        return {};
    const auto bytes = stream.getMemoryBlock();

    if (! folder.createDirectory().wasOk() || ! folder.isDirectory())
        return {};

    const auto file = folder.getChildFile (midiClipFileName (bytes.getData(), bytes.getSize()));
    // The name alone is no proof, since different contents can share a hash; a file with other
    // bytes is replaced below.
    if (holdsBytes (file, bytes))
        return file;
    // A folder in the file's place is never replaced: Windows' ReplaceFile
    // (as Wine implements it) would move it aside instead of failing.
    if (file.isDirectory())
        return {};
    return file.replaceWithData (bytes.getData(), bytes.getSize()) ? file : juce::File();
}

juce::File writeMidiClipFile (const juce::MidiFile& clip)
{
    return writeMidiClipFile (clip, midiClipFolder());
}
} // namespace quarn

/*
 * Saves and loads preset files as opaque bytes, checking only the size and the leading magic
 * number on the way in. A save goes through a sibling file that replaces the target once it is
 * completely written.
 */
#include "document/PresetFile.h"

namespace quarn
{
namespace
{
    constexpr juce::uint32 presetMagic = 0x21324356;
    constexpr size_t headerBytes = 8;

    juce::File temporarySibling (const juce::File& target)
    {
        return target.getSiblingFile (target.getFileName() + ".saving");
    }

    bool writeWhole (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        juce::FileOutputStream out (file); // the file was removed first, so this starts empty
        if (! out.openedOk())
            return false;
        if (! out.write (bytes.getData(), bytes.getSize()))
            return false;
        // Output is buffered, so a write error may show in the status only after the flush.
        out.flush();
        return out.getStatus().wasOk();
    }
} // namespace

juce::File presetsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("Nuvra Audio")
        .getChildFile ("Quarn Lab");
}

juce::File presetTarget (const juce::File& chosen)
{
    return chosen.withFileExtension (presetExtension);
}

bool writePresetFile (const juce::File& target, const juce::MemoryBlock& bytes)
{
    const auto temporary = temporarySibling (target);
    // A leftover from an interrupted save must go first, since the stream would append to it.
    if (temporary.isDirectory() || ! temporary.deleteFile())
        return false;

    if (writeWhole (temporary, bytes) && temporary.replaceFileIn (target))
        return true;
    temporary.deleteFile();
    return false;
}

bool readPresetFile (const juce::File& file, juce::MemoryBlock& bytes)
{
    juce::MemoryBlock data;
    if (file.isDirectory() || ! file.loadFileAsData (data))
        return false;
    // The size test comes first, so the four magic bytes are known to exist when they are read.
    if (data.getSize() <= headerBytes || juce::ByteOrder::littleEndianInt (data.getData()) != presetMagic)
        return false;
    bytes = std::move (data);
    return true;
}
} // namespace quarn

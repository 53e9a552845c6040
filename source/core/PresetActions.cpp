/*
 * Saves the processor's whole state to a preset file and restores it from one, reporting the
 * outcome as a PresetResult. Both directions also set the pattern's title through
 * Processor::edit(): saving does so before the state is captured, opening only after the restore
 * has succeeded.
 */
#include "core/PresetActions.h"

#include "core/Processor.h"
#include "document/PresetFile.h"

#include <limits>
#include <string>

namespace quarn
{
namespace
{
    void setTitle (Processor& processor, const std::string& title)
    {
        processor.edit ([&title] (Sequence& s) { s.setTitle (title.c_str()); });
    }

    std::string titleOf (const juce::File& file)
    {
        return file.getFileNameWithoutExtension().toStdString();
    }
} // namespace

PresetResult savePreset (Processor& processor, const juce::File& chosen)
{
    PresetResult result;
    result.file = presetTarget (chosen);

    // Kept because the new title has to be in the pattern before getStateInformation() captures
    // it; a failed write puts this one back.
    const std::string previousTitle = processor.snapshot().titleText();
    setTitle (processor, titleOf (result.file));

    juce::MemoryBlock bytes;
    processor.getStateInformation (bytes);
    result.ok = writePresetFile (result.file, bytes);
    if (! result.ok)
    {
        setTitle (processor, previousTitle);
        result.message = presetWriteFailedMessage;
    }
    return result;
}

PresetResult openPreset (Processor& processor, const juce::File& file)
{
    PresetResult result;
    result.file = file;

    juce::MemoryBlock bytes;
    // The chain stops at the first failure, so restore() runs only on bytes that were read and
    // whose size fits its int parameter.
    result.ok = readPresetFile (file, bytes) && bytes.getSize() <= (size_t) std::numeric_limits<int>::max()
             && processor.restore (bytes.getData(), (int) bytes.getSize());
    if (result.ok)
        setTitle (processor, titleOf (file));
    else
        result.message = presetOpenFailedMessage;
    return result;
}
} // namespace quarn

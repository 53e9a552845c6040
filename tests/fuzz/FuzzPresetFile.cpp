#include "FuzzSupport.h"

#include "core/PresetActions.h"
#include "document/PresetFile.h"

// The preset reader on an arbitrary file: readPresetFile leaves the bytes
// alone when it refuses the file, and openPreset changes nothing when the
// file cannot be read or restored.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    quarnfuzz::sharedProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = quarnfuzz::sharedProcessor();
    static const juce::TemporaryFile temporary (".quarn");
    const auto& file = temporary.getFile();

    file.replaceWithData (data, size);

    const juce::MemoryBlock marker ("untouched", 9);
    juce::MemoryBlock bytes (marker);
    if (! quarn::readPresetFile (file, bytes))
        quarnfuzz::check (bytes == marker, "a refused preset file changed the bytes");

    const quarnfuzz::Fingerprint before (processor);
    const auto result = quarn::openPreset (processor, file);
    if (result.ok)
        quarnfuzz::settle (processor);
    else
        quarnfuzz::check (quarnfuzz::Fingerprint (processor) == before, "a refused preset changed the processor");
    return 0;
}

/*
 * Loads a VST3 plug-in as a host would and compares its description, parameter list, saved state
 * and output with fixed expected values. Each check takes a bundle path and gets its own instance
 * from load(), so none depends on another having run. Results go through expect(), which prints a
 * line and hands the condition back; they are gathered with &=, which does not short-circuit, so
 * one mismatch doesn't hide the lines after it. Early returns stand where later code would use a
 * null instance or shifted indices.
 */
#include "HostChecks.h"

#include <iostream>

namespace quarnhost
{
namespace
{
    juce::String nameOf (juce::AudioProcessorParameter* p)
    {
        return p != nullptr ? p->getName (256) : juce::String ("<none>");
    }

    // The VST3 wrapper adds a program-change parameter ('prst') for the
    // program list; like the bypass it is the wrapper's, not the layout's.
    bool isProgramChange (juce::AudioProcessorParameter* p)
    {
        // The ID is compared as decimal text: 0x70727374 becomes "1886548852". A parameter of
        // another class gives null here and counts as not being the program change.
        auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p);
        return hosted != nullptr && hosted->getParameterID() == juce::String (0x70727374u);
    }
} // namespace

bool expect (bool condition, const juce::String& what)
{
    std::cout << (condition ? "ok   " : "FAIL ") << what << std::endl;
    return condition;
}

juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& instance)
{
    juce::Array<juce::AudioProcessorParameter*> result;
    auto* bypass = instance.getBypassParameter();
    // Host order is kept, so indices into the result are stable positions in the layout, which the
    // checks below rely on. A missing bypass is null and matches nothing. The pointers belong to
    // the instance and must not outlive it.
    for (auto* p : instance.getParameters())
        if (p != bypass && ! isProgramChange (p))
            result.add (p);
    return result;
}

juce::String modulePath (const juce::String& bundlePath)
{
#if JUCE_WINDOWS
    // JUCE's VST3 format on Windows loads the module file itself, not the
    // bundle folder around it: a host finds the DLL in the bundle layout.
    const juce::File bundle (bundlePath);
    // A folder Name.vst3 gives Name.vst3/Contents/x86_64-win/Name.vst3; a path that is already a
    // file falls through unchanged.
    if (bundle.isDirectory())
        return bundle.getChildFile ("Contents")
            .getChildFile ("x86_64-win")
            .getChildFile (bundle.getFileName())
            .getFullPathName();
#endif
    return bundlePath;
}

Loaded load (const juce::String& bundlePath, juce::String& error, double sampleRate, int blockSize)
{
    Loaded loaded;
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, modulePath (bundlePath));
    if (found.isEmpty())
    {
        error = "no plug-in class found in " + bundlePath;
        return loaded;
    }
    // found owns the descriptions and is destroyed on return, hence the copy. When creation fails,
    // description is filled in but instance is null, so callers have to test instance.
    loaded.description = *found[0];
    loaded.instance = format.createInstanceFromDescription (loaded.description, sampleRate, blockSize, error);
    return loaded;
}

bool checkInfo (const juce::String& bundlePath)
{
    juce::String error;
    auto loaded = load (bundlePath, error);
    if (! expect (loaded.instance != nullptr, "plug-in loads: " + error))
        return false;
    const auto& d = loaded.description;
    bool ok = true;
    ok &= expect (d.name == "Quarn Lab", "name: " + d.name);
    ok &= expect (d.manufacturerName == "Nuvra Audio", "vendor: " + d.manufacturerName);
    ok &= expect (d.version == "5.2.0", "version: " + d.version);
    ok &= expect (d.isInstrument, "instrument");
    ok &= expect (d.category.contains ("Instrument") && d.category.contains ("Drum"), "category: " + d.category);
    ok &= expect (d.numInputChannels == 0, "inputs: " + juce::String (d.numInputChannels));
    ok &= expect (d.numOutputChannels == 2, "outputs: " + juce::String (d.numOutputChannels));
    ok &= expect (loaded.instance->acceptsMidi(), "accepts MIDI");
    ok &= expect (! loaded.instance->producesMidi(), "produces no MIDI");
    return ok;
}

bool checkParameters (const juce::String& bundlePath)
{
    juce::String error;
    auto loaded = load (bundlePath, error);
    if (! expect (loaded.instance != nullptr, "plug-in loads: " + error))
        return false;
    auto& instance = *loaded.instance;
    const auto all = instance.getParameters();
    const auto own = ownParameters (instance);
    bool ok = true;
    ok &= expect (own.size() == 3099, "own parameters: " + juce::String (own.size()));
    // Both extras are optional, so the total is 3099, 3100 or 3101 depending on what the instance
    // reports.
    const int extras = (instance.getBypassParameter() != nullptr ? 1 : 0) + (instance.getNumPrograms() > 1 ? 1 : 0);
    ok &= expect (all.size() == own.size() + extras,
                  "total with bypass and program list: " + juce::String (all.size()));
    ok &= expect (instance.getNumPrograms() >= 13 && instance.getProgramName (12) == "Copper Relay",
                  "programs: " + juce::String (instance.getNumPrograms()) + ", 12 = " + instance.getProgramName (12));
    // With another count the indices below would point at shifted parameters, and own[2844] could
    // be null when dereferenced. The mismatch has already been printed above.
    if (own.size() != 3099)
        return false;

    const std::pair<int, const char*> expected[] = {
        { 0, "Lane 1 Tune" },
        { 2, "Lane 1 Volume" },
        { 17, "Lane 6 Volume" },
        { 18, "Drive" },
        { 27, "Internal Tempo" },
        { 28, "Lane 1 Drive Send" },
        { 33, "Lane 1 solo" },
        { 64, "Lane 7 Tune" },
        { 144, "Lane 15 solo" },
        { 145, "Echo Sixteenths" },
        { 152, "crushOn" },
        { 153, "Lane 16 Tune" },
        { 2321, "Lane 256 solo" },
        { 2322, "Lane 1 Delay Send" },
        { 2833, "Lane 256 Reverb Send" },
        { 2834, "Stereo Delay Time" },
        { 2841, "reverbOn" },
        { 2842, "Lane 1 Pan" },
        { 3097, "Lane 256 Pan" },
        { 3098, "Master Punch" },
    };
    // The indices sit at the borders of blocks, so an inserted or dropped parameter shows as a
    // wrong name. Lanes 16 to 256 take nine places each, for example: 153 + 241 * 9 = 2322, where
    // "Lane 1 Delay Send" begins the next block.
    for (const auto& [index, name] : expected)
        ok &= expect (nameOf (own[index]) == name, "parameter " + juce::String (index) + ": " + nameOf (own[index]));

    // Track 3 starts panned left: the host reads the pan text form.
    auto* pan3 = own[2844];
    ok &= expect (pan3->getCurrentValueAsText() == "18% L", "pan 3 text: " + pan3->getCurrentValueAsText());
    return ok;
}

bool checkState (const juce::String& bundlePath)
{
    juce::String error;
    auto first = load (bundlePath, error);
    auto second = load (bundlePath, error);
    if (! expect (first.instance != nullptr && second.instance != nullptr, "two instances load: " + error))
        return false;

    auto firstParams = ownParameters (*first.instance);
    auto secondParams = ownParameters (*second.instance);
    const int drive = 18, pan200 = 2842 + 199, punch = 3098;
    // Only the first instance is changed, after the second was loaded, so matching values further
    // down have to come through the saved state. pan200 is 2842 + 199 = 3041.
    firstParams[drive]->setValueNotifyingHost (0.75f);
    firstParams[pan200]->setValueNotifyingHost (0.1f);
    firstParams[punch]->setValueNotifyingHost (0.9f);

    juce::MemoryBlock saved;
    first.instance->getStateInformation (saved);
    bool ok = expect (saved.getSize() > 0, "state saved: " + juce::String ((int) saved.getSize()) + " bytes");
    second.instance->setStateInformation (saved.getData(), (int) saved.getSize());

    // Compares with what the first instance reports, not with the numbers set above, so a value
    // that the parameter itself rounds doesn't count as lost.
    for (int index : { drive, pan200, punch })
        ok &= expect (std::abs (secondParams[index]->getValue() - firstParams[index]->getValue()) < 0.002f,
                      nameOf (secondParams[index]) + " restored: " + juce::String (secondParams[index]->getValue()));
    ok &= expect (std::abs (secondParams[1]->getValue() - firstParams[1]->getValue()) < 0.002f,
                  "untouched parameter kept its default");
    return ok;
}

bool checkSilence (const juce::String& bundlePath)
{
    juce::String error;
    auto loaded = load (bundlePath, error, 48000.0, 512);
    if (! expect (loaded.instance != nullptr, "plug-in loads: " + error))
        return false;
    auto& instance = *loaded.instance;
    instance.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    float peak = 0.0f;
    for (int block = 0; block < 200; ++block)
    {
        juce::MidiBuffer midi;
        buffer.clear();
        // The output must be silence whatever arrives, until the engine plays.
        buffer.setSample (0, 0, 0.5f);
        // The 0.5 in the first sample has to be overwritten too: a plug-in that left the buffer
        // alone would give a peak of 0.5. The 200 blocks last about 2.1 s at 48 kHz.
        instance.processBlock (buffer, midi);
        for (int ch = 0; ch < 2; ++ch)
            peak = std::max (peak, buffer.getMagnitude (ch, 0, 512));
    }
    instance.releaseResources();
    return expect (peak == 0.0f, "peak of 200 blocks: " + juce::String (peak));
}
} // namespace quarnhost

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What a host checks of the plug-in it loads. Each check prints what it saw
// and returns true when everything matched.
namespace quarnhost
{
struct Loaded
{
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

// Prints one line of a check, "ok" or "FAIL" and what was seen; returns the condition.
bool expect (bool condition, const juce::String& what);

// The file a host loads for a bundle folder: the folder itself where JUCE
// accepts it (Linux), the module inside Contents/x86_64-win on Windows.
juce::String modulePath (const juce::String& bundlePath);

// Loads the bundle's first plug-in class; an empty instance and a message on failure.
Loaded load (const juce::String& bundlePath, juce::String& error, double sampleRate = 48000.0, int blockSize = 512);

// Our parameters, without the bypass and the program-list parameter the VST3 wrapper adds.
juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& instance);

bool checkInfo (const juce::String& bundlePath);
bool checkParameters (const juce::String& bundlePath);
bool checkState (const juce::String& bundlePath);
bool checkSilence (const juce::String& bundlePath);
} // namespace quarnhost

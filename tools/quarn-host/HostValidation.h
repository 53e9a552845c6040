#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// What a strict plug-in validator checks, run against the built bundle.
// Each returns true when the plug-in passed and prints what it saw.
namespace quarnhost
{
bool validatePrograms (const juce::String& bundlePath);
bool validateProcessing (const juce::String& bundlePath);
bool validateAutomation (const juce::String& bundlePath);
bool validateParameterFuzz (const juce::String& bundlePath);
bool validateStateRestore (const juce::String& bundlePath);
// Hosts restore state from their own threads, and the host side of a VST3
// may need the message thread meanwhile: this check returns at once and
// reports on the message thread when it is done.
void startBackgroundStateCheck (const juce::String& bundlePath, std::function<void (bool)> finished);
bool validateParameterThreads (const juce::String& bundlePath);
bool validatePrepareCycles (const juce::String& bundlePath);
bool validateAllocations (const juce::String& bundlePath);
} // namespace quarnhost

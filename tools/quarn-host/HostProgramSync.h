#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace quarnhost
{
// A program change made by the host with no editor ever opened: after a few
// blocks and some of the message loop, every parameter the host shows equals
// the plug-in's own saved value. Factory program 10 and a "Genre bases"
// groove. Returns at once and reports on the message thread.
void startProgramSyncCheck (const juce::String& bundlePath, std::function<void (bool)> finished);
} // namespace quarnhost

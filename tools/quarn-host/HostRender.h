#pragma once

#include <juce_core/juce_core.h>

namespace quarnhost
{
// Plays a factory program as a host would for a few seconds: chosen from the
// plug-in's program list, the host transport rolling at 120 BPM and MIDI
// notes on the drum channel and a pitched channel. Writes the output as a
// 16-bit stereo WAV file, so that the same render of two builds of the
// bundle can be compared, and checks that it is sound and not silence.
bool renderProgram (const juce::String& bundlePath, const juce::File& out);
} // namespace quarnhost

#pragma once

#include "core/Processor.h"
#include "export/MidiClipSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarn
{
// The tempo a clip is written at: the host's while the clock follows it, else
// the "bpm" parameter.
double clipTempo (Processor& processor);

// The clip of a copy of the processor's pattern with its mute/solo gate and
// catalogue names, at the given tempo.
juce::MidiFile buildProcessorClip (Processor& processor, const Sequence& sequence, double bpm,
                                   const MidiClipSettings& settings, int selectedTrack);
} // namespace quarn

#pragma once

#include "core/Processor.h"
#include "export/MidiClipSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarn
{
// The clip of a copy of the processor's pattern with its mute/solo gate and
// catalogue names, at the given tempo (normally Processor::currentTempo).
juce::MidiFile buildProcessorClip (Processor& processor, const Sequence& sequence, double bpm,
                                   const MidiClipSettings& settings, int selectedTrack);
} // namespace quarn

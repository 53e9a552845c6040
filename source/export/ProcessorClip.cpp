/*
 * Joins the caller's sequence and settings with the processor's sound list and mute/solo state,
 * and leaves the whole conversion to buildMidiClip().
 */
#include "export/ProcessorClip.h"

#include "export/MidiClip.h"

namespace quarn
{
juce::MidiFile buildProcessorClip (Processor& processor, const Sequence& sequence, double bpm,
                                   const MidiClipSettings& settings, int selectedTrack)
{
    return buildMidiClip (sequence, processor.getBank().sounds,
                          audibleTracks (processor.parameterValues(), sequence.tracks, PadReach::patternTracks), bpm,
                          settings.exportRange, selectedTrack, settings.drumKeys);
}
} // namespace quarn

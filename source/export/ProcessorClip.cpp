#include "export/ProcessorClip.h"

#include "export/AudibleTracks.h"
#include "export/MidiClip.h"

namespace quarn
{
double clipTempo (Processor& processor)
{
    if (processor.hostSynced.load())
        return processor.displayTempo.load();
    const auto* bpm = processor.getState().getRawParameterValue ("bpm");
    return bpm != nullptr ? bpm->load() : 120.0;
}

juce::MidiFile buildProcessorClip (Processor& processor, const Sequence& sequence, double bpm,
                                   const MidiClipSettings& settings, int selectedTrack)
{
    return buildMidiClip (sequence, processor.getBank().sounds, audibleTracks (processor.getState(), sequence.tracks),
                          bpm, settings.exportRange, selectedTrack, settings.drumKeys);
}
} // namespace quarn

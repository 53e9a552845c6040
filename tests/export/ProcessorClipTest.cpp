/*
 * Saves the state of an edited processor, restores it into a second one and checks the MIDI clip
 * exported from that: which tracks it holds, where their notes start, and its tempo.
 */
#include "export/ProcessorClip.h"

#include "export/ClipReading.h"

#include <gtest/gtest.h>

namespace quarn
{
using namespace quarn::testing;

// What the command-line tool does with a preset: restore the state, export.
TEST (ProcessorClip, RestoredStateExportsItsPatternGateAndTempo)
{
    juce::MemoryBlock saved;
    {
        // The inner scope destroys this processor before the restore, so only the saved bytes link
        // the two.
        Processor source;
        source.edit ([] (Sequence& s) {
            s = Sequence();
            s.tracks = 3;
            // Track t gets one step, 4 * t: steps 0, 4 and 8. Muting the second leaves starts at 0
            // and 1920, which is 8 steps of 240 ticks.
            for (int t = 0; t < 3; ++t)
                s.pageForWrite (0)[(size_t) t][(size_t) (4 * t)].on = true;
        });
        source.setParameterNotifyingHost ("mute2", 1.0f);
        source.setParameterNotifyingHost ("bpm", 150.0f);
        source.getStateInformation (saved);
    }

    Processor processor;
    ASSERT_TRUE (processor.restore (saved.getData(), (int) saved.getSize()));
    const auto file = roundTrip (buildProcessorClip (processor, processor.snapshot(), processor.currentTempo(),
                                                     MidiClipSettings { 2, false }, -1));
    ASSERT_EQ (3, file.getNumTracks()); // conductor, tracks 1 and 3
    EXPECT_EQ ((std::vector<int> { 0 }), startsOf (notesOf (*file.getTrack (1))));
    EXPECT_EQ ((std::vector<int> { 1920 }), startsOf (notesOf (*file.getTrack (2))));

    juce::MidiMessageSequence tempos;
    file.findAllTempoEvents (tempos);
    ASSERT_EQ (1, tempos.getNumEvents());
    // 60 seconds / 150 bpm = 0.4 seconds per quarter note.
    EXPECT_NEAR (0.4, tempos.getEventPointer (0)->message.getTempoSecondsPerQuarterNote(), 1e-9);
}
} // namespace quarn

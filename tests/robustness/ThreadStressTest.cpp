#include "SessionDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

// The audio thread, the message thread and a host thread working on one
// instance at once. The run is bounded by the number of audio blocks, 400 by
// default; scripts/sanitize tsan sets QUARN_STRESS_BLOCKS for a longer run
// under ThreadSanitizer, which reports any unsynchronised access.
namespace
{
using quarn::Processor;
using quarn::Sequence;
namespace session = quarntest::session;

int stressBlocks()
{
    if (const char* text = std::getenv ("QUARN_STRESS_BLOCKS"))
        return std::max (1, std::atoi (text));
    return 400;
}

TEST (ThreadStress, AudioMessageAndHostThreadsTogether)
{
    Processor processor;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);
    session::switchEffectsOn (processor);
    processor.edit ([] (Sequence& s) {
        s.host = false;
        session::makeDense (s, 12);
        session::putClip (s, 12, session::toneClip(), true, 0);
    });
    processor.play();
    processor.setRecording (true);

    juce::MemoryBlock initial;
    processor.getStateInformation (initial);

    const int total = stressBlocks();
    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };

    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        midi.ensureSize (4096);
        session::Automation automation (processor);
        for (int i = 0; i < total; ++i)
        {
            session::addMidi (midi, i, 256);
            automation.apply (i, 2);
            processor.processBlock (buffer, midi);
            if (! session::allFinite (buffer, 256))
                finite = false;
            ++blocks;
        }
    });

    // The host: program changes, state saves and restores of its own saves.
    std::thread host ([&] {
        for (int k = 0; blocks.load() < total; ++k)
        {
            if (k % 3 == 0)
                processor.setCurrentProgram (k % std::max (1, processor.getNumPrograms()));
            juce::MemoryBlock state;
            processor.getStateInformation (state);
            EXPECT_TRUE (processor.restore (k % 2 == 0 ? state.getData() : initial.getData(),
                                            (int) (k % 2 == 0 ? state.getSize() : initial.getSize())));
            processor.setRecording (true);
            (void) processor.getCurrentProgram();
        }
    });

    // The message thread: edits, snapshots, the timer's merges, pads and previews.
    for (int k = 0; blocks.load() < total; ++k)
    {
        processor.edit (
            [k] (Sequence& s) {
                s.swing = k % 60;
                s.pageForWrite (k % 4)[(size_t) (k % 12)][(size_t) (k % 16)].on = (k % 2) == 0;
                if (k % 10 == 0)
                    session::putClip (s, 13, session::toneClip(), k % 20 == 0, k % 16);
            },
            k % 25 == 0);
        const auto copy = processor.snapshot();
        EXPECT_GE (copy.tracks, 1);
        quarn::ProcessorTestAccess::tick (processor);
        processor.audition (k % 12, 60, 100);
        processor.previewSound (k % (int) processor.getBank().sounds.size());
        processor.setParameterNotifyingHost ("bpm", (float) (90 + k % 60));
        std::this_thread::yield();
    }

    audio.join();
    host.join();
    quarn::ProcessorTestAccess::tick (processor);
    EXPECT_TRUE (finite.load());
}
} // namespace

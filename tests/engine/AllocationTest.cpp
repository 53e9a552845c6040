#include "PlaybackFixture.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
using quarntest::FixtureSounds;
using quarntest::Rig;

// A full pattern of ratchets with long notes keeps the voice pool saturated,
// so blocks trigger, steal, preview and audition all at once, through every effect.
TEST (EngineAllocation, BusyBlocksNeverAllocate)
{
    Rig rig (512, 48000.0, true);
    for (int t = 1; t <= 8; ++t)
        for (const char* word : { "toEcho", "toCrush", "toDelay", "toReverb" })
            rig.set (juce::String (word) + juce::String (t), 50.0f);
    rig.set ("punch", 50.0f);
    rig.set ("bpm", 240.0f);
    rig.processor.edit ([] (quarn::Sequence& s) {
        s.tracks = 64;
        s.swing = 30;
        for (int t = 0; t < 64; ++t)
        {
            s.lanes[(size_t) t] = t % FixtureSounds::count;
            for (int p = 0; p < 16; ++p)
            {
                auto& step = s.pageForWrite (0)[(size_t) t][(size_t) p];
                step.on = true;
                step.repeat = 8;
                step.len = 16;
                step.ms = (int8_t) ((p * 7) % 91 - 45);
                step.chance = 90;
            }
        }
    });
    for (int t = 1; t <= 64; ++t)
        rig.set ("decay" + juce::String (t), 100.0f);
    rig.processor.play();
    rig.block(); // the pattern copy happens here, outside the counted scope

    std::size_t allocations = 0;
    for (int k = 0; k < 40; ++k)
    {
        if (k == 20)
            rig.set ("hallSize", 70.0f); // the hall takes new settings mid-play
        rig.processor.audition (k % 64, 60 + k % 12, 100);
        rig.processor.previewSound (k % FixtureSounds::count);
        quarntest::AllocationScope scope;
        rig.block();
        allocations += scope.count();
    }
    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (rig.engine().voicePool().voicesInUse(), quarn::VoicePool::slotCount);
}
} // namespace

namespace
{
TEST (EngineAllocation, AGroovePreviewNeverAllocates)
{
    Rig host (1024, 48000.0, true), source (256, 48000.0, true);
    source.processor.edit ([] (quarn::Sequence& s) {
        for (int p = 0; p < 16; p += 2)
            s.pageForWrite (0)[0][(size_t) p].on = true;
    });
    source.processor.play();
    host.processor.setGroovePreview (&source.processor);
    host.block(); // the source's pattern copy happens here

    std::size_t allocations = 0;
    for (int k = 0; k < 20; ++k)
    {
        quarntest::AllocationScope scope;
        host.block();
        allocations += scope.count();
    }
    EXPECT_EQ (allocations, 0u);
    EXPECT_GT (host.buffer.getMagnitude (0, 0, 1024), 0.0f);
    host.processor.setGroovePreview (nullptr);
}
} // namespace

namespace
{
// Recording while MIDI notes, note-offs, controllers and editor pads arrive
// every block, in both MIDI modes.
TEST (EngineAllocation, LiveInputAndRecordingNeverAllocate)
{
    Rig rig (256, 48000.0, true);
    rig.set ("bpm", 300.0f);
    rig.processor.edit ([] (quarn::Sequence& s) {
        s.tracks = 20;
        s.count = 4;
        for (int t = 0; t < 20; ++t)
            s.lanes[(size_t) t] = t % FixtureSounds::count;
    });
    rig.processor.setRecording (true);
    rig.block();

    std::size_t allocations = 0;
    for (int k = 0; k < 200; ++k)
    {
        if (k == 100)
        {
            rig.processor.edit ([] (quarn::Sequence& s) { s.padMidi = true; });
            rig.block(); // the pattern copy happens here, outside the counted scope
        }
        for (int n = 0; n < 8; ++n)
        {
            rig.midi.addEvent (juce::MidiMessage::noteOn (10, 36 + (k + n) % 16, (juce::uint8) 100), n * 30);
            rig.midi.addEvent (juce::MidiMessage::noteOn (1 + n, 48 + k % 24, (juce::uint8) 90), n * 30 + 5);
            rig.midi.addEvent (juce::MidiMessage::noteOff (1 + n, 48 + (k + 23) % 24), n * 30 + 7);
        }
        if (k % 10 == 9)
            rig.midi.addEvent (juce::MidiMessage::allNotesOff (3), 250);
        rig.processor.triggerPad (k % 16, 80);
        rig.processor.triggerPad ((k + 7) % 16, 110);

        quarntest::AllocationScope scope;
        rig.block();
        allocations += scope.count();
    }
    EXPECT_EQ (allocations, 0u);

    const auto recorded = rig.processor.snapshot();
    int on = 0;
    for (int p = 0; p < recorded.length(); ++p)
        on += recorded.stepAt (0, p).on ? 1 : 0;
    EXPECT_GT (on, 0); // the hits were recorded
}
} // namespace

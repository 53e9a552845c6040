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

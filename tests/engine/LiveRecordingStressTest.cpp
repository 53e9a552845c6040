#include "PlaybackFixture.h"
#include "engine/MidiMap.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <optional>
#include <thread>

namespace
{
using quarn::ProcessorTestAccess;
using quarn::Sequence;
using quarntest::Rig;

constexpr int rangeCount = 32; // distinct loop ranges, one per pattern generation
constexpr int maxEpochs = 8192;
constexpr int tracks = 6;

// Generation g loops its own block, so a recorded position tells which
// pattern (and epoch) the audio thread recorded it against.
void makeGeneration (Sequence& s, int g)
{
    s = Sequence();
    s.host = false;
    s.tracks = tracks;
    s.count = 64;
    s.loopBlock = true;
    s.rangeStart = 16 * (g % rangeCount);
    s.rangeEnd = s.rangeStart + 16;
}

// The audio thread plays a drum key every block, each block on the next
// track, and publishes the position of each hit it recorded under its epoch;
// the message thread replaces, edits, restores and merges, and after each
// merge checks that no hit of an older pattern landed and every published hit
// of the current epoch did.
TEST (LiveRecordingStress, RecordingWhileTheMessageThreadMergesEditsAndRestores)
{
    std::array<juce::MemoryBlock, rangeCount> blobs;
    {
        Rig maker;
        maker.set ("bpm", 600.0f); // a sixteenth every 1,200 frames
        for (int g = 0; g < rangeCount; ++g)
        {
            maker.processor.edit ([g] (Sequence& s) { makeGeneration (s, g); });
            maker.processor.getStateInformation (blobs[(size_t) g]);
        }
    }

    Rig rig;
    auto& processor = rig.processor;
    ASSERT_TRUE (processor.restore (blobs[0].getData(), (int) blobs[0].getSize()));
    processor.setRecording (true);
    int generation = 0;

    // Per epoch and track, the positions (as bits from the range start) of
    // the hits the audio thread recorded.
    auto recorded = std::make_unique<std::array<std::array<std::atomic<uint32_t>, tracks>, maxEpochs>>();
    for (auto& epoch : *recorded)
        for (auto& mask : epoch)
            mask = 0;
    std::atomic<bool> done { false };
    std::atomic<int64_t> blocks { 0 };

    std::thread audio ([&] {
        auto& engine = rig.engine();
        while (! done)
        {
            // A new track every block, so that no later hit hides a lost one.
            const int track = (int) (blocks.load() % tracks);
            engine.suppressedStep[(size_t) track] = -1; // set again only by a hit recorded in this block
            rig.midi.addEvent (juce::MidiMessage::noteOn (10, quarn::gmDrumKeys[(size_t) track], (juce::uint8) 100), 0);
            rig.block();
            const auto step = engine.suppressedStep[(size_t) track];
            const int32_t epoch = ProcessorTestAccess::audioEpoch (processor);
            if (step >= 0 && epoch < maxEpochs)
                (*recorded)[(size_t) epoch][(size_t) track].fetch_or (1u << (step % 16));
            ++blocks;
        }
    });

    // After a merge: every step lies in the current pattern's range, and every
    // hit the audio thread published for the current epoch is there.
    // Returns the positions of track 0 published for the current epoch, or
    // nothing after a failure.
    auto check = [&] (int round) -> std::optional<uint32_t> {
        const int32_t epoch = processor.getEpoch();
        if (epoch >= maxEpochs)
            return 0u;
        std::array<uint32_t, tracks> published {};
        for (int t = 0; t < tracks; ++t)
            published[(size_t) t] = (*recorded)[(size_t) epoch][(size_t) t].load();
        const auto s = processor.snapshot();
        for (int t = 0; t < s.tracks; ++t)
            for (int p = 0; p < s.length(); ++p)
                if (s.stepAt (t, p).on && (p < s.rangeStart || p >= s.rangeEnd))
                {
                    ADD_FAILURE() << "a stale hit at " << t << "," << p << " in round " << round;
                    return std::nullopt;
                }
        for (int t = 0; t < tracks; ++t)
            for (int bit = 0; bit < 16; ++bit)
                if (((published[(size_t) t] >> bit) & 1u) != 0 && ! s.stepAt (t, s.rangeStart + bit).on)
                {
                    ADD_FAILURE() << "lost hit " << t << "," << bit << " in round " << round;
                    return std::nullopt;
                }
        return published[0];
    };

    for (int round = 0; round < 3000; ++round)
    {
        switch (round % 5)
        {
            case 0:
                ++generation;
                processor.edit ([generation] (Sequence& s) { makeGeneration (s, generation); }, true);
                break;
            case 1: processor.edit ([round] (Sequence& s) { s.swing = round % 2; }); break;
            case 2: ProcessorTestAccess::tick (processor); break;
            case 3:
            {
                ++generation;
                const auto& blob = blobs[(size_t) (generation % rangeCount)];
                EXPECT_TRUE (processor.restore (blob.getData(), (int) blob.getSize()));
                processor.setRecording (true); // a restore disarms
                break;
            }
            default: processor.triggerPad (5, 90); break;
        }
        if (! check (round))
            break;
        if (round % 50 == 0)
        {
            const auto seen = blocks.load();
            while (blocks.load() < seen + 2) // let the audio side record under this pattern
                std::this_thread::yield();
        }
    }

    // One last pattern, left alone until the audio side has covered its range.
    if (! HasFailure())
    {
        ++generation;
        processor.edit ([generation] (Sequence& s) { makeGeneration (s, generation); }, true);
        const auto start = blocks.load();
        uint32_t covered = 0;
        while (covered != 0xFFFFu && blocks.load() < start + 20000)
        {
            const auto published = check (-1);
            if (! published)
                break;
            covered = *published;
        }
        EXPECT_EQ (covered, 0xFFFFu);
    }
    done = true;
    audio.join();
}
} // namespace

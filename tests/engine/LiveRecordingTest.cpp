#include "clips/AudioRegion.h"
#include "engine/LiveRecording.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
using quarn::mergeRecordedHits;
using quarn::quantiseHit;
using quarn::RecordedHits;
using quarn::Sequence;

struct QuantiseCase
{
    double x;
    int swing;
    int expectedStep;
};

TEST (LiveRecording, QuantisesToTheNearestSwungSixteenth)
{
    const QuantiseCase cases[] = {
        { 6.4, 0, 6 },   { 6.6, 0, 7 },   { 6.5, 0, 7 },   // a tie goes to the later step
        { 6.9, 100, 7 }, { 6.7, 100, 6 }, { 7.2, 100, 7 }, // with full swing step 7 sits at 7.5
        { 0.2, 0, 0 },   { 15.8, 0, 16 },
    };
    for (const auto& c : cases)
    {
        const auto hit = quantiseHit (c.x, c.swing, 0, 16, 0);
        ASSERT_TRUE (hit.has_value()) << c.x;
        EXPECT_EQ (hit->step, c.expectedStep) << c.x << " swing " << c.swing;
    }
    EXPECT_FALSE (quantiseHit (-0.01, 0, 0, 16, 0).has_value());
}

TEST (LiveRecording, PositionWrapsIntoThePlayRangeAndTheCycle)
{
    EXPECT_EQ (quantiseHit (15.8, 0, 0, 16, 0)->position, 0);  // step 16 plays the top of the pattern
    EXPECT_EQ (quantiseHit (3.1, 0, 32, 40, 0)->position, 35); // looping the third block
    EXPECT_EQ (quantiseHit (10.0, 0, 0, 16, 3)->position, 1);  // a cycle of 3 folds step 10 onto 1
}

TEST (LiveRecording, SwingFollowsThePatternPositionOfTheCandidate)
{
    // In the range [5, 9) absolute step 0 plays position 5, an odd one, so it is late by swing/200.
    EXPECT_EQ (quantiseHit (0.45, 100, 5, 9, 0)->step, 0);
    EXPECT_EQ (quantiseHit (0.45, 0, 5, 9, 0)->step, 0);
    EXPECT_EQ (quantiseHit (0.55, 0, 5, 9, 0)->step, 1);
    EXPECT_EQ (quantiseHit (0.55, 100, 5, 9, 0)->step, 0);
}

TEST (LiveRecording, MergeWritesCurrentEpochHitsAndDropsTheRest)
{
    RecordedHits hits;
    Sequence s; // 6 tracks, 16 steps
    hits.store (1, 3, 90, 60, 5);
    hits.store (2, 4, 90, 60, 4);  // stale epoch
    hits.store (0, 20, 90, 60, 5); // beyond the pattern length
    hits.store (20, 1, 90, 60, 5); // beyond 16 tracks and not in the pattern
    ASSERT_TRUE (mergeRecordedHits (hits, s, 5));

    const auto& written = s.stepAt (1, 3);
    EXPECT_TRUE (written.on);
    EXPECT_EQ (written.vel, 90);
    EXPECT_EQ (written.pitch, 60);
    EXPECT_EQ (written.len, 4);
    EXPECT_EQ (written.chance, 100);
    EXPECT_FALSE (s.stepAt (2, 4).on);
    EXPECT_EQ (s.tracks, 6);
    EXPECT_FALSE (mergeRecordedHits (hits, s, 5)); // nothing left pending
}

TEST (LiveRecording, MergeGrowsPadTracksWithTheirDefaultSounds)
{
    RecordedHits hits;
    Sequence s;
    s.tracks = 3;
    hits.store (4, 0, 100, 60, 1); // pad 5
    ASSERT_TRUE (mergeRecordedHits (hits, s, 1));
    EXPECT_EQ (s.tracks, 5);
    EXPECT_EQ (s.lanes[3], quarn::defaultPadLanes[3]);
    EXPECT_EQ (s.lanes[4], quarn::defaultPadLanes[4]);
    EXPECT_TRUE (s.stepAt (4, 0).on);

    s.tracks = 14;
    hits.store (15, 2, 100, 72, 1);
    ASSERT_TRUE (mergeRecordedHits (hits, s, 1));
    EXPECT_EQ (s.tracks, 16);
    EXPECT_EQ (s.lanes[15], 167);
    EXPECT_EQ (s.stepAt (15, 2).pitch, 72);
}

TEST (LiveRecording, RecordingNeedsARunningArmedTransportAndASoundTrack)
{
    RecordedHits hits;
    Sequence s;
    s.regions[2] = std::make_shared<quarn::AudioRegion>();
    quarn::RecordingClock clock { true, 6.0, 6000.0, 0, 16 };

    EXPECT_EQ (recordLiveHit (hits, s, clock, true, 0, 2400, 100, 60, 1), 6); // 6.4 -> 6
    EXPECT_EQ (recordLiveHit (hits, s, clock, false, 0, 0, 100, 60, 1), -1);  // not armed
    EXPECT_EQ (recordLiveHit (hits, s, clock, true, 2, 0, 100, 60, 1), -1);   // audio track
    clock.running = false;
    EXPECT_EQ (recordLiveHit (hits, s, clock, true, 0, 0, 100, 60, 1), -1); // stopped: heard, not recorded

    ASSERT_TRUE (mergeRecordedHits (hits, s, 1));
    EXPECT_TRUE (s.stepAt (0, 6).on);
    int on = 0;
    for (int t = 0; t < 6; ++t)
        for (int p = 0; p < 16; ++p)
            on += s.stepAt (t, p).on ? 1 : 0;
    EXPECT_EQ (on, 1);
}

// The audio thread records while the message thread merges and replaces the
// pattern: no hit of an old epoch lands, and the current epoch's hits do.
TEST (LiveRecording, ConcurrentRecordingAndMergingKeepsExactlyTheCurrentEpoch)
{
    RecordedHits hits;
    Sequence s;
    std::atomic<int32_t> epoch { 1 };
    std::atomic<bool> done { false };
    std::atomic<int> stored { 0 };

    std::thread audio ([&] {
        int n = 0;
        while (! done)
        {
            const int32_t e = epoch.load();
            hits.store (n % 6, (n / 6) % 16, 1 + e % 127, 60, e);
            ++n;
            stored = n;
        }
    });

    for (int round = 0; round < 2000; ++round)
    {
        if (round % 100 == 99)
        {
            mergeRecordedHits (hits, s, epoch.load());
            s = Sequence(); // a pattern-replacing edit
            ++epoch;
        }
        mergeRecordedHits (hits, s, epoch.load());
        const int expectedVelocity = 1 + epoch.load() % 127;
        for (int t = 0; t < 6; ++t)
            for (int p = 0; p < 16; ++p)
                if (s.stepAt (t, p).on)
                    ASSERT_EQ (s.stepAt (t, p).vel, expectedVelocity) << "round " << round;
    }
    // Let the audio side cover the whole grid at least once under the final epoch.
    const int mark = stored.load();
    while (stored.load() < mark + 2 * 96)
        std::this_thread::yield();
    done = true;
    audio.join();
    mergeRecordedHits (hits, s, epoch.load());

    for (int t = 0; t < 6; ++t)
        for (int p = 0; p < 16; ++p)
            EXPECT_TRUE (s.stepAt (t, p).on) << t << "," << p;
}

struct RecordingProcessor : ::testing::Test
{
    quarn::Processor processor;
    juce::AudioBuffer<float> buffer { 2, 256 };
    juce::MidiBuffer midi;

    void SetUp() override
    {
        processor.prepareToPlay (48000.0, 256);
        processor.processBlock (buffer, midi);
    }
};

TEST_F (RecordingProcessor, TimerMergesHitsAndBumpsTheVersion)
{
    quarn::ProcessorTestAccess::transport (processor).recordArmed = true;
    const quarn::RecordingClock clock { true, 2.0, 6000.0, 0, 16 };
    processor.recordHit (1, 100, 99, 60, clock);
    EXPECT_EQ (processor.audioCopy().tracks, 6);

    const int version = processor.getVersion();
    quarn::ProcessorTestAccess::tick (processor);
    EXPECT_EQ (processor.getVersion(), version + 1);
    EXPECT_TRUE (processor.snapshot().stepAt (1, 2).on);
}

TEST_F (RecordingProcessor, HitBeforeAPatternReplacingEditIsDropped)
{
    quarn::ProcessorTestAccess::transport (processor).recordArmed = true;
    // A hit recorded after a restart but before the audio side saw the new
    // epoch carries the old one and is dropped.
    processor.edit ([] (Sequence& s) { s = Sequence(); }, true);
    processor.recordHit (0, 0, 99, 60, { true, 8.0, 6000.0, 0, 16 });
    quarn::ProcessorTestAccess::tick (processor);
    EXPECT_FALSE (processor.snapshot().stepAt (0, 8).on);

    processor.processBlock (buffer, midi); // the audio side takes the new epoch
    processor.recordHit (0, 0, 99, 60, { true, 9.0, 6000.0, 0, 16 });
    EXPECT_TRUE (processor.snapshot().stepAt (0, 9).on);
}
} // namespace

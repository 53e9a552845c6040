/*
 * Tests how edits pass from Processor::edit to the copy that processBlock plays from. An edit
 * changes the pattern under a lock, and a block takes the changes over only if it gets that lock
 * without waiting; otherwise it plays on with what it has. Regions are shared by pointer, so
 * replaced ones wait in a retired list until the audio copy has let go and the timer frees them.
 * The tests call the timer by hand through ProcessorTestAccess::tick.
 */
#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
using quarn::AudioRegion;
using quarn::ClipMedia;
using quarn::Processor;
using quarn::ProcessorTestAccess;
using quarn::Sequence;

struct HandOff : ::testing::Test
{
    Processor processor;
    juce::AudioBuffer<float> buffer { 2, 256 };
    juce::MidiBuffer midi;

    void SetUp() override { processor.prepareToPlay (48000.0, 256); }
    void block() { processor.processBlock (buffer, midi); }
};

TEST_F (HandOff, AudioCopyStartsAsTheEditCopy)
{
    const auto edit = processor.snapshot();
    const auto& audio = processor.audioCopy();
    EXPECT_EQ (audio.tracks, edit.tracks);
    EXPECT_EQ (audio.lanes, edit.lanes);
    // Pages that exist from the start let a later block copy steps into them without allocating.
    for (const auto& page : audio.pages)
        ASSERT_NE (page, nullptr);
}

// The second argument of edit asks for a restart. Without it the version rises by one and the
// epoch stays.
TEST_F (HandOff, EditBumpsVersionAndOnlyRestartBumpsEpoch)
{
    const int version = processor.getVersion();
    const int epoch = processor.getEpoch();
    processor.edit ([] (Sequence& s) { s.swing = 40; });
    EXPECT_EQ (processor.getVersion(), version + 1);
    EXPECT_EQ (processor.getEpoch(), epoch);
    processor.edit ([] (Sequence& s) { s.tracks = 3; }, true);
    EXPECT_EQ (processor.getEpoch(), epoch + 1);
    EXPECT_EQ (processor.snapshot().swing, 40);
}

// Ten tracks do not reach bank 3, so edit falls back to bank 0.
TEST_F (HandOff, EditClampsTheMidiBank)
{
    processor.edit ([] (Sequence& s) {
        s.tracks = 10;
        s.midiBank = 3;
    });
    EXPECT_EQ (processor.snapshot().midiBank, 0);
}

TEST_F (HandOff, AudioCopyPicksUpAnEditOnlyWhenTheLockIsFree)
{
    processor.edit ([] (Sequence& s) {
        s.pageForWrite (2)[4][7].on = true;
        s.count = 3;
    });

    // The block below runs on the thread that already holds the lock, so this test relies on a
    // lock that is not re-entrant. With a re-entrant one the block would get in and copy the edit.
    auto& lock = ProcessorTestAccess::lock (processor);
    lock.enter();
    block();
    EXPECT_FALSE (processor.audioCopy().stepAt (4, 39).on);
    EXPECT_EQ (processor.audioCopy().count, 1);
    lock.exit();

    block();
    // Step 7 of page 2 is step 2 * 16 + 7 = 39.
    EXPECT_TRUE (processor.audioCopy().stepAt (4, 39).on);
    EXPECT_EQ (processor.audioCopy().count, 3);
}

TEST_F (HandOff, AudioPagesAreCopiedNotShared)
{
    processor.edit ([] (Sequence& s) { s.pageForWrite (0)[0][0].on = true; });
    block();
    const auto edit = processor.snapshot();
    EXPECT_NE (processor.audioCopy().pages[0], edit.pages[0]);
    EXPECT_EQ (processor.audioCopy().revisions[0], edit.revisions[0]);

    // A later write to another block copies that block only, and a page
    // that went back to unwritten reads as defaults on the audio side.
    processor.edit ([] (Sequence& s) {
        s.pages[0].reset();
        // The page is reset directly and not through pageForWrite, so the edit gives it a new
        // revision itself.
        s.revisions[0] = quarn::nextPageRevision();
    });
    block();
    EXPECT_FALSE (processor.audioCopy().stepAt (0, 0).on);
}

TEST_F (HandOff, LongEditOnAnotherThreadDoesNotStallTheAudioThread)
{
    std::atomic<bool> inside { false }, release { false };
    std::thread editor ([&] {
        processor.edit ([&] (Sequence& s) {
            s.swing = 77;
            inside = true;
            while (! release)
                std::this_thread::yield();
        });
    });
    // Once inside is set, the callback is running and the lock is certainly held. The release
    // comes only after the ten blocks, so a block that waited for the lock would hang the test.
    while (! inside)
        std::this_thread::yield();

    for (int i = 0; i < 10; ++i)
        block(); // returns although the lock is held
    EXPECT_EQ (processor.audioCopy().swing, 0);
    release = true;
    editor.join();
    block();
    EXPECT_EQ (processor.audioCopy().swing, 77);
}

TEST_F (HandOff, RetiredClipsAreFreedOnTheTimerOnceTheAudioCopyLetsGo)
{
    auto media = std::make_shared<const ClipMedia>();
    auto clip = std::make_shared<AudioRegion>();
    clip->media = media;
    // The weak pointer tells when the region is destroyed without keeping it alive. The test drops
    // its own pointer after the edit for the same reason.
    std::weak_ptr<AudioRegion> watch = clip;

    processor.edit ([clip] (Sequence& s) { s.regions[0] = clip; });
    clip.reset();
    block(); // the audio copy now holds the clip too

    auto replacement = std::make_shared<AudioRegion>();
    processor.edit ([replacement] (Sequence& s) { s.regions[0] = replacement; });
    replacement.reset();
    processor.edit ([] (Sequence& s) { s.regions[0] = std::make_shared<AudioRegion>(); });
    EXPECT_EQ (processor.retiredRegionCount(), 2); // the first clip listed once, then the replacement

    ProcessorTestAccess::tick (processor);
    EXPECT_FALSE (watch.expired()); // the audio copy still plays it

    // This block takes the newest region and lets go of the first clip. The retired list still
    // holds it, so it is destroyed in the tick and not on the audio thread.
    block();
    ProcessorTestAccess::tick (processor);
    EXPECT_TRUE (watch.expired());
    EXPECT_EQ (processor.retiredRegionCount(), 0);
}

TEST_F (HandOff, AudioThreadNeverAllocatesWhileEditsLand)
{
    std::atomic<bool> done { false };
    std::atomic<size_t> allocations { 0 };
    std::atomic<int> blocks { 0 };
    std::thread audio ([&] {
        juce::AudioBuffer<float> local (2, 512);
        juce::MidiBuffer localMidi;
        // The space for events is reserved before the scope starts counting, so that addEvent does
        // not allocate inside it.
        localMidi.ensureSize (1024);
        quarntest::AllocationScope scope;
        // Runs until the edits are done and at least 200 blocks have passed, so an editor that
        // finishes early cannot leave the count close to nothing.
        while (! done || blocks < 200)
        {
            localMidi.addEvent (juce::MidiMessage::noteOn (10, 36, (juce::uint8) 100), 3);
            processor.processBlock (local, localMidi);
            ++blocks;
        }
        allocations = scope.count();
    });

    for (int i = 0; i < 400; ++i)
    {
        processor.edit (
            [i] (Sequence& s) {
                s.count = 1 + i % 64;
                s.tracks = 1 + i % 256;
                s.pageForWrite (i % 64)[(size_t) (i % 256)][(size_t) (i % 16)].on = true;
                // Replacing a region in each round fills the retired list while blocks run, and
                // the ticks below free from it on this thread.
                s.regions[(size_t) (i % 4)] = std::make_shared<AudioRegion>();
            },
            i % 7 == 0);
        if (i % 50 == 0)
            ProcessorTestAccess::tick (processor);
    }
    done = true;
    audio.join();
    EXPECT_GE (blocks.load(), 200);
    EXPECT_EQ (allocations.load(), 0u);
}
} // namespace

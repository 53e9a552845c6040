/*
 * Checks how song position and tempo are derived, first on Clock alone and then through the
 * processor's transport. Clock works in pairs: begin turns the inputs and the pattern into the
 * timing of one block, and finish takes that result with the block's length and returns what to
 * display. The clock remembers where a block ended, so the next begin can tell continuous playback
 * from a jump. The transport tests render blocks and read the published display values.
 */
#include "PlaybackFixture.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace
{
using quarn::BlockClock;
using quarn::Clock;
using quarn::ClockInputs;
using quarn::HostPosition;
using quarn::Sequence;
using quarntest::Rig;

// No host position is set, so the clock has to run on its own play flag and tempo.
ClockInputs internalPlaying (double bpm = 120.0)
{
    ClockInputs in;
    in.playing = true;
    in.bpm = bpm;
    return in;
}

// The internal tempo of 124 differs from the host's default of 120, so a result shows which of the
// two was used. The internal play flag is left alone, since playing comes from the host here.
ClockInputs following (double ppq, std::optional<double> bpm = 120.0, bool playing = true)
{
    ClockInputs in;
    in.host = HostPosition { playing, ppq, bpm };
    in.bpm = 124.0;
    return in;
}

TEST (Clock, SamplesPerStepFollowTheTempo)
{
    Clock clock;
    const auto c = clock.begin (internalPlaying (120.0), Sequence {});
    // 120 BPM is eight sixteenths a second, and 48000 / 8 = 6000.
    EXPECT_DOUBLE_EQ (c.samplesPerStep, 6000.0);
}

TEST (Clock, TempoIsClampedFromTenToSixHundred)
{
    struct Case
    {
        // Empty stands for a host that reports no tempo, in which case the internal one applies.
        std::optional<double> hostBpm;
        double bpm;
        double expected;
    };
    const Case cases[] = {
        { 5.0, 124.0, 10.0 }, { 900.0, 124.0, 600.0 }, { 133.0, 124.0, 133.0 }, { std::nullopt, 124.0, 124.0 }
    };
    for (const auto& c : cases)
    {
        Clock clock;
        EXPECT_DOUBLE_EQ (clock.begin (following (0.0, c.hostBpm), Sequence {}).tempo, c.expected);
    }
}

TEST (Clock, FollowsTheHostPosition)
{
    Clock clock;
    Sequence s; // 16 steps
    const auto c = clock.begin (following (10.0), s);
    EXPECT_TRUE (c.hostSynced);
    // The host counts quarter notes and the clock counts sixteenths, so 10 becomes 40.
    EXPECT_DOUBLE_EQ (c.position, 40.0);
    const auto shown = clock.finish (c, 256, false);
    EXPECT_EQ (shown.block, 0);
    // 40 sixteenths are two passes of 16 and 8 more. The display shows where the block began, so
    // its 256 frames are not added.
    EXPECT_EQ (shown.step, 8);
    EXPECT_FLOAT_EQ (shown.position, 8.0f);
}

TEST (Clock, IncomingMidiOnlyNeverRuns)
{
    Clock clock;
    Sequence s;
    s.midiOnly = true;
    EXPECT_FALSE (clock.begin (following (3.0), s).running);
    EXPECT_FALSE (clock.begin (internalPlaying(), s).running);
}

TEST (Clock, PlayRanges)
{
    struct Case
    {
        bool loopBlock;
        int bar, rangeStart, rangeEnd, start, end;
    };
    // The pattern has blocks of 16, 16 and 8 steps. Looping block 2 gives the short range 32 to
    // 40, and a valid step range takes precedence over the block. With looping off both are
    // ignored, and a reversed range such as 9 to 5 falls back to the block.
    const Case cases[] = {
        { true, 2, 0, 0, 32, 40 }, { true, 2, 5, 9, 5, 9 }, { false, 2, 5, 9, 0, 40 }, { true, 0, 9, 5, 0, 16 }
    };
    for (const auto& c : cases)
    {
        Sequence s;
        s.count = 3;
        s.lastBlockSteps = 8; // 40 steps
        s.loopBlock = c.loopBlock;
        s.bar = c.bar;
        s.rangeStart = c.rangeStart;
        s.rangeEnd = c.rangeEnd;
        const auto range = quarn::playRangeOf (s);
        EXPECT_EQ (range.start, c.start);
        EXPECT_EQ (range.end, c.end);
    }
}

TEST (Clock, AHostJumpForgetsSuppressedSteps)
{
    Clock clock;
    Sequence s;
    auto first = clock.begin (following (0.0), s);
    EXPECT_TRUE (first.positionJumped); // nothing played before
    clock.finish (first, 6000, false);  // ends at 1.0 sixteenth at 120 BPM, 48 kHz

    // A quarter of a beat is one sixteenth, exactly where the last block ended, so this counts as
    // continuous.
    auto continuing = clock.begin (following (0.25), s);
    EXPECT_FALSE (continuing.positionJumped);
    clock.finish (continuing, 6000, false);

    // The previous block ended at sixteenth 2, so a return to 0 is a jump.
    EXPECT_TRUE (clock.begin (following (0.0), s).positionJumped); // looped back
}

TEST (Clock, BlocksAreCutIntoChunksOfAtMost256Frames)
{
    std::vector<int> chunks;
    for (int left = 1000; left > 0;)
    {
        chunks.push_back (quarn::Engine::chunkLength (left, 1024));
        left -= chunks.back();
    }
    EXPECT_EQ (chunks, (std::vector<int> { 256, 256, 256, 232 }));
    // The second argument limits the chunk too when it is below 256.
    EXPECT_EQ (quarn::Engine::chunkLength (1000, 64), 64);
}

// The transport through the processor: what the editor's buttons do.
TEST (Transport, StopRestartsFromTheTopAndPauseResumes)
{
    Rig rig (240); // 240 frames: 0.04 sixteenth at 120 BPM
    rig.set ("bpm", 120.0f);
    auto& p = rig.processor;

    p.play();
    for (int i = 0; i < 100; ++i)
        rig.block(); // 4 sixteenths
    EXPECT_EQ (p.display().displayStep.load(), 3);
    // The display holds the start of the last block: 99 blocks of 0.04 make 3.96, while playback
    // itself has reached 4.
    EXPECT_NEAR (p.display().displayPosition.load(), 3.96f, 1e-4f);

    p.pause();
    rig.block();
    rig.block();
    EXPECT_NEAR (p.display().displayPosition.load(), 4.0f, 1e-4f); // frozen, still shown
    p.play();
    rig.block();
    EXPECT_NEAR (p.display().displayPosition.load(), 4.0f, 1e-4f); // resumes where it was

    p.stop();
    rig.block();
    // After a stop the display reads -1, which sets it apart from a pause, where the position
    // stays visible.
    EXPECT_EQ (p.display().displayStep.load(), -1);
    EXPECT_EQ (p.display().displayPosition.load(), -1.0f);
    p.play();
    rig.block();
    EXPECT_NEAR (p.display().displayPosition.load(), 0.0f, 1e-6f); // from the top
    EXPECT_FLOAT_EQ (p.display().displayTempo.load(), 120.0f);
}

TEST (Transport, FollowsTheHostPlayHead)
{
    Rig rig;
    quarntest::FakePlayHead head;
    rig.processor.setPlayHead (&head);
    rig.processor.edit ([] (Sequence& s) { s.host = true; });
    rig.block();
    EXPECT_TRUE (rig.processor.display().hostSynced.load());
    EXPECT_EQ (rig.processor.display().displayBlock.load(), 0);
    EXPECT_EQ (rig.processor.display().displayStep.load(), 8);

    head.hasPpq = false; // without a position the internal clock takes over
    rig.block();
    EXPECT_FALSE (rig.processor.display().hostSynced.load());
    // The internal clock was never started, so there is no step to show.
    EXPECT_EQ (rig.processor.display().displayStep.load(), -1);
    // The play head is declared after the rig and destroyed before it, so the processor must let
    // go of the pointer first.
    rig.processor.setPlayHead (nullptr);
}

TEST (Transport, ValuesThatAreNotNumbersFromTheHostAreIgnored)
{
    Rig rig;
    quarntest::FakePlayHead head;
    head.bpm = std::nan ("");
    rig.processor.setPlayHead (&head);
    rig.processor.edit ([] (Sequence& s) { s.host = true; });
    rig.block();
    // A bad tempo alone doesn't break the sync: the host's position still leads and just the tempo
    // is replaced.
    EXPECT_TRUE (rig.processor.display().hostSynced.load());
    EXPECT_FLOAT_EQ (rig.processor.display().displayTempo.load(), 124.0f); // the internal tempo

    head.ppq = std::nan ("");
    rig.block();
    // Without a usable position there is nothing to follow, so the sync is dropped as if none had
    // been reported.
    EXPECT_FALSE (rig.processor.display().hostSynced.load());
    rig.processor.setPlayHead (nullptr);
}

TEST (Transport, ArmingWithoutTheHostStartsTheInternalClock)
{
    Rig rig;
    rig.processor.setRecording (true);
    // No block is rendered in this test, so the flags must change within the calls themselves.
    EXPECT_TRUE (rig.processor.transport().playing.load());
    rig.processor.stop();
    EXPECT_FALSE (rig.processor.transport().recordArmed.load());
    EXPECT_FALSE (rig.processor.transport().playing.load());
}
} // namespace

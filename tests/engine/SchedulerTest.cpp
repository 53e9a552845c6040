/*
 * Tests the Scheduler alone, without a processor or sound. A test writes steps into a Sequence,
 * passes schedule() a ChunkTiming whose start is counted in steps, and reads back hits whose
 * offsets count frames from the chunk's start. The scheduleSong helper joins consecutive chunks
 * into absolute frames, so a hit lost or doubled at a chunk border would show. The tempo is fixed,
 * so expected frames can be worked out by hand.
 */
#include "clips/AudioRegion.h"
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using quarn::ChunkTiming;
using quarn::Scheduler;
using quarn::Sequence;
using quarn::Step;

// A beat lasts half a second, or 24,000 frames, and holds four steps of 6000.
constexpr double sps = 6000.0; // 120 BPM at 48 kHz

Step& stepOf (Sequence& s, int track, int position)
{
    return s.pageForWrite (position / 16)[(size_t) track][(size_t) (position % 16)];
}

// Every hit of frames [0, frames) of the song, scheduled chunk by chunk, as
// (absolute frame, track, step index).
struct Hit
{
    int64_t frame;
    int track;
    // Counts on through the song without wrapping: step 0 of the second 16-step pass is 16.
    int64_t step;
    bool operator== (const Hit& o) const { return frame == o.frame && track == o.track && step == o.step; }
};

std::vector<Hit> scheduleSong (const Sequence& s, int64_t frames, int64_t firstFrame = 0, int chunk = 256)
{
    Scheduler scheduler;
    std::vector<Hit> hits;
    for (int64_t at = firstFrame; at < firstFrame + frames; at += chunk)
    {
        ChunkTiming timing;
        // Derived anew from the frame count for each chunk, so rounding errors do not add up. The
        // last chunk is not shortened: 96,010 frames take 376 chunks and cover 96,256.
        timing.start = (double) at / sps;
        timing.frames = chunk;
        timing.tempo = 120.0;
        timing.samplesPerStep = sps;
        timing.sampleRate = 48000.0;
        timing.range = quarn::playRangeOf (s);
        scheduler.schedule (s, timing);
        for (const auto& h : scheduler)
            hits.push_back ({ at + h.offset, h.track, h.stepIndex });
    }
    return hits;
}

TEST (Scheduler, PlainStepsLandOnTheirFramesOnce)
{
    Sequence s;
    stepOf (s, 0, 0).on = true;
    stepOf (s, 0, 4).on = true;
    stepOf (s, 1, 4).on = true;
    // The ten extra frames reach frame 96,000, where the pattern starts again as step 16.
    const auto hits = scheduleSong (s, 16 * 6000 + 10);
    const std::vector<Hit> expected { { 0, 0, 0 }, { 24000, 0, 4 }, { 24000, 1, 4 }, { 96000, 0, 16 } };
    EXPECT_EQ (hits, expected);
}

TEST (Scheduler, HitCarriesItsStepFields)
{
    Sequence s;
    auto& step = stepOf (s, 2, 1);
    step.on = true;
    step.vel = 77;
    step.pitch = 64;
    step.len = 3;
    Scheduler scheduler;
    ChunkTiming timing { 1.0, 256, 120.0, sps, 48000.0, quarn::playRangeOf (s) };
    scheduler.schedule (s, timing);
    ASSERT_EQ (scheduler.size(), 1);
    const auto& h = *scheduler.begin();
    EXPECT_EQ (h.offset, 0);
    EXPECT_EQ (h.track, 2);
    EXPECT_EQ (h.velocity, 77);
    EXPECT_EQ (h.pitch, 64);
    EXPECT_EQ (h.length, 18000);
    EXPECT_EQ (h.stepIndex, 1);
}

TEST (Scheduler, ChanceIsAStatelessHashOfTrackAndStep)
{
    int played = 0, differsBetweenPasses = 0;
    for (int64_t i = 0; i < 400; ++i)
    {
        EXPECT_TRUE (quarn::chancePlays (3, i, 100));
        EXPECT_FALSE (quarn::chancePlays (3, i, 0));
        const bool once = quarn::chancePlays (3, i, 50);
        EXPECT_EQ (once, quarn::chancePlays (3, i, 50)); // the same answer every time
        played += once ? 1 : 0;
        // Index i + 16 is the same pattern step one pass later, which must be free to choose
        // differently.
        differsBetweenPasses += once != quarn::chancePlays (3, i + 16, 50) ? 1 : 0;
    }
    EXPECT_GT (played, 150);
    EXPECT_LT (played, 250);
    EXPECT_GT (differsBetweenPasses, 100);
    // The hash's own values (both halves of the step index count), so saved
    // songs keep making the same choices.
    EXPECT_EQ (quarn::chanceHash (0, 0), 0x01FCE552u);
    EXPECT_EQ (quarn::chanceHash (5, 0x100000003LL), 0xBF7ECA4Cu);
    // The hash above is 3,212,757,580, which leaves 80 when divided by 100. That agrees with the
    // limit tested here: the step needs a chance above 80 to play.
    EXPECT_TRUE (quarn::chancePlays (5, 0x100000003LL, 81));
    EXPECT_FALSE (quarn::chancePlays (5, 0x100000003LL, 80));
}

TEST (Scheduler, AHostLoopReplaysTheSameChoices)
{
    Sequence s;
    for (int p = 0; p < 16; ++p)
    {
        stepOf (s, 0, p).on = true;
        stepOf (s, 0, p).chance = 50;
    }
    const auto first = scheduleSong (s, 16 * 6000, 32 * 6000);
    const auto again = scheduleSong (s, 16 * 6000, 32 * 6000);
    EXPECT_EQ (first, again);
    const auto nextPass = scheduleSong (s, 16 * 6000, 48 * 6000);
    EXPECT_NE (first.size(), 0u);
    // Absolute steps differ between passes in any case, so the choices are compared by their place
    // in the 16-step pattern.
    std::vector<int64_t> a, b;
    for (const auto& h : first)
        a.push_back (h.step % 16);
    for (const auto& h : nextPass)
        b.push_back (h.step % 16);
    EXPECT_NE (a, b); // another pass of the loop chooses differently
}

TEST (Scheduler, RatchetsDivideTheSwungSpan)
{
    struct Case
    {
        int swing, position;
        std::vector<int64_t> frames;
    };
    // Swing 100 delays odd steps by half a step, 3000 frames. Step 3 then runs from 21,000 to
    // 24,000 and its three repeats lie 1000 apart; step 2 runs from 12,000 to the late step 3 at
    // 21,000, so its repeats lie 3000 apart.
    const Case cases[] = {
        { 0, 2, { 12000, 14000, 16000 } },   // i, i + 1/3, i + 2/3
        { 100, 3, { 21000, 22000, 23000 } }, // i + 0.5, i + 0.667, i + 0.833
        { 100, 2, { 12000, 15000, 18000 } }, // an even step spans 1.5
    };
    for (const auto& c : cases)
    {
        Sequence s;
        s.swing = c.swing;
        stepOf (s, 0, c.position).on = true;
        stepOf (s, 0, c.position).repeat = 3;
        std::vector<int64_t> frames;
        for (const auto& h : scheduleSong (s, 6000 * 8))
            frames.push_back (h.frame);
        EXPECT_EQ (frames, c.frames) << "swing " << c.swing << " position " << c.position;
    }
}

TEST (Scheduler, MicroShiftIsInMillisecondsButNothingPlaysBeforeTheSong)
{
    Sequence s;
    stepOf (s, 0, 0).on = true;
    stepOf (s, 0, 0).ms = -45;
    stepOf (s, 0, 4).on = true;
    stepOf (s, 0, 4).ms = -45;
    stepOf (s, 1, 8).on = true;
    stepOf (s, 1, 8).ms = 45;
    const auto hits = scheduleSong (s, 16 * 6000);
    // 45 ms are 2160 frames. Step 0 would fall at -2160 and is held at frame 0, while its next
    // pass, step 16, has room to play early at 93,840.
    const std::vector<Hit> expected {
        { 0, 0, 0 }, { 24000 - 2160, 0, 4 }, { 48000 + 2160, 1, 8 }, { 96000 - 2160, 0, 16 }
    };
    EXPECT_EQ (hits, expected);
}

TEST (Scheduler, ACycleRepeatsTheFirstSteps)
{
    Sequence s;
    // Track 0 repeats its first three steps, so its step 0 returns at each multiple of 3.
    s.cycle[0] = 3;
    stepOf (s, 0, 0).on = true;
    std::vector<int64_t> steps;
    for (const auto& h : scheduleSong (s, 16 * 6000))
        steps.push_back (h.step);
    EXPECT_EQ (steps, (std::vector<int64_t> { 0, 3, 6, 9, 12, 15 }));
}

TEST (Scheduler, PlayRangeMapsAbsoluteSteps)
{
    Sequence s;
    s.count = 3;
    s.loopBlock = true;
    // Looping bar 2 maps each absolute step to 32 plus its remainder by 16, so steps 1, 17 and 33
    // all play position 33.
    s.bar = 2;
    stepOf (s, 0, 33).on = true;
    std::vector<int64_t> steps;
    for (const auto& h : scheduleSong (s, 40 * 6000))
        steps.push_back (h.step);
    EXPECT_EQ (steps, (std::vector<int64_t> { 1, 17, 33 }));
}

TEST (Scheduler, AudioTracksAndRepeatZeroScheduleNothing)
{
    Sequence s;
    // Each track is left out for its own reason: track 0 has a region, track 1 a repeat of 0, and
    // track 2 lies past the track count.
    s.regions[0] = std::make_shared<quarn::AudioRegion>();
    stepOf (s, 0, 0).on = true;
    stepOf (s, 1, 0).on = true;
    stepOf (s, 1, 0).repeat = 0;
    stepOf (s, 2, 0).on = true;
    s.tracks = 2; // track 2 is beyond the pattern
    EXPECT_TRUE (scheduleSong (s, 16 * 6000).empty());
}

TEST (Scheduler, HitsAreSortedByOffset)
{
    Sequence s;
    s.tracks = 8;
    for (int t = 0; t < 8; ++t)
    {
        stepOf (s, t, 1).on = true;
        stepOf (s, t, 1).ms = (int8_t) (-20 - t); // later tracks play earlier
    }
    Scheduler scheduler;
    // The chunk starts at 0.8 * 6000 = frame 4800. Track 0 plays 960 frames before step 1, at 5040
    // or offset 240, and track 4 at 4848 or offset 48, so hits gathered in track order would come
    // out backwards.
    scheduler.schedule (s, { 0.8, 256, 120.0, sps, 48000.0, quarn::playRangeOf (s) });
    ASSERT_GT (scheduler.size(), 1);
    for (auto* h = scheduler.begin() + 1; h != scheduler.end(); ++h)
        EXPECT_LE ((h - 1)->offset, h->offset);
}
} // namespace

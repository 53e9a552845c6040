/*
 * Drives ClipPlayer directly, without a processor, from a pattern, a parameter cache and per-track
 * one-shot state owned by the fixture. For each chunk, beginBlock gathers the tracks that can
 * sound and render mixes them into the accumulators, so beginBlock has to come first. The timeline
 * plays clips from their start step, while a one-shot runs from its entry in position. Tests start
 * a one-shot by writing position and gain, and see its progress in the same arrays.
 */
#include "engine/ClipPlayer.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "engine/ParameterCache.h"
#include "engine/TrackAccumulators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace quarn;

// A clip of constant level (left) and its negation (right).
std::shared_ptr<const ClipMedia> constantClip (int length, double rate, float level = 0.5f)
{
    auto media = std::make_shared<ClipMedia>();
    media->sampleRate = rate;
    media->audio.setSize (2, length);
    for (int i = 0; i < length; ++i)
    {
        media->audio.setSample (0, i, level);
        media->audio.setSample (1, i, -level);
    }
    media->buildOverview();
    return media;
}

struct PlayerFixture : ::testing::Test
{
    std::array<std::atomic<float>, maxTracks> tune {}, volume {};
    ParameterCache parameters;
    Sequence pattern;
    std::array<double, maxTracks> position {};
    std::array<float, maxTracks> gain {};
    ClipVoices voices { position, gain };
    ClipPlayer player;
    TrackAccumulators out;

    PlayerFixture()
    {
        for (int t = 0; t < maxTracks; ++t)
        {
            // The cache holds pointers to the fixture's atomics, so a test can change tune or
            // volume directly before the next beginBlock.
            parameters.tune[(size_t) t] = &tune[(size_t) t];
            parameters.volume[(size_t) t] = &volume[(size_t) t];
        }
        // A negative position means that no one-shot is playing. The arrays start out as zero,
        // which would mean the first frame of the window on every track.
        position.fill (-1.0);
    }

    // The pattern keeps the region alive, so the returned reference is good until that track's
    // slot is replaced. Tests use it to adjust the window, loop and fades afterwards.
    AudioRegion& clipOn (int track, std::shared_ptr<const ClipMedia> media)
    {
        auto region = std::make_shared<AudioRegion>();
        setMedia (*region, std::move (media));
        pattern.regions[(size_t) track] = region;
        return *region;
    }

    // Left values of one track over consecutive 256-frame chunks from frame 0
    // of the pattern, at 120 BPM and 48 kHz (6,000 frames a step).
    std::vector<float> play (int track, int frames, bool running = true, double start = 0.0)
    {
        std::vector<float> left;
        for (int done = 0; done < frames; done += 256)
        {
            // Chunks don't line up with steps. The chunk at frame 23808 begins at step 3.968, for
            // example, so a clip on step 4 has to start 192 frames into it.
            const ClipTimeline timeline { running, start + done / 6000.0, 6000.0, 0, pattern.length() };
            player.beginBlock (pattern, parameters, 48000.0, running, true, voices);
            player.render (timeline, 0, 0, 256, voices, out);
            const float* x = out.readLeft (track);
            // The samples are copied before the clear, because x points into out.
            left.insert (left.end(), x, x + 256);
            out.clear();
        }
        // Whole chunks are rendered and the excess is cut off: 193000 frames take 754 chunks, or
        // 193024 frames.
        left.resize ((size_t) frames);
        return left;
    }
};

// Returns the index of the first non-zero sample at or after from, or -1 if the rest is silent.
// The comparison is exact, so even the faintest fade value counts as sound.
int firstSounding (const std::vector<float>& x, int from = 0)
{
    for (size_t f = (size_t) from; f < x.size(); ++f)
        if (x[f] != 0.0f)
            return (int) f;
    return -1;
}

int lastSounding (const std::vector<float>& x)
{
    // The test reads f before lowering it, so the unsigned index visits 0 and then the loop ends.
    for (size_t f = x.size(); f-- > 0;)
        if (x[f] != 0.0f)
            return (int) f;
    return -1;
}

TEST_F (PlayerFixture, EntriesCarryRateAndLevel)
{
    clipOn (1, constantClip (1000, 44100.0));
    tune[1] = 12.0f;
    volume[1] = -6.0f;
    clipOn (3, constantClip (1000, 48000.0));
    volume[3] = -100.0f;
    pattern.regions[2] = std::make_shared<AudioRegion>(); // no clip: nothing to play
    clipOn (7, constantClip (1000, 48000.0));             // beyond the pattern's six tracks

    player.beginBlock (pattern, parameters, 48000.0, true, true, voices);
    ASSERT_EQ (player.entryCount(), 2);
    EXPECT_EQ (player.entry (0).track, 1);
    // An octave up doubles the speed and the sample rates contribute 44100 / 48000 = 0.91875,
    // which gives 1.8375.
    EXPECT_DOUBLE_EQ (player.entry (0).rate, 1.8375);
    EXPECT_NEAR (player.entry (0).level, 0.5011872f, 1e-6f);
    EXPECT_EQ (player.entry (1).track, 3);
    // By the decibel formula -100 would give 0.00001, but the level must be exactly zero. The
    // silent track still keeps its entry.
    EXPECT_EQ (player.entry (1).level, 0.0f);
}

TEST_F (PlayerFixture, AStoppedTransportLeavesOutTracksNothingCanStart)
{
    clipOn (0, constantClip (1000, 48000.0));
    clipOn (1, constantClip (1000, 48000.0));
    // A one-shot under way keeps track 1 in the list although the transport is stopped.
    position[1] = 10.0;
    player.beginBlock (pattern, parameters, 48000.0, false, true, voices);
    ASSERT_EQ (player.entryCount(), 1);
    EXPECT_EQ (player.entry (0).track, 1);
    player.beginBlock (pattern, parameters, 48000.0, false, false, voices); // MIDI may start track 0
    EXPECT_EQ (player.entryCount(), 2);
}

TEST_F (PlayerFixture, AClipAtStepFourStarts24000FramesAfterStepZeroOncePerPass)
{
    clipOn (0, constantClip (1000, 48000.0)).at = 4;
    const auto left = play (0, 2 * 96000 + 1000);
    EXPECT_EQ (firstSounding (left), 24000);
    EXPECT_EQ (left[24000], 0.5f);
    EXPECT_EQ (left[24998], 0.5f);
    EXPECT_EQ (left[25001], 0.0f); // frame 25000 may still read the last sample, as x rounds
    // The pattern (16 steps) wraps and the clip starts again from its start step.
    EXPECT_EQ (firstSounding (left, 25001), 96000 + 24000);
    // A third start would come at frame 216000, beyond the 193000 rendered.
    EXPECT_EQ (firstSounding (left, 96000 + 25001), -1);
}

TEST_F (PlayerFixture, ALoopedClipRepeatsItsWindowUntilThePatternWraps)
{
    auto& r = clipOn (0, constantClip (1000, 48000.0));
    r.at = 4;
    r.loop = true;
    r.fadeIn = 10; // marks every start of the window
    const auto left = play (0, 96000 + 24010);
    // The fade begins at zero, so the frame at 24000 is silent and the first audible one is 24001.
    EXPECT_EQ (firstSounding (left), 24001);
    // Rounding can move a window start by a frame, so the lowest of three neighbours is tested.
    // The limit of 0.06 is far below the steady 0.5, so one of them must lie in the fade.
    for (int start = 25000; start < 96000; start += 1000)
        ASSERT_LT (std::min ({ left[(size_t) start - 1], left[(size_t) start], left[(size_t) start + 1] }), 0.06f)
            << start;
    EXPECT_EQ (left[24500], 0.5f);
    EXPECT_GT (left[95999], 0.0f);
    // The wrap ends the loop, and the track stays silent until step 4 comes round again.
    EXPECT_EQ (firstSounding (left, 96000), 96000 + 24001);
}

TEST_F (PlayerFixture, TheTimelineFollowsTuneAndStopsAtOnce)
{
    auto& r = clipOn (0, constantClip (48000, 44100.0));
    tune[0] = 12.0f;
    r.loop = true;
    player.beginBlock (pattern, parameters, 48000.0, true, true, voices);
    const double rate = player.entry (0).rate;
    EXPECT_DOUBLE_EQ (rate, 1.8375);

    // Half the window plays in 48000 / 2 / 1.8375 output frames.
    const auto left = play (0, 20000);
    // 20000 output frames use 36750 of the 48000 source samples, so the clip is still in its first
    // run through the window.
    EXPECT_EQ (lastSounding (left), 19999);
    EXPECT_EQ (firstSounding (play (0, 4096, false)), -1);
}

TEST_F (PlayerFixture, AOneShotPlaysTheWindowOnceAtTriggerGain)
{
    auto& r = clipOn (2, constantClip (3000, 48000.0));
    // The window now holds 2000 samples, from 1000 to 2999. Position counts from the window's
    // start, so 0.0 means source sample 1000.
    r.first = 1000;
    position[2] = 0.0;
    gain[2] = 0.5f;
    const auto left = play (2, 4096, false);
    // The clip level 0.5 times the trigger gain 0.5 gives 0.25.
    EXPECT_EQ (left[0], 0.25f);
    EXPECT_EQ (left[1999], 0.25f);
    EXPECT_EQ (firstSounding (left, 2000), -1);
    // The player itself resets the position when the window runs out.
    EXPECT_EQ (position[2], -1.0);
}

TEST_F (PlayerFixture, OneShotAndTimelineAddUpStereo)
{
    clipOn (0, constantClip (1000, 48000.0));
    position[0] = 0.0;
    gain[0] = 1.0f;
    const ClipTimeline timeline { true, 0.0, 6000.0, 0, 16 };
    player.beginBlock (pattern, parameters, 48000.0, true, true, voices);
    player.render (timeline, 0, 0, 4, voices, out);
    ASSERT_TRUE (out.isStereo (0));
    // Timeline and one-shot each add 0.5 on the left and -0.5 on the right.
    EXPECT_EQ (out.readLeft (0)[0], 1.0f);
    EXPECT_EQ (out.readRight (0)[0], -1.0f);
    EXPECT_EQ (out.read (0)[0], 0.0f); // the voices' mono sum stays apart
    EXPECT_EQ (position[0], 4.0);
}

TEST_F (PlayerFixture, TheDisplayShowsTheOneShotAsASourceSample)
{
    auto& r = clipOn (1, constantClip (3000, 48000.0));
    r.first = 100;
    r.end = 2100;
    std::atomic<int32_t> track { 1 };
    std::atomic<double> shown { -1.0 };
    position[1] = 250.0;
    ClipPlayer::publishDisplay (pattern, voices, track, shown);
    // Position 250 in a window that starts at sample 100 is source sample 350.
    EXPECT_EQ (shown.load(), 350.0);
    r.reverse = true;
    ClipPlayer::publishDisplay (pattern, voices, track, shown);
    // Played in reverse, the window starts from its last sample, 2099, and 250 samples further on
    // lies 1849.
    EXPECT_EQ (shown.load(), 1849.0);
    position[1] = -1.0;
    ClipPlayer::publishDisplay (pattern, voices, track, shown);
    EXPECT_EQ (shown.load(), -1.0);
    EXPECT_EQ (track.load(), -1);
}

TEST (ClipTimeline, WrapsInsideThePlayRange)
{
    const ClipTimeline t { true, 37.5, 6000.0, 16, 32 };
    // The position counts from the start of playback, not from the range: 37.5 leaves 5.5 after
    // whole passes of 16, which gives step 21.5. The 3000 frames in the next check add half a
    // step, for 22.
    EXPECT_DOUBLE_EQ (t.stepAt (0), 16 + std::fmod (37.5, 16.0));
    EXPECT_DOUBLE_EQ (t.stepAt (3000), 16 + std::fmod (38.0, 16.0));
    EXPECT_EQ ((ClipTimeline { false, 4.0, 6000.0, 0, 16 }).stepAt (0), -1.0);
    EXPECT_EQ ((ClipTimeline { true, -0.5, 6000.0, 0, 16 }).stepAt (0), -1.0);
}
} // namespace

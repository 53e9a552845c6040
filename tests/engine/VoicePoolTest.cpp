/*
 * Plays constant or ramp-shaped sounds through a voice pool and checks which slot and buffer a hit
 * gets, how fast it plays, how its envelope falls and when its slot is freed. The fixture shares
 * one pool and one set of track sums between its helpers. A test triggers hits, renders chunks if
 * it needs sound, and then reads the slots or the sums. Voices point straight into the buffers of
 * the sound, so a sound has to outlive the voices it started.
 */
#include "engine/TrackAccumulators.h"
#include "engine/VoicePool.h"
#include "library/Bank.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::Sound;
using quarn::TrackAccumulators;
using quarn::VoicePool;
using quarn::VoiceStart;

// With a constant value in the buffers, a rendered sample shows just gain times envelope. Each
// buffer is a separate vector, so its address tells the tests which one was picked.
Sound soundOf (int buffers, bool layers, size_t length = 48000, float value = 1.0f)
{
    Sound s;
    s.layers = layers;
    for (int k = 0; k < buffers; ++k)
        s.samples.push_back (std::vector<float> (length, value));
    return s;
}

// The default length of 1 << 30 frames is over six hours at 48 kHz, so a hit is held throughout a
// test unless a shorter length is passed.
VoiceStart hitOn (int track, int velocity = 127, int length = 1 << 30)
{
    VoiceStart v;
    v.track = track;
    v.velocity = velocity;
    v.lengthFrames = length;
    v.decay = 100.0;
    return v;
}

struct VoicePoolTest : ::testing::Test
{
    VoicePoolTest() { pool.prepare (48000.0); }

    // Renders a chunk and returns a copy of one track's sum.
    std::vector<float> render (int track, int frames = 256, int trackCount = 6)
    {
        // Starting from cleared sums makes the returned copy hold this chunk alone.
        out.clear();
        pool.render (out, 0, frames, trackCount);
        const float* x = out.read (track);
        return { x, x + frames };
    }

    VoicePool pool;
    TrackAccumulators out;
};

TEST_F (VoicePoolTest, VelocityPicksTheLayer)
{
    const auto sound = soundOf (4, true);
    // With four layers these cases fit velocity * 4 / 128 rounded down: 31 gives 0.97 and so layer
    // 0, 32 gives 1, and 127 gives 3.97 and so layer 3.
    const std::pair<int, int> cases[] = { { 31, 0 }, { 32, 1 }, { 64, 2 }, { 127, 3 }, { 1, 0 } };
    for (const auto& [velocity, layer] : cases)
    {
        const int slot = pool.trigger (sound, hitOn (0, velocity));
        EXPECT_EQ (pool.voice (slot).sample, sound.samples[(size_t) layer].data()) << velocity;
    }
}

TEST_F (VoicePoolTest, AlternativesRotatePerTrack)
{
    const auto sound = soundOf (3, false);
    std::vector<int> played;
    for (int k = 0; k < 4; ++k)
    {
        const auto* sample = pool.voice (pool.trigger (sound, hitOn (0))).sample;
        // Turns the sample pointer back into a buffer index; the contents could not tell the
        // buffers apart, as they are equal.
        played.push_back ((int) (std::find_if (sound.samples.begin(), sound.samples.end(),
                                               [sample] (const auto& b) { return b.data() == sample; })
                                 - sound.samples.begin()));
    }
    EXPECT_EQ (played, (std::vector<int> { 0, 1, 2, 0 }));
    EXPECT_EQ (pool.voice (pool.trigger (sound, hitOn (1))).sample, sound.samples[0].data()); // its own counter
    // After four hits on track 0 the next one would take buffer 1, so getting buffer 0 shows that
    // the reset rewound the counter.
    pool.reset();
    EXPECT_EQ (pool.voice (pool.trigger (sound, hitOn (0))).sample, sound.samples[0].data());
}

TEST_F (VoicePoolTest, RateFollowsPitchAndTune)
{
    // Pitch 60 without tuning reads 32,000 sample frames per second, hence 32000 / 48000 = 0.6667
    // per output frame. Twelve semitones up or down double or halve that.
    EXPECT_NEAR (VoicePool::rateFor (60, 0.0, 48000.0), 0.6667, 1e-4);
    EXPECT_NEAR (VoicePool::rateFor (72, 0.0, 48000.0), 2.0 * 32000.0 / 48000.0, 1e-12);
    EXPECT_NEAR (VoicePool::rateFor (60, -12.0, 48000.0), 0.5 * 32000.0 / 48000.0, 1e-12);
    EXPECT_NEAR (VoicePool::rateFor (60, 0.0, 32000.0), 1.0, 1e-12);
}

TEST_F (VoicePoolTest, DecayAndVelocityCurves)
{
    const std::pair<double, double> taus[] = { { 5.0, 0.01206 }, { 88.0, 3.09 }, { 100.0, 5.012 } };
    // The factor multiplies the envelope once per frame, so the time constant in seconds is -1 /
    // (ln(factor) * rate).
    for (const auto& [decay, tau] : taus)
        EXPECT_NEAR (-1.0 / (std::log (VoicePool::decayFactorFor (decay, 48000.0)) * 48000.0), tau, tau * 0.002)
            << decay;
    EXPECT_NEAR (VoicePool::gainFor (127, 0.0), 1.0f, 1e-6f);
    // The velocity part is about 0.396 and -6 dB is about 0.501, together about 0.199. At -100 dB
    // the formula would leave 0.00001, but the pool has to return exactly zero.
    EXPECT_NEAR (VoicePool::gainFor (64, -6.0), std::pow (64.0 / 127.0, 1.35) * std::pow (10.0, -0.3), 1e-6);
    EXPECT_EQ (VoicePool::gainFor (127, -100.0), 0.0f);
}

TEST_F (VoicePoolTest, InterpolatesLinearlyAndStopsAtTheEnd)
{
    Sound ramp;
    // Each sample equals its own index, so the output reads directly as the play position.
    ramp.samples = { { 0.0f, 1.0f, 2.0f, 3.0f, 4.0f } };
    auto hit = hitOn (2);
    pool.prepare (64000.0); // rate 0.5
    pool.trigger (ramp, hit);
    const auto x = render (2, 10);
    const double e = VoicePool::decayFactorFor (100.0, 64000.0);
    // Position 3.5 is the last one with a neighbour on both sides. At 4.0 there is no next sample
    // to interpolate towards, so the voice ends and frames 8 and 9 stay zero.
    const float expected[] = { 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 0.0f, 0.0f };
    for (int f = 0; f < 10; ++f)
        EXPECT_NEAR (x[(size_t) f], expected[f] * std::pow (e, f), 1e-5) << f;
    EXPECT_EQ (pool.voicesInUse(), 0);
    pool.lowerHighWaterMark();
    EXPECT_EQ (pool.highWaterMark(), 0);
}

TEST_F (VoicePoolTest, TheQuietestVoiceIsTakenOver)
{
    const auto sound = soundOf (1, false);
    // Fills the pool in slot order. Velocities run from 100 to 119 except for 20 in slot 300,
    // which makes that voice clearly the quietest.
    for (int k = 0; k < VoicePool::slotCount; ++k)
        pool.trigger (sound, hitOn (0, k == 300 ? 20 : 100 + k % 20));
    EXPECT_EQ (pool.highWaterMark(), VoicePool::slotCount);
    const int slot = pool.trigger (sound, hitOn (5));
    EXPECT_EQ (slot, 300); // not slot 0, the oldest
    EXPECT_EQ (pool.voice (300).track, 5);
    EXPECT_EQ (pool.voicesInUse(), VoicePool::slotCount);
}

TEST_F (VoicePoolTest, NewHitsNeverChokeEarlierOnes)
{
    const auto sound = soundOf (1, false);
    pool.trigger (sound, hitOn (0));
    render (0, 100);
    pool.trigger (sound, hitOn (0));
    pool.trigger (sound, hitOn (1));
    EXPECT_EQ (pool.voicesInUse(), 3);
    // The first voice has lost only about 0.04 percent after 100 frames, so two voices sum to
    // almost 2. One voice alone could not pass 1.
    const auto x = render (0, 1);
    EXPECT_GT (x[0], 1.9f); // both hits of track 0 sound together
}

TEST_F (VoicePoolTest, HoldsForTheNoteLengthThenReleasesIn9ms)
{
    // The 30 chunks read about 5,120 of these sample frames, so the note length ends the hold and
    // not the end of the sound.
    const auto sound = soundOf (1, false, 200000);
    pool.trigger (sound, hitOn (0, 127, 6000));
    std::vector<float> x;
    for (int k = 0; k < 30; ++k)
    {
        const auto chunk = render (0, 256);
        x.insert (x.end(), chunk.begin(), chunk.end());
    }
    const double decay = VoicePool::decayFactorFor (100.0, 48000.0);
    const double release = std::exp (-1.0 / (48000.0 * 0.009));
    // On a constant sound the ratio of neighbouring frames is the envelope's factor for that step.
    EXPECT_NEAR (x[6000] / x[5999], decay, 1e-6);           // still held
    EXPECT_NEAR (x[6002] / x[6001], decay * release, 1e-6); // releasing
    // 432 frames are 9 ms, and three time constants leave e^-3, about 0.05.
    EXPECT_LT (x[6001 + 432 * 3], 0.06f);                   // three time constants later
}

TEST_F (VoicePoolTest, ReleaseByKeyAndAll)
{
    const auto sound = soundOf (1, false);
    auto keyed = hitOn (1);
    keyed.pitch = 64;
    keyed.respondsToNoteOff = true;
    const int a = pool.trigger (sound, keyed);
    const int b = pool.trigger (sound, hitOn (1));
    EXPECT_EQ (pool.voice (a).key, 64);
    // A hit that ignores note-offs stores key -1, so releaseKey passes it by although it is on the
    // same track. Releasing sets the hold to 0, which starts the fade and does not free the slot.
    EXPECT_EQ (pool.voice (b).key, -1);
    pool.releaseKey (1, 64);
    EXPECT_EQ (pool.voice (a).hold, 0);
    EXPECT_GT (pool.voice (b).hold, 0);
    pool.releaseAll();
    EXPECT_EQ (pool.voice (b).hold, 0);
}

TEST_F (VoicePoolTest, AReleasedVoiceFallsSilentOnTheFrameItsEnvelopeDoes)
{
    const auto sound = soundOf (1, false, 400000);
    auto keyed = hitOn (0);
    keyed.respondsToNoteOff = true;
    keyed.decay = 60.0;
    pool.trigger (sound, keyed);
    render (0, 100);
    pool.releaseKey (0, 60);

    // The per-frame rule, step by step: the voice sounds while its envelope is at or above 0.00005.
    const double decay = VoicePool::decayFactorFor (60.0, 48000.0), release = std::exp (-1.0 / (48000.0 * 0.009));
    // The release begins after 100 rendered frames, so the envelope starts from that much decay.
    double envelope = std::pow (decay, 100);
    int expectedFrames = 0;
    for (; envelope >= 0.00005; ++expectedFrames)
        envelope *= decay * release;

    int sounding = 0;
    // 40 chunks are 10,240 frames, while the release alone needs under 4,300 to fall below the
    // limit. Equal counts mean the voice stops on the exact frame and not at a chunk's end.
    for (int k = 0; k < 40; ++k)
        for (float x : render (0))
            sounding += x > 0.0f ? 1 : 0;
    EXPECT_EQ (sounding, expectedFrames);
    EXPECT_EQ (pool.voicesInUse(), 0);
}

TEST_F (VoicePoolTest, LoweringTheTrackCountSilencesAllButPadVoices)
{
    const auto sound = soundOf (1, false);
    pool.trigger (sound, hitOn (4));
    auto pad = hitOn (5);
    pad.mayExceedTracks = true;
    pool.trigger (sound, pad);
    render (4, 16, 6);
    EXPECT_EQ (pool.voicesInUse(), 2);
    // A count of 3 covers tracks 0 to 2, so the voice on track 4 is dropped, while the one on
    // track 5 goes on because it may exceed the count.
    const auto x = render (4, 16, 3);
    EXPECT_EQ (x[0], 0.0f);
    EXPECT_EQ (pool.voicesInUse(), 1);
    EXPECT_GT (out.read (5)[0], 0.0f);
}

TEST_F (VoicePoolTest, ASoundWithoutSamplesStartsNothing)
{
    // A result of -1 means no slot was taken, and the high water mark stays where it was.
    EXPECT_EQ (pool.trigger (Sound {}, hitOn (0)), -1);
    EXPECT_EQ (pool.highWaterMark(), 0);
}
} // namespace

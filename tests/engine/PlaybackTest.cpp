/*
 * Plays patterns, auditions and previews through a whole processor and checks where hits land and
 * what the engine then holds. A test edits the Sequence, starts playback or posts a request, and
 * then renders blocks, since requests act when a block is processed. The fixture's constant
 * samples start with a step up from silence, so onsets() can find hits as jumps. At 48 kHz and 120
 * BPM a sixteenth is 6000 frames and a pass of 16 steps 96,000.
 */
#include "PlaybackFixture.h"
#include "clips/AudioRegion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::Sequence;
using quarn::Step;
using quarntest::FixtureSounds;
using quarntest::Rig;

// Positions run on through pages of 16 steps: position 20 is step 4 of page 1.
Step& stepOf (Sequence& s, int track, int position)
{
    return s.pageForWrite (position / 16)[(size_t) track][(size_t) (position % 16)];
}

// Also overwrites the step's offset, repeat and chance, with the defaults if none are given. The
// offset is stored as int8_t, so it must lie within -128 to 127 ms.
void put (Sequence& s, int track, int position, int ms = 0, int repeat = 1, int chance = 100)
{
    auto& step = stepOf (s, track, position);
    step.on = true;
    step.ms = (int8_t) ms;
    step.repeat = (uint8_t) repeat;
    step.chance = (uint8_t) chance;
}

TEST (Playback, AGrooveLandsOnExactFrames)
{
    Rig rig;
    rig.set ("bpm", 120.0f);
    rig.processor.edit ([] (Sequence& s) {
        s.tracks = 3;
        s.swing = 50; // odd steps a quarter step late
        put (s, 0, 0);
        put (s, 0, 8);
        put (s, 0, 10, 10);
        put (s, 1, 4, -5);
        put (s, 1, 12);
        put (s, 2, 2);
        put (s, 2, 6);
        put (s, 2, 14);
        put (s, 2, 7, 0, 2);
        put (s, 2, 15, 0, 1, 0);
    });
    rig.processor.play();
    const auto found = quarntest::onsets (rig.renderLeft (2 * 96000), 0.02f);

    // Step 4 at -5 ms gives 24,000 - 240 = 23,760, and step 10 at 10 ms gives 60,480. Swing moves
    // step 7 from 42,000 to 43,500; its two repeats share the 4500 frames left before step 8, so
    // the second falls at 45,750. Step 15 has chance 0 and is absent.
    std::vector<int> expected;
    for (int pass = 0; pass < 2; ++pass)
        for (int frame : { 0, 12000, 23760, 36000, 43500, 45750, 48000, 60480, 72000, 84000 })
            expected.push_back (frame + pass * 96000);
    EXPECT_EQ (found, expected);
}

TEST (Playback, FollowsTheHostSongPosition)
{
    Rig rig;
    quarntest::FakePlayHead head;
    head.ppq = 2.0; // sixteenth 8
    rig.processor.setPlayHead (&head);
    rig.processor.edit ([] (Sequence& s) {
        s.host = true;
        put (s, 0, 8);
        put (s, 0, 9);
    });
    std::vector<float> out;
    for (int k = 0; k < 30; ++k)
    {
        const float* l = rig.block();
        out.insert (out.end(), l, l + 256);
        // The fake head does not move by itself, so the test advances it by one block's share of a
        // beat.
        head.ppq += 256.0 / 24000.0; // a beat is 24,000 frames at 120 BPM
    }
    EXPECT_EQ (quarntest::onsets (out), (std::vector<int> { 0, 6000 }));
    // The head is declared after the rig and so destroyed first; the processor must not keep a
    // pointer to it.
    rig.processor.setPlayHead (nullptr);
}

TEST (Playback, ASuppressedStepIsSkippedInThisPassOnly)
{
    Rig rig;
    rig.set ("bpm", 120.0f);
    rig.processor.edit ([] (Sequence& s) { put (s, 0, 4); });
    rig.processor.play();
    rig.block();
    rig.engine().suppressedStep[0] = 4; // just recorded live
    const auto found = quarntest::onsets (rig.renderLeft (2 * 96000 - 256));
    // The first pass skips frame 24,000. The second plays the step at 120,000, counted here
    // without the 256 frames rendered earlier.
    EXPECT_EQ (found, (std::vector<int> { 96000 + 24000 - 256 }));
}

TEST (Playback, IncomingMidiOnlySchedulesNothingWhileTheHostPlays)
{
    Rig rig;
    rig.processor.edit ([] (Sequence& s) {
        s.midiOnly = true;
        put (s, 0, 0);
    });
    rig.processor.play();
    rig.block();
    EXPECT_EQ (rig.engine().voicePool().highWaterMark(), 0);
}

TEST (Playback, AuditionIsOneWordTakenAtTheNextBlock)
{
    Rig rig;
    rig.processor.audition (1, 60, 100);
    rig.processor.audition (1, 72, 90); // replaces the first
    rig.block();
    const auto& pool = rig.engine().voicePool();
    ASSERT_EQ (pool.voicesInUse(), 1);
    const auto& v = pool.voice (0);
    EXPECT_EQ (v.track, 1);
    // Key 72 is an octave above 60 and doubles the rate; 32000 / 48000 converts the sample rate,
    // giving 1.333.
    EXPECT_NEAR (v.rate, 2.0 * 32000.0 / 48000.0, 1e-9);
    EXPECT_EQ (v.hold, 96000 - 256);
    EXPECT_EQ (v.key, -1);

    rig.processor.audition (10, 60, 100); // beyond the six tracks
    rig.block();
    EXPECT_EQ (pool.voicesInUse(), 1);

    // 257 is 256 + 1, so eight bits would hold it as 1, and 128 is one above the highest MIDI key.
    // Neither may start a voice.
    rig.processor.audition (257, 60, 100); // would wrap to track 1
    rig.processor.audition (1, 128, 100);
    rig.block();
    EXPECT_EQ (pool.voicesInUse(), 1);
}

TEST (Playback, PadsMaySoundBeyondThePattern)
{
    Rig rig;
    rig.block();
    auto& engine = rig.engine();
    engine.trigger (10, 60, 100, 240000, false, false); // a step of track 11: ignored
    EXPECT_EQ (engine.voicePool().voicesInUse(), 0);
    engine.trigger (10, 60, 100, 240000, false, true); // pad 11
    EXPECT_EQ (engine.voicePool().voicesInUse(), 1);
    engine.trigger (16, 60, 100, 240000, false, true); // there are only 16 pads
    EXPECT_EQ (engine.voicePool().voicesInUse(), 1);
    rig.block();
    EXPECT_GT (rig.buffer.getMagnitude (0, 0, 256), 0.0f);
}

TEST (Playback, AudioTracksRestartTheirClipInsteadOfAVoice)
{
    Rig rig;
    rig.processor.edit ([] (Sequence& s) { s.regions[1] = std::make_shared<quarn::AudioRegion>(); });
    rig.processor.audition (1, 60, 127);
    rig.block();
    auto& engine = rig.engine();
    EXPECT_EQ (engine.voicePool().voicesInUse(), 0);
    EXPECT_EQ (engine.clipPosition[1], 0.0);
    EXPECT_EQ (engine.clipGain[1], 1.0f);
    EXPECT_EQ (rig.processor.display().clipDisplayTrack.load(), 1);

    rig.processor.requestClipStop();
    rig.block();
    // A position of -1 marks a stopped clip. The block also clears the request flag, so one
    // request is carried out once.
    EXPECT_EQ (engine.clipPosition[1], -1.0);
    EXPECT_EQ (rig.processor.display().clipDisplayTrack.load(), -1);
    EXPECT_FALSE (rig.processor.transport().clipStopRequest.load());
}

TEST (Playback, LoweringTracksSilencesTheirVoices)
{
    Rig rig;
    rig.processor.audition (4, 60, 100);
    rig.block();
    EXPECT_GT (rig.buffer.getMagnitude (0, 0, 256), 0.0f);
    rig.processor.edit ([] (Sequence& s) { s.tracks = 4; });
    // Tracks now run from 0 to 3, so the voice on track 4 must leave the pool, not merely go
    // quiet.
    rig.block();
    EXPECT_EQ (rig.buffer.getMagnitude (0, 0, 256), 0.0f);
    EXPECT_EQ (rig.engine().voicePool().highWaterMark(), 0);
}

TEST (Playback, PreviewCrossfadesBetweenSounds)
{
    // 240 frames are 5 ms, the length of a fade, so each fade fills exactly one block.
    Rig rig (240);
    rig.set ("master", 0.0f);
    rig.processor.previewSound (FixtureSounds::count); // not in the catalogue
    for (int k = 0; k < 4; ++k)
        rig.block(); // the master gain settles
    EXPECT_EQ (rig.buffer.getMagnitude (0, 0, 240), 0.0f);

    rig.processor.previewSound (FixtureSounds::dc);
    rig.block(); // fades in over 5 ms from nothing
    for (int f : { 0, 119, 239 })
    {
        EXPECT_NEAR (rig.buffer.getSample (0, f), 0.5f * (f + 1) / 240.0f, 1e-5f) << f;
        EXPECT_EQ (rig.buffer.getSample (1, f), rig.buffer.getSample (0, f));
    }
    rig.block();
    EXPECT_NEAR (rig.buffer.getSample (0, 100), 0.5f, 1e-6f);

    rig.processor.previewSound (FixtureSounds::half);
    rig.block();
    for (int f : { 0, 119, 239 })
    {
        const float x = (f + 1) / 240.0f;
        // The leading 0.5 is the preview level. At f = 119, x is 0.5 and the result 0.5 * (0.5 +
        // 0.25) = 0.375.
        EXPECT_NEAR (rig.buffer.getSample (0, f), 0.5f * (1.0f * (1.0f - x) + 0.5f * x), 1e-5f) << f;
    }
    rig.block();
    EXPECT_NEAR (rig.buffer.getSample (0, 10), 0.25f, 1e-6f);
}

TEST (Playback, APreviewPlayerStopsAtTheEndOfItsSample)
{
    const float samples[] = { 0.0f, 1.0f, 2.0f, 3.0f, 4.0f };
    quarn::PreviewPlayer player { samples, 5, 0.0 };
    std::vector<float> out;
    for (int f = 0; f < 10; ++f)
        out.push_back (player.next (0.5));
    // Half steps read between neighbouring samples. The last sample, 4.0, serves only as the upper
    // neighbour for 3.5; on reaching position 4 the player stops and returns 0.
    EXPECT_EQ (out, (std::vector<float> { 0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 0.0f, 0.0f }));
    EXPECT_FALSE (player.isPlaying());
}
} // namespace

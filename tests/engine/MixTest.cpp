/*
 * Renders hits through a whole processor and checks the mixed output, from mute, pan and master
 * gain to sends, drive and echo tails. Typically a test sets parameters on a Rig, auditions track
 * 0 and reads the buffer; the fixture sample there is a constant 1.0, so an output sample shows
 * the gain directly. Parameter ids count tracks from one, indices from zero. A setting changed
 * after the Rig has prepared may still be ramping, so tests let blocks pass, prepare again or
 * measure the ramp itself.
 */
#include "PlaybackFixture.h"
#include "core/ParameterBinding.h"
#include "engine/ParameterCache.h"
#include "engine/TrackMix.h"
#include "engine/effects/Drive.h"
#include "engine/mix/SoftClipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
using quarntest::Rig;

// Reads a parameter's starting value from a throwaway Rig. The Rig switches the six effect units
// off as it is built, so driveOn and its like give 0 here whatever their default. The id must
// exist, since getRawParameterValue returns null for an unknown one.
float rigDefault (const char* id)
{
    Rig rig;
    return rig.processor.getState().getRawParameterValue (id)->load();
}

TEST (Mix, MuteAndSoloDecideWhichTracksAreHeard)
{
    Rig rig;
    quarn::ParameterCache cache;
    bindParameterCache (cache, rig.processor.getState());
    std::array<bool, quarn::maxTracks> audible {};
    constexpr auto pads = quarn::PadReach::sixteenPads;

    rig.set ("mute2", 1.0f);
    audible = quarn::audibleTracks (cache, 6, pads);
    EXPECT_TRUE (audible[0]);
    EXPECT_FALSE (audible[1]);
    EXPECT_TRUE (audible[10]);  // a pad beyond the pattern
    EXPECT_FALSE (audible[16]); // neither a track nor a pad

    rig.set ("solo3", 1.0f);
    rig.set ("mute12", 1.0f);
    audible = quarn::audibleTracks (cache, 6, pads);
    EXPECT_FALSE (audible[0]);
    EXPECT_TRUE (audible[2]);
    EXPECT_FALSE (audible[10]); // pads fall silent under a solo

    // Clearing the solo brings the pads back, but mute12 is still set, so index 11 stays silent.
    rig.set ("solo3", 0.0f);
    audible = quarn::audibleTracks (cache, 6, pads);
    EXPECT_TRUE (audible[10]);
    EXPECT_FALSE (audible[11]);
    audible = quarn::audibleTracks (cache, 20, pads);
    EXPECT_TRUE (audible[19]);
}

// The steady level of one long hit on track 0, left and right.
std::pair<float, float> levelsOfAHit (float pan, bool mute)
{
    Rig rig;
    rig.set ("master", -20.0f);
    rig.set ("decay1", 100.0f);
    rig.set ("volume1", 0.0f);
    rig.set ("pan1", pan);
    rig.set ("mute1", mute ? 1.0f : 0.0f);
    // Three blocks are 768 frames, or 16 ms at 48 kHz: longer than the 12 ms master ramp, so
    // sample 0 of the next block already has the final gain.
    for (int k = 0; k < 3; ++k)
        rig.block(); // the master gain settles
    rig.processor.audition (0, 60, 127);
    rig.block();
    return { rig.buffer.getSample (0, 0), rig.buffer.getSample (1, 0) };
}

TEST (Mix, PanUsesTheSquareRootLaw)
{
    const auto centre = levelsOfAHit (0.0f, false);
    EXPECT_NEAR (centre.first, 0.1f, 0.001f); // unity voice at -20 dB
    EXPECT_EQ (centre.first, centre.second);
    const auto left = levelsOfAHit (-100.0f, false);
    EXPECT_NEAR (left.first, centre.first * std::sqrt (2.0f), 1e-6f);
    EXPECT_EQ (left.second, 0.0f);
    const auto muted = levelsOfAHit (0.0f, true);
    EXPECT_EQ (muted.first, 0.0f);
}

TEST (Mix, MasterGainRampsOver12ms)
{
    // 576 frames at 48 kHz are 12 ms, so the first block spans the whole ramp from the prepared -3
    // dB (0.708) up to unity.
    Rig rig (576);
    rig.set ("master", 0.0f);
    rig.set ("decay1", 100.0f);
    rig.set ("volume1", 0.0f);
    rig.processor.audition (0, 60, 127);
    rig.block();
    const float* l = rig.buffer.getReadPointer (0);
    const double from = std::pow (10.0, -3.0 / 20.0);
    EXPECT_NEAR (l[0], from + (1.0 - from) / 576.0, 0.001);
    EXPECT_GT (l[300], l[100]);
    rig.block();
    EXPECT_NEAR (rig.buffer.getSample (0, 0), 0.8f, 0.2f); // settled near unity, soft clipped
}

TEST (Mix, PeaksDecayBetweenBlocks)
{
    Rig rig;
    rig.processor.audition (0, 60, 127);
    rig.block();
    const float peak = rig.processor.display().peakLeft.load();
    EXPECT_GT (peak, 0.1f);
    rig.processor.edit ([] (quarn::Sequence& s) { s.tracks = 0; }); // silence the voice
    rig.block();
    // With no new sound the peak falls with a time constant of 190 ms over the block's 256 frames:
    // exp (-0.028), about 0.972 of its old value.
    EXPECT_NEAR (rig.processor.display().peakLeft.load(), peak * std::exp (-256.0 / (48000.0 * 0.19)), 1e-6);
}
// Renders frames of one long hit on track 0 in a rig set up by `setup`.
std::vector<float> hitOnTrack0 (bool effects, const std::function<void (Rig&)>& setup, int frames = 4096)
{
    Rig rig (256, 48000.0, effects);
    rig.set ("decay1", 100.0f);
    setup (rig);
    rig.processor.prepareToPlay (48000.0, 256); // every ramp at its target
    rig.processor.audition (0, 60, 127);
    std::vector<float> out;
    // Each block appends 256 left samples and then 256 right ones, and the frames argument counts
    // both: 4096 gives eight blocks of 512 values, or 2048 frames a side.
    while ((int) out.size() < frames)
    {
        rig.block();
        for (int c = 0; c < 2; ++c)
            out.insert (out.end(), rig.buffer.getReadPointer (c), rig.buffer.getReadPointer (c) + 256);
    }
    return out;
}

// Sets the six send levels of track 1 to 0, leaving its dry path. A test that wants one send must
// raise it after this call, or it is zeroed again.
void noSends (Rig& rig)
{
    for (const char* word : { "toDrive", "toRoom", "toEcho", "toCrush", "toDelay", "toReverb" })
        rig.set (juce::String (word) + "1", 0.0f);
}

TEST (Mix, WithoutSendsTheOutputIsTheClippedDrySum)
{
    const auto loud = [] (Rig& rig) {
        noSends (rig);
        rig.set ("volume1", 6.0f);
        rig.set ("master", 0.0f);
    };
    // 6 dB is a gain of about 1.995, beyond full scale, so the clipper is at work in both renders,
    // and they must still match exactly.
    const auto wet = hitOnTrack0 (true, loud);
    EXPECT_EQ (wet, hitOnTrack0 (false, loud));
    EXPECT_FLOAT_EQ (wet[0], quarn::softClip (std::pow (10.0f, 6.0f / 20.0f)));
}

TEST (Mix, DriveMixZeroLeavesTheSignalAlone)
{
    const auto dry = hitOnTrack0 (false, noSends);
    const auto drivenAtZero = hitOnTrack0 (true, [] (Rig& rig) {
        noSends (rig);
        rig.set ("toDrive1", 100.0f);
        rig.set ("driveMix", 0.0f);
    });
    EXPECT_EQ (drivenAtZero, dry);
}

TEST (Mix, FullDriveReplacesTheTrackWithItsSaturatedVersion)
{
    const auto setup = [] (Rig& rig) {
        noSends (rig);
        // Saturation is not linear, so the dry render can stand in for the drive's input only if
        // the master adds no gain: hence 0 dB.
        rig.set ("master", 0.0f);
        rig.set ("volume1", -20.0f);
    };
    const auto dry = hitOnTrack0 (false, setup);
    const auto driven = hitOnTrack0 (true, [&] (Rig& rig) {
        setup (rig);
        rig.set ("toDrive1", 100.0f);
        rig.set ("driveMix", 100.0f);
    });

    quarn::Drive drive;
    drive.prepare (48000.0);
    drive.setControls (rigDefault ("drive"), rigDefault ("tone"));
    // One reference drive runs through the frames in order across block borders. The right sample
    // of a frame lies 256 values after the left one.
    for (size_t block = 0; block < dry.size() / 512; ++block)
        for (size_t f = 0; f < 256; ++f)
        {
            const float l = dry[block * 512 + f], r = dry[block * 512 + 256 + f];
            const auto out = drive.process ({ l, r }, {});
            ASSERT_NEAR (driven[block * 512 + f], out.send.left, 1e-6f) << block << " " << f;
            ASSERT_NEAR (driven[block * 512 + 256 + f], out.send.right, 1e-6f);
        }
}

TEST (Mix, AMutedTrackFeedsNoSendWhileTailsRingOn)
{
    // Both renders are the same up to the second hit, so any difference would be that hit getting
    // past the mute into the echo.
    const auto render = [] (bool secondHit) {
        Rig rig (256, 48000.0, true);
        rig.set ("toEcho1", 100.0f);
        rig.set ("decay1", 5.0f);
        rig.processor.prepareToPlay (48000.0, 256);
        rig.processor.audition (0, 60, 127);
        rig.block();
        rig.set ("mute1", 1.0f);
        // Ten blocks are 2560 frames, about 53 ms. The second hit must meet a closed gate, or it
        // would reach the send.
        for (int k = 0; k < 10; ++k)
            rig.block(); // the gate closes
        if (secondHit)
            rig.processor.audition (0, 60, 127);
        std::vector<float> out;
        for (int k = 0; k < 200; ++k)
        {
            rig.block();
            out.insert (out.end(), rig.buffer.getReadPointer (0), rig.buffer.getReadPointer (0) + 256);
        }
        return out;
    };
    const auto withHit = render (true);
    EXPECT_EQ (withHit, render (false));
    EXPECT_GT (*std::max_element (withHit.begin(), withHit.end()), 0.001f); // the echo still rings
}

TEST (Mix, RenderedAudioStaysFiniteAndFreeOfDenormals)
{
    for (double rate : { 22050.0, 44100.0, 96000.0, 192000.0 })
        for (int blockSize : { 1, 37, 256, 4096 })
        {
            Rig rig (blockSize, rate, true);
            for (int t = 1; t <= 3; ++t)
                for (const char* word : { "toEcho", "toCrush", "toDelay", "toReverb" })
                    rig.set (juce::String (word) + juce::String (t), 60.0f);
            rig.set ("punch", 80.0f);
            rig.processor.edit ([] (quarn::Sequence& s) {
                s.tracks = 3;
                for (int p : { 0, 3, 6, 10 })
                    s.pageForWrite (0)[(size_t) (p % 3)][(size_t) p].on = true;
            });
            rig.processor.play();
            bool clean = true;
            for (int done = 0; done < (int) rate / 2 && clean; done += blockSize)
            {
                rig.block();
                for (int c = 0; c < 2; ++c)
                    for (int f = 0; f < blockSize; ++f)
                    {
                        const float x = rig.buffer.getSample (c, f);
                        // Exact zero passes, but a smaller magnitude than 1e-30 fails. Float
                        // denormals start below about 1.2e-38, so a tail decaying towards them is
                        // caught on its way.
                        clean = clean && std::isfinite (x) && (x == 0.0f || std::abs (x) >= 1.0e-30f);
                    }
            }
            EXPECT_TRUE (clean) << rate << " Hz, " << blockSize << " frames";
        }
}
} // namespace

namespace
{
// A stereo source (a clip) narrows towards the panned side.
TEST (TrackMix, StereoSourcesPanAndNarrow)
{
    struct Case
    {
        float pan, left, right;
    };
    // The source has 1 on the left and 0 on the right. The values fit a blend towards the mean 0.5
    // by the pan amount, followed by the square root law: at -50 the sides become 0.75 and 0.25,
    // times sqrt (1.5) and sqrt (0.5), giving 0.9186 and 0.1768.
    const Case cases[] = { { 0.0f, 1.0f, 0.0f }, { 100.0f, 0.0f, 0.70710678f }, { -50.0f, 0.91855865f, 0.1767767f } };
    for (const auto& c : cases)
    {
        Rig rig;
        rig.set ("pan1", c.pan);
        rig.set ("toDrive1", 50.0f);
        rig.set ("toRoom1", 20.0f);
        quarn::ParameterCache cache;
        bindParameterCache (cache, rig.processor.getState());

        quarn::TrackMix mix;
        mix.prepare (48000.0);
        mix.beginChunk (cache, 6);
        quarn::Buses buses;
        buses.clear (4);
        const float none[4] {}, ones[4] { 1.0f, 1.0f, 1.0f, 1.0f };
        mix.mixTrack (cache, 0, none, ones, none, 4, 0, buses);
        EXPECT_NEAR (buses.dry.left[3], c.left, 1e-6f) << c.pan;
        EXPECT_NEAR (buses.dry.right[3], c.right, 1e-6f) << c.pan;
        EXPECT_NEAR (buses.sends[quarn::Buses::drive].left[3], 0.5f * c.left, 1e-6f);
        EXPECT_NEAR (buses.sends[quarn::Buses::room].right[3], 0.2f * c.right, 1e-6f);
        // The shared bus takes the product of both sends: 0.5 * 0.2 = 0.1.
        EXPECT_NEAR (buses.driveRoom.left[3], 0.1f * c.left, 1e-6f);
        EXPECT_EQ (buses.sends[quarn::Buses::echo].left[3], 0.0f);
    }
}
} // namespace

namespace
{
TEST (Mix, OnceEveryTailHasDiedTheOutputIsExactlySilent)
{
    Rig rig (256, 48000.0, true);
    rig.processor.audition (0, 60, 127);
    float lastSound = 0.0f;
    int silentBlocks = 0;
    // Ten seconds are 1875 blocks. The silentBlocks count restarts at any sound, so it ends as the
    // length of the final unbroken silence, which must exceed 375 blocks, or two seconds.
    for (int k = 0; k < 48000 * 10 / 256; ++k)
    {
        rig.block();
        const float level = rig.buffer.getMagnitude (0, 0, 256) + rig.buffer.getMagnitude (1, 0, 256);
        silentBlocks = level == 0.0f ? silentBlocks + 1 : 0;
        lastSound = level > 0.0f ? (float) k : lastSound;
    }
    EXPECT_GT (silentBlocks, 48000 * 2 / 256); // the room and drive have stopped for seconds
    EXPECT_GT (lastSound, 10.0f);              // and did ring on after the hit
}
} // namespace

// The delay lines take the time of the first block after prepare directly; a
// setting changed between prepare and that block (a state restored after the
// host prepared, a host tempo other than the internal one) must not glide.
TEST (Mix, TheFirstBlockAfterPrepareSetsTheDelayTimeDirectly)
{
    Rig rig (256, 48000.0);
    rig.set ("delayOn", 1.0f);
    rig.set ("delayMix", 100.0f);
    rig.set ("delayFeedback", 0.0f);
    rig.set ("toDelay1", 100.0f);
    rig.set ("delayMs", 5.0f); // prepared at the default 285 ms
    rig.processor.audition (0, 60, 127);
    const auto out = rig.renderLeft (4096);
    // Without feedback the first two jumps are the hit and its one echo. At 285 ms the echo would
    // come 13,680 frames later, outside the 4096 rendered.
    const auto jumps = quarntest::onsets (out);
    ASSERT_GE (jumps.size(), 2u);
    EXPECT_EQ (jumps[1] - jumps[0], 240); // 5 ms at 48 kHz, not a glide down from 285 ms
}

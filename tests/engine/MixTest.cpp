#include "core/ParameterCache.h"
#include "engine/Mix.h"
#include "PlaybackFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarntest::Rig;

TEST (Mix, SoftClipperKeepsLowLevelsAndBendsLoudOnes)
{
    EXPECT_EQ (quarn::softClip (0.5f), 0.5f);
    EXPECT_EQ (quarn::softClip (-0.8f), -0.8f);
    EXPECT_NEAR (quarn::softClip (1.5f), 0.8f + 0.199f * std::tanh (3.518f), 1e-5f);
    EXPECT_NEAR (quarn::softClip (-1.5f), -0.9986f, 1e-4f);
    EXPECT_LE (quarn::softClip (100.0f), 0.999f);
}

TEST (Mix, MuteAndSoloDecideWhichTracksAreHeard)
{
    Rig rig;
    quarn::ParameterCache cache;
    cache.bind (rig.processor.getState());
    std::array<bool, quarn::maxTracks> audible {};

    rig.set ("mute2", 1.0f);
    quarn::audibleTracks (cache, 6, audible);
    EXPECT_TRUE (audible[0]);
    EXPECT_FALSE (audible[1]);
    EXPECT_TRUE (audible[10]);  // a pad beyond the pattern
    EXPECT_FALSE (audible[16]); // neither a track nor a pad

    rig.set ("solo3", 1.0f);
    rig.set ("mute12", 1.0f);
    quarn::audibleTracks (cache, 6, audible);
    EXPECT_FALSE (audible[0]);
    EXPECT_TRUE (audible[2]);
    EXPECT_FALSE (audible[10]); // pads fall silent under a solo

    rig.set ("solo3", 0.0f);
    quarn::audibleTracks (cache, 6, audible);
    EXPECT_TRUE (audible[10]);
    EXPECT_FALSE (audible[11]);
    quarn::audibleTracks (cache, 20, audible);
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
    const float peak = rig.processor.peakLeft.load();
    EXPECT_GT (peak, 0.1f);
    rig.processor.edit ([] (quarn::Sequence& s) { s.tracks = 0; }); // silence the voice
    rig.block();
    EXPECT_NEAR (rig.processor.peakLeft.load(), peak * std::exp (-256.0 / (48000.0 * 0.19)), 1e-6);
}
} // namespace

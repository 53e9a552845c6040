/*
 * Checks how a region is reset, clamped and read. Most of the reading tests use a ramp whose
 * values equal the sample index divided by 1000, so an expected level also tells which sample was
 * read. Positions passed to sampleAt count from the start of the region's window, not from the
 * start of the clip.
 */
#include "ClipFiles.h"
#include "clips/AudioRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// 1000 samples: left = index / 1000, right = -left.
std::shared_ptr<const ClipMedia> rampClip (int channels = 2)
{
    // Channel 1 is the negative of channel 0, so swapped or merged sides would show. With one
    // channel only the rising ramp exists.
    return makeClip (
        makeAudio (channels, 1000, [] (int c, int i) { return (c == 0 ? 1.0f : -1.0f) * (float) i / 1000.0f; }),
        48000.0);
}

AudioRegion regionOver (std::shared_ptr<const ClipMedia> media)
{
    AudioRegion r;
    setMedia (r, std::move (media));
    return r;
}

TEST (AudioRegion, SetMediaResetsToANewRegionOverTheWholeClip)
{
    // The fields start away from their expected values, so one that setMedia left alone would fail
    // the test.
    AudioRegion r;
    r.first = 5;
    r.at = 9;
    r.gain = 3.0f;
    r.reverse = r.loop = true;
    r.fadeIn = r.fadeOut = 7;
    const auto clip = rampClip();
    setMedia (r, clip);
    EXPECT_EQ (r.media, clip);
    EXPECT_EQ (r.first, 0);
    EXPECT_EQ (r.end, 1000);
    EXPECT_EQ (r.at, 0);
    EXPECT_EQ (r.fadeIn, 0);
    EXPECT_EQ (r.fadeOut, 0);
    EXPECT_EQ (r.gain, 1.0f);
    EXPECT_FALSE (r.reverse || r.loop);

    // Null media is accepted and leaves an empty window.
    setMedia (r, nullptr);
    EXPECT_EQ (r.media, nullptr);
    EXPECT_EQ (r.end, 0);
}

TEST (ClampRegion, BringsEveryFieldIntoRange)
{
    struct Case
    {
        int first, end, at, fadeIn, fadeOut;
        float gain;
        int wantFirst, wantEnd, wantAt, wantFadeIn, wantFadeOut;
        float wantGain;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The window keeps at least one sample: first 5000 becomes 999 to leave room for end 1000, and
    // an end equal to first moves to 101. Fades are cut to the window's length, so 500 becomes 300
    // over 100..400. The start position stops at 1023 and gain stays within 0 to 64, but NaN and
    // infinity both become 1 rather than a limit.
    const Case cases[] = {
        { -5, 2000, -1, -3, 5000, 1.0f, 0, 1000, 0, 0, 1000, 1.0f },
        { 5000, 0, 1024, 10, 10, 100.0f, 999, 1000, 1023, 1, 1, 64.0f },
        { 100, 100, 3, 50, 0, -3.0f, 100, 101, 3, 1, 0, 0.0f },
        { 100, 400, 3, 500, 200, nan, 100, 400, 3, 300, 200, 1.0f },
        { 0, 1, 0, 0, 0, inf, 0, 1, 0, 0, 0, 1.0f },
    };
    const auto clip = rampClip();
    for (const auto& c : cases)
    {
        // A new region for each row, so nothing carries over from the one before.
        AudioRegion r = regionOver (clip);
        r.first = c.first;
        r.end = c.end;
        r.at = c.at;
        r.fadeIn = c.fadeIn;
        r.fadeOut = c.fadeOut;
        r.gain = c.gain;
        clampRegion (r);
        EXPECT_EQ (r.first, c.wantFirst) << c.first;
        EXPECT_EQ (r.end, c.wantEnd) << c.end;
        EXPECT_EQ (r.at, c.wantAt) << c.at;
        EXPECT_EQ (r.fadeIn, c.wantFadeIn) << c.fadeIn;
        EXPECT_EQ (r.fadeOut, c.wantFadeOut) << c.fadeOut;
        EXPECT_EQ (r.gain, c.wantGain) << c.gain;
    }
}

// Without media there is no length to clamp against. The position and gain keep values that a
// region with media would have had reduced to 1023 and 64.
TEST (ClampRegion, WithoutMediaEmptiesOnlyTheWindow)
{
    AudioRegion r;
    r.first = 10;
    r.end = 20;
    r.at = 5000;
    r.gain = 100.0f;
    clampRegion (r);
    EXPECT_EQ (r.first, 0);
    EXPECT_EQ (r.end, 0);
    EXPECT_EQ (r.at, 5000);
    EXPECT_EQ (r.gain, 100.0f);
}

TEST (SampleAt, ReadsTheWindowWithInterpolation)
{
    auto r = regionOver (rampClip());
    // Position 0 is now sample 100, and 10.25 falls a quarter of the way from sample 110 to 111,
    // giving 0.11025.
    r.first = 100;
    r.end = 200;
    float left = 0, right = 0;
    ASSERT_TRUE (r.sampleAt (0.0, left, right));
    EXPECT_FLOAT_EQ (left, 0.100f);
    EXPECT_FLOAT_EQ (right, -0.100f);
    ASSERT_TRUE (r.sampleAt (10.25, left, right));
    EXPECT_NEAR (left, 0.11025f, 1e-6f);
    ASSERT_TRUE (r.sampleAt (99.5, left, right));
    EXPECT_NEAR (left, 0.199f, 1e-6f); // the last sample is not interpolated past the window
    // The window holds 100 samples, so position 100 is the first one outside. NaN has to be
    // refused as well, although it compares false with both bounds.
    EXPECT_FALSE (r.sampleAt (100.0, left, right));
    EXPECT_FALSE (r.sampleAt (-0.001, left, right));
    EXPECT_FALSE (r.sampleAt (std::numeric_limits<double>::quiet_NaN(), left, right));

    AudioRegion empty;
    EXPECT_FALSE (empty.sampleAt (0.0, left, right));
}

TEST (SampleAt, MonoFeedsBothSides)
{
    auto r = regionOver (rampClip (1));
    float left = 0, right = 0;
    ASSERT_TRUE (r.sampleAt (500.0, left, right));
    EXPECT_FLOAT_EQ (left, 0.5f);
    // Positive like the left side: the single channel is copied, not negated as in the stereo
    // ramp.
    EXPECT_FLOAT_EQ (right, 0.5f);
}

TEST (SampleAt, ReverseStartsAtTheLastSampleOfTheWindow)
{
    auto r = regionOver (rampClip());
    r.first = 100;
    r.end = 200;
    r.reverse = true;
    float left = 0, right = 0;
    // Position 0 reads sample 199 and position 99 reads sample 100, so both ends of the window are
    // still reached.
    ASSERT_TRUE (r.sampleAt (0.0, left, right));
    EXPECT_FLOAT_EQ (left, 0.199f);
    ASSERT_TRUE (r.sampleAt (99.0, left, right));
    EXPECT_FLOAT_EQ (left, 0.100f);
}

TEST (SampleAt, AppliesGainAndBothFades)
{
    // A constant 0.5 with gain 2 comes to 1.0, so each reading below is the fade factor itself.
    // Position 50 is halfway through the fade-in of 100.
    auto r = regionOver (makeClip (makeAudio (1, 1000, [] (int, int) { return 0.5f; }), 48000.0));
    r.gain = 2.0f;
    r.fadeIn = 100;
    r.fadeOut = 200;
    float left = 0, right = 0;
    ASSERT_TRUE (r.sampleAt (0.0, left, right));
    EXPECT_EQ (left, 0.0f);
    ASSERT_TRUE (r.sampleAt (50.0, left, right));
    EXPECT_FLOAT_EQ (left, 0.5f);
    ASSERT_TRUE (r.sampleAt (500.0, left, right));
    EXPECT_FLOAT_EQ (left, 1.0f);
    ASSERT_TRUE (r.sampleAt (899.0, left, right)); // y = 100 of 200
    EXPECT_FLOAT_EQ (left, 0.5f);
    // The fade-out counts back from the last sample, so it reaches exactly 0 at 999.
    ASSERT_TRUE (r.sampleAt (999.0, left, right));
    EXPECT_EQ (left, 0.0f);
}
} // namespace

/*
 * Sends impulses through the stereo delay and checks where and how strongly they return. The right
 * side runs at 0.83 of the left side's time, and each side repeats on its own. The first controls
 * after prepare set the time at once, while later ones ramp to it.
 */
#include "engine/effects/Delay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using quarn::Delay;
using quarn::Stereo;

std::vector<Stereo> impulseResponse (Delay& delay, int frames)
{
    std::vector<Stereo> out;
    for (int i = 0; i < frames; ++i)
        out.push_back (delay.process ({ i == 0 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f }));
    return out;
}

// The centre of gravity of one channel's response between two frames.
double centre (const std::vector<Stereo>& out, bool right, int from, int to)
{
    // A delay that is not a whole number of frames spreads the impulse over neighbours, and the
    // weighted mean recovers the position. Equal halves at 12,568 and 12,569 give 12,568.5, which
    // is 285 ms at 44.1 kHz. Without a positive sum the result is -1.
    double sum = 0.0, weighted = 0.0;
    for (int i = from; i < to; ++i)
    {
        const double v = right ? out[(size_t) i].right : out[(size_t) i].left;
        sum += v;
        weighted += v * i;
    }
    return sum > 0.0 ? weighted / sum : -1.0;
}

TEST (Delay, TapsAt285And236Point55Milliseconds)
{
    for (double rate : { 40000.0, 48000.0, 44100.0 })
    {
        Delay delay;
        delay.prepare (rate);
        delay.setControls (285.0f, 0.0f);
        const auto out = impulseResponse (delay, (int) rate);
        EXPECT_NEAR (centre (out, false, 0, (int) rate) / rate, 0.285, 1e-6) << rate;
        EXPECT_NEAR (centre (out, true, 0, (int) rate) / rate, 0.23655, 1e-6) << rate;
        double left = 0.0, right = 0.0;
        for (const auto& s : out)
        {
            left += s.left;
            right += s.right;
        }
        // The spread parts have to add up to the whole impulse, so interpolation does not change
        // the level.
        EXPECT_NEAR (left, 1.0, 1e-6);
        EXPECT_NEAR (right, 1.0, 1e-6);
    }
    // At 40 kHz both times are whole frames, so the impulse arrives undivided.
    Delay whole;
    whole.prepare (40000.0);
    whole.setControls (285.0f, 0.0f);
    const auto out = impulseResponse (whole, 12000);
    EXPECT_FLOAT_EQ (out[11400].left, 1.0f);
    EXPECT_FLOAT_EQ (out[9462].right, 1.0f);
}

TEST (Delay, EachSideFeedsBackIntoItself)
{
    Delay delay;
    delay.prepare (40000.0);
    delay.setControls (100.0f, 50.0f); // 4,000 frames, right 3,320
    std::vector<Stereo> out;
    for (int i = 0; i < 9000; ++i)
        out.push_back (delay.process ({ i == 0 ? 1.0f : 0.0f, 0.0f }));
    for (int i = 0; i < 9000; ++i)
    {
        // The first return has full level, as feedback only scales what is written back. The third
        // would come at frame 12,000, after the loop ends.
        const float left = i == 4000 ? 1.0f : i == 8000 ? 0.5f : 0.0f;
        ASSERT_FLOAT_EQ (out[(size_t) i].left, left) << i;
        ASSERT_EQ (out[(size_t) i].right, 0.0f) << i;
    }
}

TEST (Delay, LinesHoldTwoSeconds)
{
    Delay delay;
    delay.prepare (44100.0);
    EXPECT_EQ (delay.lineLength(), 2 * 44100 + 4);
    delay.setControls (1600.0f, 0.0f);
    EXPECT_DOUBLE_EQ (delay.delayFrames(), 1.6 * 44100.0);
}

TEST (Delay, RampsToNewTimesOver25Milliseconds)
{
    Delay delay;
    delay.prepare (48000.0);
    delay.setControls (285.0f, 36.0f);
    delay.setControls (185.0f, 36.0f);
    // 25 ms are 1,200 frames, so 600 frames reach the midpoint between 285 and 185 ms.
    delay.advance (600);
    EXPECT_NEAR (delay.delayFrames(), 0.235 * 48000.0, 1e-6);
    delay.advance (600);
    EXPECT_NEAR (delay.delayFrames(), 0.185 * 48000.0, 1e-9);
}
} // namespace

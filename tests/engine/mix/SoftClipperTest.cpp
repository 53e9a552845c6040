/*
 * Checks softClip, which passes levels up to 0.8 unchanged and bends higher ones along a tanh
 * towards 0.999.
 */
#include "engine/mix/SoftClipper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::softClip;

TEST (SoftClipper, PassesUpTo0Point8)
{
    for (float x : { 0.0f, 0.1f, -0.5f, 0.8f, -0.8f })
        EXPECT_EQ (softClip (x), x);
}

TEST (SoftClipper, OnePointFiveClipsToAbout0Point998)
{
    EXPECT_NEAR (softClip (1.5f), 0.8 + 0.199 * std::tanh (0.7 / 0.199), 1e-6);
    EXPECT_NEAR (softClip (1.5f), 0.998, 1e-3);
    EXPECT_FLOAT_EQ (softClip (-1.5f), -softClip (1.5f));
}

TEST (SoftClipper, StaysBelow0Point999AndRisesSteadily)
{
    float previous = 0.8f;
    for (float x = 0.81f; x < 40.0f; x *= 1.05f)
    {
        const float y = softClip (x);
        // Equal values are allowed because tanh rounds to 1 for large inputs, where the curve goes
        // flat in float.
        EXPECT_GE (y, previous);
        EXPECT_LE (y, 0.999f);
        previous = y;
    }
    EXPECT_LE (softClip (1.0e30f), 0.999f);
}
} // namespace

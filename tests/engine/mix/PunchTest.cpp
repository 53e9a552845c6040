/*
 * Checks the two envelope followers of Punch and the gain that process derives from them. Both
 * followers take the larger absolute value of the two channels and differ in speed: 0.35 ms
 * against 19 ms when rising. The gain follows the distance between them, so a steady level gives a
 * gain of 1.
 */
#include "engine/mix/Punch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::Punch;

TEST (Punch, TimeConstantsAreInMilliseconds)
{
    EXPECT_NEAR (Punch::alpha (14.0, 48000.0), 1.0 - std::exp (-1000.0 / (48000.0 * 14.0)), 1e-15);
    EXPECT_NEAR (Punch::alpha (0.35, 44100.0), 1.0 - std::exp (-1000.0 / (44100.0 * 0.35)), 1e-15);
}

TEST (Punch, FollowersTrackTheLouderChannel)
{
    Punch punch;
    punch.prepare (48000.0);
    punch.process (0.2f, -0.5f, 0.5f);
    EXPECT_NEAR (punch.fastEnvelope(), 0.5 * Punch::alpha (0.35, 48000.0), 1e-6);
    EXPECT_NEAR (punch.slowEnvelope(), 0.5 * Punch::alpha (19.0, 48000.0), 1e-6);
}

TEST (Punch, LiftsOrSoftensAttacksAndLeavesSteadyLevels)
{
    for (float k : { 1.0f, 0.5f, -0.5f, -1.0f })
    {
        Punch punch;
        punch.prepare (48000.0);
        float attack = 1.0f;
        for (int i = 0; i < 48; ++i) // the first millisecond of a step to 0.5
            attack = punch.process (0.5f, 0.5f, k);
        const float scale = k > 0.0f ? 1.35f : 0.9f;
        // After 1 ms the followers are near 0.471 and 0.026, which makes transient about 0.94: the
        // gain is then 2.27 for k = 1 and 0.15 for k = -1. The 0.003 keeps the quotient finite at
        // silence.
        const float transient = std::max (punch.fastEnvelope() - punch.slowEnvelope(), 0.0f)
                              / (punch.fastEnvelope() + 0.003f);
        EXPECT_FLOAT_EQ (attack, 1.0f + transient * k * scale);
        EXPECT_GT (std::abs (attack - 1.0f), 0.1f * std::abs (k)) << k;

        float steady = 0.0f;
        for (int i = 0; i < 48000; ++i)
            steady = punch.process (0.5f, -0.5f, k);
        EXPECT_NEAR (steady, 1.0f, 1e-4) << k;
    }
}

TEST (Punch, SkippedFramesDecayLikeSilentOnes)
{
    Punch skipped, silent;
    // Both objects get the same 300 frames, so any later difference comes from decay alone.
    for (Punch* p : { &skipped, &silent })
    {
        p->prepare (44100.0);
        for (int i = 0; i < 300; ++i)
            p->process (0.9f, 0.1f, 1.0f);
    }
    skipped.decay (1000);
    for (int i = 0; i < 1000; ++i)
        silent.process (0.0f, 0.0f, 1.0f);
    EXPECT_NEAR (skipped.fastEnvelope(), silent.fastEnvelope(), 1e-6 + 1e-4 * silent.fastEnvelope());
    EXPECT_NEAR (skipped.slowEnvelope(), silent.slowEnvelope(), 1e-4 * silent.slowEnvelope());
    skipped.reset();
    EXPECT_EQ (skipped.fastEnvelope(), 0.0f);
    EXPECT_EQ (skipped.slowEnvelope(), 0.0f);
}
} // namespace

/*
 * Checks LinearRamp by stepping it over lengths short enough to work out by hand, then checks how
 * rampFrames turns seconds into frames.
 */
#include "engine/effects/LinearRamp.h"

#include <gtest/gtest.h>

namespace
{
using quarn::LinearRamp;

TEST (LinearRamp, ReachesTheTargetAfterItsLength)
{
    LinearRamp<float> ramp;
    ramp.setLength (4);
    ramp.jumpTo (0.0f);
    ramp.setTarget (1.0f);
    const float expected[] = { 0.25f, 0.5f, 0.75f, 1.0f, 1.0f };
    for (float e : expected)
        EXPECT_FLOAT_EQ (ramp.next(), e);
    EXPECT_FALSE (ramp.isMoving());
}

TEST (LinearRamp, ANewTargetRestartsFromTheCurrentValue)
{
    LinearRamp<double> ramp;
    ramp.setLength (4);
    ramp.jumpTo (0.0);
    ramp.setTarget (1.0);
    ramp.next();
    ramp.next();
    ramp.setTarget (-1.0); // from 0.5 to -1 in four frames
    // The step is (-1 - 0.5) / 4 = -0.375, so the first frame gives 0.125 and two more give
    // -0.625; a restart at 0.125 would give -0.4375 instead.
    EXPECT_DOUBLE_EQ (ramp.next(), 0.125);
    ramp.setTarget (-1.0); // the same target does not restart
    ramp.skip (2);
    EXPECT_DOUBLE_EQ (ramp.current(), -0.625);
    // Skipping past the end must stop at the target.
    ramp.skip (100);
    EXPECT_DOUBLE_EQ (ramp.current(), -1.0);
    EXPECT_FALSE (ramp.isMoving());
}

TEST (LinearRamp, LengthsFollowTheSampleRate)
{
    EXPECT_EQ (quarn::rampFrames (quarn::rampSeconds::track, 48000.0), 288);
    EXPECT_EQ (quarn::rampFrames (quarn::rampSeconds::global, 44100.0), 529);
    EXPECT_EQ (quarn::rampFrames (quarn::rampSeconds::lineDelay, 192000.0), 4800);
    // Even a zero duration gives one frame.
    EXPECT_EQ (quarn::rampFrames (0.0, 48000.0), 1);
}
} // namespace

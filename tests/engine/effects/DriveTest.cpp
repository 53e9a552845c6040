/*
 * Checks the drive unit's saturation, its tone filter and the fast tanh functions, mostly against
 * the standard library. The unit takes a send signal and a room signal in one call, saturates both
 * with the same gain and filters each with its own memory. Controls come after prepare, because
 * the filter coefficient depends on the sample rate. The blend test then mixes the unit's output
 * with the dry signal.
 */
#include "engine/effects/Drive.h"
#include "engine/effects/Tanh.h"
#include "engine/mix/Blend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::Drive;
using quarn::Stereo;

TEST (Drive, GainFollowsTheDriveControl)
{
    Drive drive;
    drive.prepare (48000.0);
    drive.setControls (0.0f, 62.0f);
    EXPECT_FLOAT_EQ (drive.gain(), 1.0f);
    EXPECT_FLOAT_EQ (Drive::saturate (0.7f, 1.0f), std::tanh (0.7f));
    drive.setControls (100.0f, 62.0f);
    EXPECT_FLOAT_EQ (drive.gain(), 10.5f);
    // Saturation is tanh(gain * x) / sqrt(gain). Here 0.2 * 10.5 = 2.1, and tanh(2.1) / 3.24 is
    // about 0.3. At gain 1 it is plain tanh.
    EXPECT_FLOAT_EQ (Drive::saturate (0.2f, 10.5f), std::tanh (2.1f) / std::sqrt (10.5f));
    EXPECT_EQ (Drive::saturate (0.0f, 10.5f), 0.0f);

    // The unit's first filtered frame at full tone is the saturation times 1 - c.
    drive.setControls (100.0f, 100.0f);
    // This must be the first frame processed, since the expected values assume that the filter
    // memory is still zero.
    const auto out = drive.process ({ 0.2f, -0.05f }, { 0.0f, 1.0f });
    const float k = 1.0f - drive.coefficient();
    EXPECT_NEAR (out.send.left, Drive::saturate (0.2f, 10.5f) * k, 1e-6);
    EXPECT_NEAR (out.send.right, Drive::saturate (-0.05f, 10.5f) * k, 1e-6);
    EXPECT_EQ (out.intoRoom.left, 0.0f);
    EXPECT_NEAR (out.intoRoom.right, Drive::saturate (1.0f, 10.5f) * k, 1e-6);
}

struct ToneCase
{
    float tone;
    double sampleRate;
    double cutoffHz;
};

class DriveTone : public ::testing::TestWithParam<ToneCase>
{
};

TEST_P (DriveTone, CoefficientIsAOnePoleAtTheCutoff)
{
    const auto [tone, sampleRate, cutoff] = GetParam();
    // The listed cutoffs fit 320 + 17700 * (tone / 100)^2: tone 50 gives 320 + 4425 = 4745 Hz.
    EXPECT_NEAR (Drive::toneCutoffHz (tone), cutoff, 1e-9);
    Drive drive;
    drive.prepare (sampleRate);
    // Drive 0 means gain 1, which leaves plain tanh in front of the filter.
    drive.setControls (0.0f, tone);
    // For 320 Hz at 48 kHz this is exp(-0.0419), about 0.959, so the first output is about 4
    // percent of the saturated input.
    const double c = std::exp (-2.0 * M_PI * cutoff / sampleRate);
    EXPECT_NEAR (drive.coefficient(), c, 1e-6);

    // The filter's first output frame on a constant input is that input times 1 - c.
    const float x = 0.5f;
    const Stereo y = drive.process ({ x, -x }, {}).send;
    EXPECT_NEAR (y.left, std::tanh (x) * (1.0 - c), 1e-6);
    EXPECT_NEAR (y.right, -std::tanh (x) * (1.0 - c), 1e-6);
}

INSTANTIATE_TEST_SUITE_P (Cutoffs, DriveTone,
                          ::testing::Values (ToneCase { 0.0f, 48000.0, 320.0 }, ToneCase { 100.0f, 48000.0, 18020.0 },
                                             ToneCase { 50.0f, 44100.0, 4745.0 },
                                             ToneCase { 100.0f, 192000.0, 18020.0 },
                                             ToneCase { 0.0f, 22050.0, 320.0 }));

TEST (Drive, SendAndRoomPathsKeepTheirOwnStates)
{
    Drive a, b;
    a.prepare (48000.0);
    b.prepare (48000.0);
    a.setControls (40.0f, 30.0f);
    b.setControls (40.0f, 30.0f);
    for (int i = 0; i < 64; ++i)
    {
        const float x = std::sin (0.1f * (float) i);
        const Stereo alone = a.process ({ x, x }, {}).send;
        // The units differ only in the room input, and the comparison is exact, so the slightest
        // leak from the room path into the send path fails.
        const Stereo shared = b.process ({ x, x }, { 0.9f, -0.9f }).send;
        ASSERT_EQ (alone.left, shared.left);
        ASSERT_EQ (alone.right, shared.right);
    }
}

TEST (Drive, SettlesAfterTheInputStops)
{
    Drive drive;
    drive.prepare (48000.0);
    // Tone 0 has the lowest cutoff and so the slowest filter decay, which makes it the longest
    // case to settle.
    drive.setControls (22.0f, 0.0f);
    EXPECT_TRUE (drive.isSettled());
    drive.process ({}, { 1.0f, 0.0f });
    EXPECT_FALSE (drive.isSettled());
    // The limit of one second turns a filter that never settles into a failure instead of an
    // endless loop.
    for (int i = 0; i < 48000 && ! drive.isSettled(); ++i)
        drive.process ({}, {});
    EXPECT_TRUE (drive.isSettled());
    drive.process ({ 0.0f, 0.3f }, {});
    drive.reset();
    EXPECT_TRUE (drive.isSettled());
}

TEST (DriveBlend, NoBlendLeavesTheSignalAloneAndFullBlendReplacesIt)
{
    Drive drive;
    drive.prepare (48000.0);
    drive.setControls (100.0f, 100.0f);
    for (int i = 0; i < 32; ++i)
    {
        const float dry = 0.8f * std::sin (0.3f * (float) i);
        const Stereo fd = drive.process ({ dry, dry }, {}).send;
        // The term is added to the dry signal, so at blend 0 it has to vanish exactly. At blend 1
        // subtracting and adding the dry value may round, hence the tolerance below.
        EXPECT_EQ (dry + quarn::blendTerm (fd.left, dry, 0.0f), dry);
        EXPECT_NEAR (dry + quarn::blendTerm (fd.left, dry, 1.0f), fd.left, 1e-7);
    }
}
} // namespace

namespace
{
TEST (Tanh, MatchesTheLibraryWithinAFewUlps)
{
    // The error limit is relative to the result. The tiny constant keeps it above zero where tanh
    // itself is zero.
    for (float x = -12.0f; x < 12.0f; x += 0.000731f)
        ASSERT_NEAR (quarn::tanhFast (x), std::tanh ((double) x), 4e-7 * std::abs (std::tanh ((double) x)) + 1e-38)
            << x;
    // Growing by a factor reaches very small inputs that the even steps above skip; tanh(x) is
    // nearly x there, so the relative error must stay small too.
    for (float x = 1e-30f; x < 1.0f; x *= 1.1f)
        ASSERT_NEAR (quarn::tanhFast (-x), -std::tanh ((double) x), 4e-7 * std::tanh ((double) x)) << x;
    EXPECT_EQ (quarn::tanhFast (0.0f), 0.0f);
    EXPECT_EQ (quarn::tanhFast (100.0f), 1.0f);
}
} // namespace

namespace
{
TEST (Tanh, FourAtOnceMatchTheLibrary)
{
    auto check = [] (float x) {
        // The four lanes differ in sign and scale, so swapped lanes would be noticed. The array is
        // overwritten in place, which is why the inputs are built again below.
        float v[4] = { x, -x, 0.5f * x, 3.0f * x };
        quarn::tanhFast4 (v);
        const float in[4] = { x, -x, 0.5f * x, 3.0f * x };
        for (int i = 0; i < 4; ++i)
        {
            const double t = std::tanh ((double) in[i]);
            // For an input of zero the limit is zero as well, so the result has to be exactly
            // zero.
            if (std::abs (v[i] - t) > 6e-7 * std::abs (t))
                return ::testing::AssertionFailure() << in[i] << " gives " << v[i] << ", not " << t;
        }
        return ::testing::AssertionSuccess();
    };
    for (float x = -12.0f; x < 12.0f; x += 0.000731f)
        ASSERT_TRUE (check (x));
    for (float x = 1e-30f; x < 1.0f; x *= 1.1f)
        ASSERT_TRUE (check (x));
    // The largest input still fits a float when tripled, but its square would not, so this catches
    // overflow inside the calculation.
    for (float x : { 0.0f, 0.1f, 0.09999999f, 43.0f, 1.0e6f, 1.0e30f })
        ASSERT_TRUE (check (x));
}
} // namespace

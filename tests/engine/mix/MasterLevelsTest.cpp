/*
 * Checks the decibel-to-gain conversion and the fall of the meter, which decays with a time
 * constant of 0.19 s but takes a higher peak at once.
 */
#include "engine/mix/MasterLevels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST (MasterLevels, DecibelsBecomeGains)
{
    EXPECT_FLOAT_EQ (quarn::masterGain (0.0f), 1.0f);
    EXPECT_NEAR (quarn::masterGain (-3.0f), std::pow (10.0, -0.15), 1e-6);
    EXPECT_NEAR (quarn::masterGain (6.0f), std::pow (10.0, 0.3), 1e-6);
    // -100 dB must give exact silence, not the 0.00001 of the formula.
    EXPECT_EQ (quarn::masterGain (-100.0f), 0.0f);
}

TEST (MasterLevels, MeterPeaksFallAndRise)
{
    const float fallen = quarn::meterPeak (1.0f, 0.0f, 9120, 48000.0); // 0.19 s
    EXPECT_NEAR (fallen, std::exp (-1.0), 1e-6);
    EXPECT_FLOAT_EQ (quarn::meterPeak (0.2f, 0.7f, 256, 48000.0), 0.7f);
    EXPECT_LT (quarn::meterPeak (0.7f, 0.2f, 256, 48000.0), 0.7f);
}
} // namespace

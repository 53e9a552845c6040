#include "library/SynthesisMaths.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
namespace s = quarn::synthesis;

// Distance in units of 2^-52 of the larger of |expected| and 1, the
// precision the kit formula's sums of sines work at.
double error (double actual, double expected)
{
    return std::abs (actual - expected) / (std::max (std::abs (expected), 1.0) * 0x1p-52);
}

TEST (SynthesisMaths, AgreesWithTheMathsLibraryOverTheRangesTheKitsUse)
{
    struct Range
    {
        double from, to;
    };
    // Carrier phases reach a few 10^4 radians; tanh and exp see small values.
    for (const auto range : { Range { -4.0, 4.0 }, Range { 0.0, 1.0e5 }, Range { -1.0e-6, 1.0e-6 } })
    {
        juce::Random random (7);
        for (int i = 0; i < 200000; ++i)
        {
            const double x = range.from + (range.to - range.from) * random.nextDouble();
            ASSERT_LE (error (s::sin (x), std::sin (x)), 2.0) << x;
            ASSERT_LE (error (s::cos (x), std::cos (x)), 2.0) << x;
        }
    }
    juce::Random random (11);
    for (int i = 0; i < 200000; ++i)
    {
        const double x = 12.0 * random.nextDouble() - 6.0;
        const double small = x * 1.0e-7;
        ASSERT_LE (std::abs (s::tanh (x) - std::tanh (x)), 3.0 * std::abs (std::tanh (x)) * 0x1p-52 + 1e-300) << x;
        ASSERT_LE (std::abs (s::tanh (small) - std::tanh (small)), 2.0 * std::abs (small) * 0x1p-52) << small;
        const double y = -700.0 * random.nextDouble();
        ASSERT_LE (std::abs (s::exp (y) - std::exp (y)), 2.0 * std::exp (y) * 0x1p-52) << y;
    }
}

TEST (SynthesisMaths, EdgesKeepTheirExactValues)
{
    EXPECT_EQ (s::sin (0.0), 0.0);
    EXPECT_EQ (s::cos (0.0), 1.0);
    EXPECT_EQ (s::exp (0.0), 1.0);
    EXPECT_EQ (s::tanh (0.0), 0.0);
    for (const double x : { 22.0, 30.0, 1.0e6 })
    {
        EXPECT_EQ (s::tanh (x), 1.0) << x;
        EXPECT_EQ (s::tanh (-x), -1.0) << x;
    }
    for (const double x : { 0.3, 1.7, 5.0 })
        EXPECT_EQ (s::tanh (-x), -s::tanh (x)) << x;
    // Far below the double range, exp still gives a tiny positive number.
    EXPECT_GT (s::exp (-900.0), 0.0);
    EXPECT_LT (s::exp (-900.0), 1e-300);
}
} // namespace

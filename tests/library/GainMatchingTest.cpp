#include "library/GainMatching.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace quarn;

std::vector<float> filled (size_t count, float value)
{
    return std::vector<float> (count, value);
}

double rmsOf (const std::vector<float>& x, size_t window)
{
    double e = 0.0;
    for (size_t i = 0; i < window; ++i)
        e += (double) x[i] * x[i];
    return std::sqrt (e / (double) window);
}

TEST (Normalisation, SilenceGetsTheFloorGainAndStaysSilent)
{
    auto silence = filled (1000, 0.0f);
    EXPECT_DOUBLE_EQ (normalisationGain (silence.data(), silence.size()), 17000.0);
    normaliseSample (silence);
    for (auto s : silence)
        EXPECT_EQ (s, 0.0f);
}

TEST (Normalisation, OneSampleUsesItsEnergyUndivided)
{
    // For one sample the RMS equals the peak, so the RMS target decides.
    for (float value : { 2.0f, -0.001f, 0.5f })
    {
        std::vector<float> one { value };
        normaliseSample (one);
        EXPECT_NEAR (one[0], std::copysign (0.17f, value), 1e-6f) << value;
    }
    std::vector<float> none;
    EXPECT_DOUBLE_EQ (normalisationGain (none.data(), 0), 17000.0);
    normaliseSample (none);
    EXPECT_TRUE (none.empty());
}

TEST (Normalisation, RmsOfTheAttackWindowOrPeakCeiling)
{
    struct Case
    {
        const char* what;
        std::vector<float> buffer;
        size_t window;    // where the RMS is measured
        double rms, peak; // expected afterwards (0 = not checked)
    };
    // 5,760 quiet samples then a loud tail beyond the window, the tail's
    // peak below the ceiling: the window alone sets the RMS.
    auto longer = filled (5760, 0.1f);
    longer.resize (20000, 0.5f);
    // A short buffer is measured over its whole length.
    auto shorter = filled (500, 0.1f);
    shorter.resize (1000, 0.3f);
    // A spike that would pass 0.89 at the RMS gain is held at 0.89.
    auto spiky = filled (8000, 0.01f);
    spiky[7000] = 0.5f;
    const Case cases[] = {
        { "window of 5,760", longer, 5760, 0.17, 0.85 },
        { "short buffer", shorter, 1000, 0.17, 0.0 },
        { "peak limited", spiky, 5760, 0.89 * 0.01 / 0.5, 0.89 },
    };
    for (auto c : cases)
    {
        normaliseSample (c.buffer);
        EXPECT_NEAR (rmsOf (c.buffer, c.window), c.rms, 1e-5) << c.what;
        if (c.peak > 0.0)
        {
            float peak = 0.0f;
            for (auto s : c.buffer)
                peak = std::max (peak, std::abs (s));
            EXPECT_NEAR (peak, c.peak, 1e-5) << c.what;
        }
    }
}

TEST (LayerMatching, SoftLayerWithFourTimesTheEnergyIsHalved)
{
    std::vector<std::vector<float>> layers { filled (4000, 0.4f), filled (4000, 0.2f) };
    matchLayers (layers);
    EXPECT_FLOAT_EQ (layers[0][0], 0.2f);
    EXPECT_FLOAT_EQ (layers[0][3999], 0.2f);
    EXPECT_EQ (layers[1], filled (4000, 0.2f));
}

TEST (LayerMatching, QuieterLayersAndTheLoudestStayAsTheyAre)
{
    std::vector<std::vector<float>> layers { filled (4000, 0.1f), filled (4000, 0.3f), filled (4000, 0.2f) };
    matchLayers (layers);
    EXPECT_EQ (layers[0], filled (4000, 0.1f));
    EXPECT_FLOAT_EQ (layers[1][0], 0.2f);
    EXPECT_EQ (layers[2], filled (4000, 0.2f));

    std::vector<std::vector<float>> single { filled (10, 0.5f) };
    matchLayers (single);
    EXPECT_EQ (single[0], filled (10, 0.5f));
}

TEST (LayerMatching, OnlyTheFirstEightThousandSamplesCount)
{
    // Equal in their first 8,000 samples: the soft layer's loud tail is ignored.
    auto soft = filled (8000, 0.2f);
    soft.resize (30000, 0.9f);
    std::vector<std::vector<float>> layers { soft, filled (9000, 0.2f) };
    EXPECT_DOUBLE_EQ (layerEnergy (layers[0]), layerEnergy (layers[1]));
    matchLayers (layers);
    EXPECT_EQ (layers[0], soft);

    // An empty soft layer has no energy and is left empty.
    std::vector<std::vector<float>> withEmpty { {}, filled (100, 0.2f) };
    matchLayers (withEmpty);
    EXPECT_TRUE (withEmpty[0].empty());
}
} // namespace

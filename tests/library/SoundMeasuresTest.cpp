#include "library/SoundMeasures.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace quarn::measures;

constexpr double rate = 32000.0;

std::vector<float> decayingSine (double hz, double seconds, double decayPerSecond, int silentLead = 0)
{
    std::vector<float> x ((size_t) silentLead, 0.0f);
    for (int i = 0; i < (int) (seconds * rate); ++i)
        x.push_back ((float) (0.9 * std::exp (-decayPerSecond * i / rate)
                              * std::sin (2.0 * juce::MathConstants<double>::pi * hz * i / rate)));
    return x;
}

std::vector<float> noise (int n, uint32_t seed)
{
    std::vector<float> x ((size_t) n);
    for (auto& s : x)
    {
        seed = seed * 1664525u + 1013904223u;
        s = (float) ((seed >> 8) / 8388608.0 - 1.0) * 0.5f;
    }
    return x;
}

// The closing fade the content pipeline gives every take: 12 ms of cos².
void closeWithFade (std::vector<float>& x)
{
    const size_t n = 384;
    for (size_t i = 0; i < n; ++i)
        x[x.size() - n + i] *= (float) std::pow (
            std::cos (juce::MathConstants<double>::pi / 2 * (double) i / (double) n), 2.0);
}

TEST (SoundMeasures, SpectrumPlacesABassToneLowAndNoiseHigh)
{
    const auto bass = spectrumOf (decayingSine (55.0, 0.5, 4.0));
    EXPECT_GT (bass.lowShare, 0.9);
    EXPECT_LT (bass.centroidHz, 150.0);
    EXPECT_LT (bass.highShare, 0.01);

    const auto hiss = spectrumOf (noise (16000, 7));
    EXPECT_LT (hiss.lowShare, 0.02);
    EXPECT_GT (hiss.highShare, 0.6); // white noise: 11 of 16 kHz lie above 5 kHz
    EXPECT_NEAR (hiss.centroidHz, 8000.0, 600.0);
}

TEST (SoundMeasures, ATailThatDiedAwayReadsLowAndOneCutShortReadsHigh)
{
    auto natural = decayingSine (200.0, 1.0, 12.0); // -104 dB after a second
    closeWithFade (natural);
    EXPECT_LT (levelBeforeFinalFade (natural), cutTailLimitDb);

    auto cut = decayingSine (200.0, 0.3, 3.0); // still at -8 dB where it stops
    closeWithFade (cut);
    EXPECT_GT (levelBeforeFinalFade (cut), cutTailLimitDb);

    // a click of the shortest stored length has no tail to judge
    std::vector<float> click (cut.begin(), cut.begin() + (long) shortestStored);
    closeWithFade (click);
    EXPECT_EQ (levelBeforeFinalFade (click), -200.0);
}

TEST (SoundMeasures, CorrelationFindsTheSameRecordingAtAnyGainAndOffset)
{
    const auto a = noise (8000, 3);
    auto louder = a;
    for (auto& s : louder)
        s *= 0.25f;
    EXPECT_NEAR (alignedCorrelation (a, louder), 1.0, 1.0e-6);

    std::vector<float> later (37, 0.0f); // the same take with more silence before it
    later.insert (later.end(), a.begin(), a.end());
    EXPECT_NEAR (alignedCorrelation (a, later), 1.0, 1.0e-6);

    EXPECT_LT (std::abs (alignedCorrelation (a, noise (8000, 4))), 0.1);

    // a short sound that matches only the head of a long one is not the same
    std::vector<float> head (a.begin(), a.begin() + 1000);
    EXPECT_LT (alignedCorrelation (a, head), 0.5);
}

TEST (SoundMeasures, ContentHashesTellBuffersApartAndMatchCopies)
{
    const auto a = noise (3000, 1);
    auto b = a;
    EXPECT_EQ (contentHash (a), contentHash (b));
    b[1500] += 1.0e-6f;
    EXPECT_NE (contentHash (a), contentHash (b));
    EXPECT_NE (contentHash (a), contentHash (std::vector<float> (a.begin(), a.end() - 1)));
}

TEST (SoundMeasures, FamilyRulesCatchTheMisFiledKindsAndPassTheRightOnes)
{
    struct Case
    {
        int family;
        Spectrum spectrum;
        bool plausible;
    };
    const Case cases[] = {
        { 0, { 60.0, 0.99, 0.0 }, true },    // a kick
        { 0, { 366.0, 0.16, 0.0 }, false },  // a tom filed as a kick
        { 1, { 2100.0, 0.66, 0.23 }, true }, // an acoustic snare with a big body
        { 1, { 230.0, 0.02, 0.01 }, true },  // an analogue snare's tone
        { 1, { 130.0, 0.94, 0.0 }, false },  // a 130 Hz tone filed as a snare
        { 6, { 150.0, 0.97, 0.0 }, false },  // a thump filed as a clap
        { 2, { 8000.0, 0.0, 0.8 }, true },   // a hat
        { 2, { 80.0, 0.99, 0.0 }, false },   // a kick filed as a hat
        { 2, { 330.0, 0.01, 0.0 }, false },  // a mid perc filed as a hat
        { 2, { 2400.0, 0.53, 0.19 }, true }, // a pedal hat with its thud
        { 5, { 35.0, 1.0, 0.0 }, false },    // a wobble filed as a cymbal
        { 5, { 450.0, 0.01, 0.0 }, false },  // a bell filed as a cymbal
        { 5, { 800.0, 0.0, 0.0 }, true },    // a metal hit
        { 9, { 67.0, 0.99, 0.0 }, false },   // a bass buzz filed as a cowbell
        { 9, { 760.0, 0.0, 0.0 }, true },    // a cowbell
        { 4, { 60.0, 0.99, 0.0 }, true },    // toms span every size
        { 12, { 9000.0, 0.0, 0.9 }, true },  // so does FX
    };
    for (auto& c : cases)
        EXPECT_EQ (judgeFamily (c.family, c.spectrum).plausible, c.plausible)
            << "family " << c.family << " centred at " << c.spectrum.centroidHz << " Hz";
}
} // namespace

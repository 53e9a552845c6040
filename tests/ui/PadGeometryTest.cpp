/*
 * Pins the pads' arithmetic with worked values: strike height to velocity, pad number to
 * rectangle, key to pad number, and a sound's samples to the 120 bins of its waveform.
 */
#include "ui/PadGeometry.h"
#include "ui/PadWaveform.h"

#include <gtest/gtest.h>

namespace quarn
{
TEST (PadGeometry, StrikeVelocityFollowsTheHeightOfTheStrike)
{
    struct Case
    {
        int y, height, velocity;
    };
    // A straight fall from 127 to 1 over y 0 to 103 gives 63.4 at 52, hence 63. Positions outside
    // are held at the ends, and heights 0 and 1, which leave no span to divide by, give 127.
    for (const auto& c : { Case { 0, 104, 127 }, Case { 103, 104, 1 }, Case { 52, 104, 63 }, Case { -5, 104, 127 },
                           Case { 400, 104, 1 }, Case { 0, 1, 127 }, Case { 0, 0, 127 }, Case { 1, 2, 1 } })
        EXPECT_EQ (strikeVelocity (c.y, c.height), c.velocity) << "y " << c.y << " of " << c.height;
}

TEST (PadGeometry, PadsFillColumnsLeftToRightAndRowsFromTheBottom)
{
    // At the Surface's base work-area width of 824: 204-pixel columns.
    EXPECT_EQ (padBounds (0, 824), juce::Rectangle<int> (6, 392, 196, 104));
    // Columns step by 196 + 8 = 204, so pad 3 starts at 6 + 3 * 204 = 618. Rows step up by 112, so
    // pad 15 is at 392 - 3 * 112 = 56.
    EXPECT_EQ (padBounds (3, 824), juce::Rectangle<int> (618, 392, 196, 104));
    EXPECT_EQ (padBounds (4, 824), juce::Rectangle<int> (6, 280, 196, 104));
    EXPECT_EQ (padBounds (15, 824), juce::Rectangle<int> (618, 56, 196, 104));
    for (int i = 0; i < padCount; ++i)
        for (int j = i + 1; j < padCount; ++j)
            EXPECT_FALSE (padBounds (i, 1464).intersects (padBounds (j, 1464))) << i << " and " << j;
}

TEST (PadGeometry, KeyLettersRunFromTheBottomRowUp)
{
    EXPECT_EQ (padForKey ('z'), 0);
    EXPECT_EQ (padForKey ('Z'), 0);
    EXPECT_EQ (padForKey ('v'), 3);
    EXPECT_EQ (padForKey ('a'), 4);
    EXPECT_EQ (padForKey ('q'), 8);
    EXPECT_EQ (padForKey ('1'), 12);
    EXPECT_EQ (padForKey ('4'), 15);
    // 0x17A cut to one byte would be 0x7A, the letter z, so the full character code has to be
    // compared.
    for (juce::juce_wchar other : { (juce::juce_wchar) 'b', (juce::juce_wchar) '5', (juce::juce_wchar) ' ',
                                    (juce::juce_wchar) 0x17A /* z with a dot */, (juce::juce_wchar) 0 })
        EXPECT_EQ (padForKey (other), -1) << (int) other;
}

TEST (PadWaveform, BinsHoldTheSquareRootOfTheirShareOfTheLoudestBin)
{
    Sound sound;
    // 240 samples over 120 bins make two per bin. The loudest is 0.5 by magnitude, so 0.125 is a
    // quarter of it and draws as 0.5.
    sound.samples = { std::vector<float> (240, 0.0f) };
    auto& s = sound.samples[0];
    s[0] = -0.5f;   // bin 0
    s[1] = 0.25f;   // bin 0 too, quieter
    s[2] = 0.125f;  // bin 1
    s[239] = 0.02f; // bin 119
    const auto peaks = computePadPeaks (sound);
    EXPECT_FLOAT_EQ (peaks[0], 1.0f);
    EXPECT_FLOAT_EQ (peaks[1], std::sqrt (0.25f));
    EXPECT_FLOAT_EQ (peaks[2], 0.0f);
    EXPECT_FLOAT_EQ (peaks[119], std::sqrt (0.04f));
}

TEST (PadWaveform, ShortSoundsSpreadOverTheBinsAndSilenceStaysFlat)
{
    Sound shortSound;
    shortSound.samples = { { 1.0f, 0.5f, 0.25f } };
    const auto peaks = computePadPeaks (shortSound);
    EXPECT_FLOAT_EQ (peaks[0], 1.0f);
    // Sample i of 3 lands in bin i * 120 / 3, which is 0, 40 and 80; the bins between stay empty.
    EXPECT_FLOAT_EQ (peaks[40], std::sqrt (0.5f));
    EXPECT_FLOAT_EQ (peaks[80], 0.5f);
    EXPECT_FLOAT_EQ (peaks[1], 0.0f);

    // With no peak to divide by, silence and a sound without buffers must still give zeros, not
    // NaN.
    Sound silent;
    silent.samples = { std::vector<float> (500, 0.0f) };
    for (float p : computePadPeaks (silent))
        EXPECT_FLOAT_EQ (p, 0.0f);
    for (float p : computePadPeaks (Sound {}))
        EXPECT_FLOAT_EQ (p, 0.0f);
}

TEST (PadWaveform, LayeredSoundsDrawTheLayerVelocity106Plays)
{
    Sound sound;
    sound.layers = true;
    for (int layer = 0; layer < 5; ++layer)
        sound.samples.push_back (std::vector<float> ((size_t) (layer + 1), 1.0f));
    // 5 * 106 / 128 = 4: the last layer, five samples long.
    EXPECT_EQ (bufferForVelocity (sound, 106), &sound.samples[4]);
    // Five samples land 24 bins apart, the last in bin 96. Four would end in bin 90, so a filled
    // bin 96 tells the layers apart.
    const auto peaks = computePadPeaks (sound);
    EXPECT_FLOAT_EQ (peaks[96], 1.0f);
    EXPECT_FLOAT_EQ (peaks[97], 0.0f);

    sound.layers = false;
    EXPECT_EQ (bufferForVelocity (sound, 106), &sound.samples[0]);
}
} // namespace quarn

#include "ui/SkinImages.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarn::ui
{
namespace
{
    struct KnobPixel
    {
        int x, y;
        juce::uint8 red, green, blue, alpha;
    };
} // namespace

TEST (KnobImage, IsTransparentOutsideItsCircle)
{
    const auto knob = createKnobImage();
    ASSERT_EQ (knob.getWidth(), 128);
    ASSERT_EQ (knob.getHeight(), 128);
    ASSERT_TRUE (knob.hasAlphaChannel());
    for (const auto& corner : { juce::Point<int> (0, 0),
                                { 127, 0 },
                                { 0, 127 },
                                { 127, 127 },
                                { 0, 64 },
                                { 127, 64 },
                                { 64, 0 },
                                { 64, 127 },
                                { 18, 18 } })
        EXPECT_EQ (knob.getPixelAt (corner.x, corner.y).getAlpha(), 0) << corner.toString();
}

TEST (KnobImage, PixelsMatchValuesWorkedOutByHand)
{
    // Opaque pixels of each zone: the face near the centre and further out,
    // the groove, the knurled edge above and below, the rim on the right.
    const KnobPixel expected[] = {
        { 64, 64, 26, 32, 43, 255 },  // face, r = 0.011
        { 40, 30, 69, 75, 86, 255 },  // face, r = 0.655
        { 112, 64, 14, 20, 31, 255 }, // groove, r = 0.776
        { 64, 10, 47, 53, 64, 255 },  // knurled edge, r = 0.856
        { 64, 116, 33, 39, 50, 255 }, // knurled edge, r = 0.840
        { 123, 64, 37, 43, 54, 255 }, // rim, r = 0.952
    };
    const auto knob = createKnobImage();
    for (const auto& p : expected)
    {
        const auto c = knob.getPixelAt (p.x, p.y);
        EXPECT_EQ (c.getRed(), p.red) << p.x << "," << p.y;
        EXPECT_EQ (c.getGreen(), p.green) << p.x << "," << p.y;
        EXPECT_EQ (c.getBlue(), p.blue) << p.x << "," << p.y;
        EXPECT_EQ (c.getAlpha(), p.alpha) << p.x << "," << p.y;
    }
    // The outermost ring fades out: r = 0.984 keeps alpha 250 of 255.
    EXPECT_EQ (knob.getPixelAt (20, 20).getAlpha(), 250);
}

TEST (GlowTexture, IsOneSingleChannelImageWithItsFalloff)
{
    const auto& glow = glowTexture();
    ASSERT_EQ (glow.getFormat(), juce::Image::SingleChannel);
    ASSERT_EQ (glow.getWidth(), 96);
    ASSERT_EQ (glow.getHeight(), 48);
    juce::Image::BitmapData pixels (glow, juce::Image::BitmapData::readOnly);
    EXPECT_EQ (*pixels.getPixelPointer (48, 24), 112); // the centre, at full strength
    EXPECT_EQ (*pixels.getPixelPointer (70, 30), 72);
    EXPECT_EQ (*pixels.getPixelPointer (0, 0), 0); // the corners and edges fade to nothing
    EXPECT_EQ (*pixels.getPixelPointer (95, 47), 0);
    EXPECT_EQ (*pixels.getPixelPointer (48, 0), 0);
}

TEST (GlowTexture, TwoThreadsGetTheSameImage)
{
    const juce::ImagePixelData* seen[2] = {};
    std::thread first ([&] { seen[0] = glowTexture().getPixelData(); });
    std::thread second ([&] { seen[1] = glowTexture().getPixelData(); });
    first.join();
    second.join();
    ASSERT_NE (seen[0], nullptr);
    EXPECT_EQ (seen[0], seen[1]);
    EXPECT_EQ (seen[0], glowTexture().getPixelData());
}
} // namespace quarn::ui

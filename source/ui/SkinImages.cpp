/*
 * Computes the knob face and the card glow pixel by pixel from formulas, so no image data has to
 * be loaded. createKnobImage returns a fresh image on each call and takes its shading from
 * knobGrey; glowTexture builds its image once and hands out a reference to it.
 */
#include "ui/SkinImages.h"

#include <cmath>

namespace quarn::ui
{
namespace
{
    constexpr int knobSize = 128;
    constexpr int glowWidth = 96;
    constexpr int glowHeight = 48;

    // Grey level of the knob at (x, y), both -1..1 from the centre, r <= 1.
    double knobGrey (double x, double y, double r)
    {
        const auto angle = std::atan2 (y, x);
        auto face = std::cos (angle + 2.35) * 19.0 + 43.0 - 10.0 * y + 2.3 * std::sin (175.0 * r);
        // The sixth power leaves two narrow highlights on opposite sides, and the sine adds 72
        // ridges around the edge.
        if (r > 0.79) // the knurled edge
            face = 64.0 * std::pow (std::cos (angle + 2.3), 6.0) + 30.0 + 12.0 * std::sin (72.0 * angle);

        auto grey = r > 0.94 ? 68.0 - 32.0 * (x + y) : face; // the rim, lit from the top left
        // Tested last so that it also covers the start of the knurled zone, between 0.79 and 0.8.
        if (r > 0.76 && r < 0.8)                             // the groove
            grey = 14.0;
        return grey;
    }

    juce::Image buildGlow()
    {
        juce::Image image (juce::Image::SingleChannel, glowWidth, glowHeight, true, juce::SoftwareImageType());
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        for (int i = 0; i < glowHeight; ++i)
        {
            for (int j = 0; j < glowWidth; ++j)
            {
                // The ripple stays between 88 and 116 and the falloff between 0 and 1, so the
                // product fits in a byte.
                const auto ripple = 8.0 * std::sin (0.22 * j + 0.37 * i) + 102.0 + 6.0 * std::cos (0.47 * j - 0.15 * i);
                const auto dx = (j - 48) * 0.022;
                const auto dy = (i - 24) * 0.044;
                const auto falloff = std::max (0.0, 1.0 - dx * dx - dy * dy);
                *pixels.getPixelPointer (j, i) = (juce::uint8) (int) (ripple * falloff);
            }
        }
        return image;
    }
} // namespace

juce::Image createKnobImage()
{
    juce::Image image (juce::Image::ARGB, knobSize, knobSize, true, juce::SoftwareImageType());
    for (int i = 0; i < knobSize; ++i)
    {
        for (int j = 0; j < knobSize; ++j)
        {
            // Centre 63.5 and radius 62.5 leave a one-pixel margin: j = 1 maps to -1, while j = 0
            // falls outside and stays transparent.
            const auto x = (j - 63.5) / 62.5;
            const auto y = (i - 63.5) / 62.5;
            const auto r = std::hypot (x, y);
            if (r > 1.0)
                continue;

            // The cap of 230 leaves room for the blue tint: 230 + 17 = 247 still fits in 8 bits.
            const auto grey = (int) juce::jlimit (5.0, 230.0, knobGrey (x, y, r));
            // Alpha falls to 0 over the outermost pixel to smooth the edge; half a pixel inside
            // gives 127.
            const auto alpha = (int) (juce::jlimit (0.0, 1.0, (1.0 - r) * 62.5) * 255.0);
            image.setPixelAt (j, i,
                              juce::Colour ((juce::uint8) grey, (juce::uint8) (grey + 6), (juce::uint8) (grey + 17),
                                            (juce::uint8) alpha));
        }
    }
    return image;
}

const juce::Image& glowTexture()
{
    static const juce::Image glow = buildGlow();
    return glow;
}
} // namespace quarn::ui

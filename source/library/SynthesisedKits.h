#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace quarn
{
struct Sound;

// The 288 sounds rendered while the library is built: 3 sources ("Analog",
// "Digital", "FX") by 8 kits by 12 instruments, at 32 kHz.
namespace originals
{
    constexpr int sourceCount = 3;
    constexpr int kitCount = 8;
    constexpr int instrumentCount = 12;
    constexpr int soundCount = sourceCount * kitCount * instrumentCount;

    const char* sourceName (int source) noexcept;
    const char* kitName (int source, int kit) noexcept;
    const char* instrumentName (int instrument) noexcept;
    int32_t instrumentFamily (int instrument) noexcept;

    // The generator seed and the rendered length in samples of one sound.
    int64_t seed (int source, int instrument, int kit) noexcept;
    int length (int source, int instrument, int kit) noexcept;

    // Catalogue position order: source-major, then kit, then instrument.
    constexpr int position (int source, int kit, int instrument) noexcept
    {
        return source * kitCount * instrumentCount + kit * instrumentCount + instrument;
    }

    // Renders one sound sample by sample, before the tail fade and
    // normalisation. Exposes its held value so the FX sources' sample-and-hold
    // can be observed.
    class Renderer
    {
    public:
        Renderer (int source, int instrument, int kit) noexcept;

        int length() const noexcept { return count; }
        float next() noexcept;
        double heldValue() const noexcept { return held; }

    private:
        double voice (double t, double env, double d) noexcept;
        double colour (double t, double voiceValue, double env) noexcept;
        double modulatorSine() noexcept;
        static double fadingExp (double t, double constant, bool& settled) noexcept;

        int source, instrument, kit;
        double frequency, decay, tone, sweep, ratio;
        double sweepTime, sweepDepth, modulatorRatio;
        int count;
        juce::Random random;
        int index = 0;
        double carrier = 0.0, modulator = 0.0, lowNoise = 0.0, previousNoise = 0.0, held = 0.0;
        double sweepFactor = 1.0, modulatorSineValue = 0.0;
        bool sweepSettled = false, shakerSettled = false, modulatorSineReady = false;
    };
} // namespace originals

// One rendered, tail-faded and normalised mono buffer at 32 kHz.
std::vector<float> synthesiseOriginalSound (int source, int instrument, int kit);

// The catalogue entry of a rendered sound, without its timbre.
Sound originalSound (int source, int kit, int instrument, std::vector<float> samples);
} // namespace quarn

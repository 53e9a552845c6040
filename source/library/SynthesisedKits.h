#pragma once

#include <juce_core/juce_core.h>

#include <array>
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

    // Renders one instrument of one kit sample by sample, before the tail
    // fade and normalisation, for any of the three sources at once: they
    // share the carrier and everything that does not depend on the noise, so
    // those are computed once. Exposes the FX source's held value so that its
    // sample-and-hold can be observed.
    class Renderer
    {
    public:
        // sources: bit a set renders source a.
        Renderer (int instrument, int kit, unsigned sources) noexcept;

        int length() const noexcept { return count; }
        // Writes the next sample of every rendered source to out[source].
        void next (float (&out)[sourceCount]) noexcept;
        double heldValue() const noexcept { return voices[2].held; }

    private:
        // The state that the noise makes different for each source.
        struct Voice
        {
            bool active = false;
            juce::Random random;
            double modulatorRatio = 0.0;
            double modulator = 0.0, lowNoise = 0.0, previousNoise = 0.0, held = 0.0;
            double x = 0.0, d = 0.0;
        };
        // Parts of the instrument's voice that all sources have in common.
        struct Common
        {
            double first = 0.0, second = 0.0;
        };

        Common common (double t) noexcept;
        double voice (const Common& c, const Voice& v, double env) const noexcept;
        double colour (int source, Voice& v, double t, double value, double env) const noexcept;

        int instrument, kit;
        double frequency, decay, tone, sweep, ratio;
        double sweepTime, sweepDepth;
        int count;
        Voice voices[sourceCount];
        int index = 0;
        double carrier = 0.0, sweepFactor = 1.0;
        bool sweepSettled = false, shakerSettled = false;
    };
} // namespace originals

// One rendered, tail-faded and normalised mono buffer at 32 kHz.
std::vector<float> synthesiseOriginalSound (int source, int instrument, int kit);

// The same for all three sources of an instrument and kit, at the cost of
// little more than one: the library build renders them this way.
std::array<std::vector<float>, originals::sourceCount> synthesiseOriginalSources (int instrument, int kit);

// The catalogue entry of a rendered sound, without its timbre.
Sound originalSound (int source, int kit, int instrument, std::vector<float> samples);
} // namespace quarn

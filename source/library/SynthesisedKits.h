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

    // Renders one instrument of one kit, before the tail fade and
    // normalisation, for any of the three sources at once: they share the
    // carrier and everything that does not depend on the noise, so those are
    // computed once. Works a block of samples at a time: first the running
    // state (carrier, noise, envelopes) sample by sample, then the sines and
    // the saturation over the whole block, where the values do not depend on
    // each other. Exposes the FX source's held value so that its
    // sample-and-hold can be observed.
    class Renderer
    {
    public:
        static constexpr int blockSize = 256;

        // sources: bit a set renders source a.
        Renderer (int instrument, int kit, unsigned sources) noexcept;

        int length() const noexcept { return count; }
        // Writes the next n (at most blockSize) samples of every rendered
        // source a to out[a] (out has sourceCount entries).
        void render (int n, float* const* out) noexcept;
        // The next single sample of every rendered source.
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
        };
        // One block's values, per sample.
        struct Block
        {
            double t[blockSize], carrier[blockSize], env[blockSize], sweep[blockSize], click[blockSize],
                ramp[blockSize];
            double term[blockSize];                     // the instrument's own time envelope
            double digitalTerm[blockSize];              // the Digital source's modulation envelope
            double first[blockSize], second[blockSize]; // parts every source shares
            struct
            {
                double d[blockSize], lowNoise[blockSize], modulator[blockSize], held[blockSize], value[blockSize];
            } voice[sourceCount];
        };

        void timeEnvelopes (int n) noexcept;
        void advance (int n) noexcept;
        void advanceVoice (int a, int n) noexcept;
        double settlingTerm (double t) noexcept;
        void shared (int n) noexcept;
        void voiceValues (int a, int n) noexcept;
        void colour (int a, int n) noexcept;
        void output (int a, int n, float* out) const noexcept;

        int instrument, kit;
        double frequency, decay, tone, sweep, ratio;
        double sweepTime, sweepDepth;
        int count;
        Voice voices[sourceCount];
        int index = 0;
        double carrier = 0.0, sweepFactor = 1.0;
        bool sweepSettled = false, shakerSettled = false;
        Block block;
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

/*
 * Synthesises drum and effect sounds and packs them as library sounds. The free functions at the
 * end run a Renderer for one instrument and kit block by block, then fade and normalise each
 * buffer. Within a block, running phases and noise are advanced first, terms common to the sources
 * are worked out once, and each active source then gets its own voice, colouring and output stage.
 * These steps pass values through shared block arrays, so their order is fixed. Phases, filters
 * and random generators carry over between blocks, so a Renderer only moves forward in time.
 */
#include "library/SynthesisedKits.h"

#include "library/Bank.h"
#include "library/GainMatching.h"
#include "library/SynthesisMaths.h"

#include <algorithm>
#include <cmath>

// The block loops run on AVX2 where the processor has it, with the same
// operations (no fused multiply-add), so the same results.
#if defined(__x86_64__) && defined(__linux__)
#define QUARN_KIT_VECTOR_CLONES __attribute__ ((target_clones ("avx2", "default")))
#else
#define QUARN_KIT_VECTOR_CLONES
#endif

namespace quarn
{
namespace originals
{
    namespace
    {
        constexpr double rate = 32000.0;
        constexpr double twoPi = juce::MathConstants<double>::twoPi;
        constexpr int fadeLength = 100;

        const char* const sources[sourceCount] = { "Analog", "Digital", "FX" };
        const char* const kits[sourceCount][kitCount] = {
            { "Circuit", "Velvet", "Wire", "Ember", "Hollow", "Chrome", "Dust", "Pulse" },
            { "Vector", "Prism", "Ion", "Quartz", "Lattice", "Pixel", "Alloy", "Phase" },
            { "Debris", "Tidal", "Spark", "Fault", "Orbit", "Glass", "Static", "Comet" },
        };

        // One row per kit index, shared by the three sources.
        struct KitVoicing
        {
            const char* name;
            double tune, decay, tone, sweep, ratio;
        };
        // The same index gives the same voicing under three names: row 0 voices Circuit, Vector
        // and Debris alike. Tune and decay multiply the instrument's own frequency and decay.
        const KitVoicing kitVoicing[kitCount] = {
            { "Circuit", 1.0, 1.0, 0.38, 1.2, 1.4 },    { "Velvet", 0.83, 1.34, 0.16, 0.68, 1.15 },
            { "Wire", 1.21, 0.69, 0.65, 1.65, 2.25 },   { "Ember", 0.94, 0.83, 0.85, 1.31, 1.75 },
            { "Hollow", 0.74, 1.73, 0.22, 1.04, 2.76 }, { "Chrome", 1.32, 1.11, 0.57, 0.53, 3.12 },
            { "Dust", 1.08, 0.61, 0.92, 0.79, 1.94 },   { "Pulse", 0.91, 1.51, 0.44, 1.88, 2.46 },
        };

        // The order is an index into originalInstruments and into the table of constants in
        // timeEnvelopes, so all three must change together.
        enum Instrument
        {
            kick,
            snare,
            closedHat,
            rim,
            lowTom,
            metalHit,
            clap,
            openHat,
            shaker,
            clave,
            bell,
            zap
        };
        // Frequency is in Hz and decay is a time constant in seconds, both before the kit's
        // factors.
        struct OriginalInstrument
        {
            const char* name;
            double frequency, decay;
            int32_t family;
        };
        const OriginalInstrument originalInstruments[instrumentCount] = {
            { "Kick", 51, 0.21, 0 },     { "Snare", 172, 0.105, 1 },    { "Closed Hat", 4250, 0.038, 2 },
            { "Rim", 730, 0.045, 3 },    { "Low Tom", 97, 0.23, 4 },    { "Metal Hit", 486, 0.22, 5 },
            { "Clap", 166, 0.11, 6 },    { "Open Hat", 3200, 0.21, 2 }, { "Shaker", 2900, 0.062, 7 },
            { "Clave", 1270, 0.047, 8 }, { "Bell", 536, 0.31, 9 },      { "Zap", 310, 0.17, 12 },
        };

        // Positions in the sources table. Source 0 needs no constant because it gets no colouring.
        constexpr int digital = 1, fx = 2;

        double decayOf (int instrument, int kit) noexcept
        {
            return originalInstruments[instrument].decay * kitVoicing[kit].decay;
        }
    } // namespace

    const char* sourceName (int source) noexcept
    {
        // The index is not checked here or in the accessors below; callers must keep it within the
        // tables.
        return sources[source];
    }
    const char* kitName (int source, int kit) noexcept
    {
        return kits[source][kit];
    }
    const char* instrumentName (int instrument) noexcept
    {
        return originalInstruments[instrument].name;
    }
    int32_t instrumentFamily (int instrument) noexcept
    {
        return originalInstruments[instrument].family;
    }

    int64_t seed (int source, int instrument, int kit) noexcept
    {
        // Fixed seeds make each sound's noise repeatable. Source 1, instrument 1, kit 2 gives 31 +
        // 2 + 137 + 3401 = 3571. Within one source no two pairs of instrument and kit share a
        // seed, as the kit index stays below the step of 31.
        return 31 * instrument + kit + 137 * source + 3401;
    }

    int length (int source, int instrument, int kit) noexcept
    {
        // Six time constants bring the envelope down to e^-6, about 0.0025, and 30 ms are added. A
        // Closed Hat in kit 6 decays in 0.038 * 0.61 = 0.02318 s, which gives 5410 samples. The
        // source plays no part, so one Renderer can fill equally long buffers for all three.
        return (int) ((6.0 * decayOf (instrument, kit) + 0.03) * rate);
    }

    // The sweep multiplies the frequency by 1 + sweepDepth at the start and falls back to 1. For
    // the kick of kit 0 the depth is 3.7 * 1.2 = 4.44, so the pitch drops from about 277 Hz to 51
    // Hz. The length call is qualified because Renderer has a length() of its own.
    Renderer::Renderer (int k, int j, unsigned sources) noexcept
        : instrument (k),
          kit (j),
          frequency (originalInstruments[k].frequency * kitVoicing[j].tune),
          decay (decayOf (k, j)),
          tone (kitVoicing[j].tone),
          sweep (kitVoicing[j].sweep),
          ratio (kitVoicing[j].ratio),
          sweepTime (k == zap ? 0.064 : 0.022),
          sweepDepth ((k == kick  ? 3.7
                       : k == zap ? 5.2
                                  : 0.26)
                      * sweep),
          count (originals::length (0, k, j))
    {
        for (int a = 0; a < sourceCount; ++a)
        {
            auto& v = voices[a];
            // Bit a of the mask switches source a on: a mask of 5 renders sources 0 and 2.
            v.active = (sources >> a & 1u) != 0;
            v.random.setSeed (seed (a, k, j));
            v.modulatorRatio = a == digital ? ratio + 1.41 : 1.13;
        }
    }

    // exp (−t / constant) that reads as exactly 0 once 1 − e can no longer
    // differ from 1: later values are smaller still.
    static double fadingExp (double t, double constant, bool& settled) noexcept
    {
        if (settled)
            return 0.0;
        const auto e = std::exp (-t / constant);
        // This happens once e is at most 2^-54, after about 37.4 time constants; for 0.009 s that
        // is near t = 0.337 s. The flag latches, so times must be passed in rising order.
        settled = 1.0 - e == 1.0;
        return e;
    }

    // Everything that depends on time alone, over the whole block.
    QUARN_KIT_VECTOR_CLONES void Renderer::timeEnvelopes (int n) noexcept
    {
        using synthesis::exp;
        auto& b = block;
        // Time comes from the absolute sample position, not from a running sum, so it gathers no
        // rounding error and does not depend on the block size.
        for (int i = 0; i < n; ++i)
            b.t[i] = (index + i) / rate;
        for (int i = 0; i < n; ++i)
        {
            const auto t = b.t[i];
            b.env[i] = exp (-t / decay);
            b.sweep[i] = 1.0 + sweepDepth * exp (-t / sweepTime);
            b.click[i] = exp (-t / 0.004);
            // A linear fade-in of 20.8 samples: sample 0 is silent and sample 21 is the first at
            // full level.
            b.ramp[i] = std::min (t / 0.00065, 1.0);
        }
        if (voices[digital].active)
            for (int i = 0; i < n; ++i)
                b.digitalTerm[i] = exp (-b.t[i] / (0.66 * decay));
        // Indexed by Instrument; zero means no single exponential of this kind. The clap and the
        // shaker are zero here because advance fills their term afterwards.
        const double constants[instrumentCount] = { 0.034, 0.06, 0, 0, 0.09, 0, 0, 0, 0, 0.025, 0, 0 };
        if (const auto constant = constants[instrument]; constant > 0.0)
            for (int i = 0; i < n; ++i)
                b.term[i] = exp (-b.t[i] / constant);
    }

    // The running state, sample by sample: the carrier, the envelopes that
    // settle and the noise of each source. Each value here depends on the
    // one before it.
    void Renderer::advance (int n) noexcept
    {
        timeEnvelopes (n);
        for (int i = 0; i < n; ++i)
        {
            // Once the sweep's term no longer changes 1 + W·e it never will again.
            if (! sweepSettled)
                sweepFactor = block.sweep[i];
            sweepSettled = sweepFactor == 1.0;
            // The phase is in radians and is deliberately left unwrapped: the voices take sines of
            // multiples such as 1.72 times it, which would jump if it were reduced by 2 pi.
            carrier += sweepFactor * frequency * twoPi / rate;
            block.carrier[i] = carrier;
        }
        if (instrument == clap || instrument == shaker)
            for (int i = 0; i < n; ++i)
                block.term[i] = settlingTerm (block.t[i]);
        for (int a = 0; a < sourceCount; ++a)
            if (voices[a].active)
                advanceVoice (a, n);
        // Moved on last, because timeEnvelopes and the sample-and-hold both read index as the
        // position of the block's first sample.
        index += n;
    }

    // Draws one random value per sample from the source's own generator, so its noise is the same
    // whichever other sources are active. The difference of neighbouring values gives bright
    // noise, and a one-pole low-pass gives dark noise, with a coefficient of 0.12 + 0.46 * 0.38 =
    // 0.2948 in kit 0.
    void Renderer::advanceVoice (int a, int n) noexcept
    {
        auto& v = voices[a];
        auto& out = block.voice[a];
        const auto smoothing = 0.12 + 0.46 * tone;
        const auto step = frequency * twoPi * v.modulatorRatio / rate;
        for (int i = 0; i < n; ++i)
        {
            const auto x = 2.0 * (double) v.random.nextFloat() - 1.0;
            out.d[i] = x - v.previousNoise;
            v.lowNoise += (x - v.lowNoise) * smoothing;
            v.modulator += step;
            v.previousNoise = x;
            out.lowNoise[i] = v.lowNoise;
            out.modulator[i] = v.modulator;
        }
        if (a != fx)
            return;
        // The sample-and-hold refreshes on every (kit + 3)th sample.
        const auto period = kit + 3;
        for (int i = 0; i < n; ++i)
        {
            // Counting from the absolute position keeps the hold steady across block borders.
            // Position 0 always refreshes, so held is set before its first use. Kit 0 refreshes
            // every 3 samples, kit 7 every 10.
            if ((index + i) % period == 0)
                v.held = synthesis::sin (2.0 * synthesis::sin (0.73 * out.modulator[i]) + ratio * block.carrier[i])
                       + tone * out.lowNoise[i];
            out.held[i] = v.held;
        }
    }

    // The clap's bursts and the shaker's attack: the envelopes that do not
    // follow one exponential.
    double Renderer::settlingTerm (double t) noexcept
    {
        // The remainder restarts the decay every 12 ms, giving bursts at 0, 12, 24 and 36 ms, the
        // last cut off at 38 ms. Each starts at 1.5 and has fallen to about 0.1 after 11 ms.
        if (instrument == clap)
            return t < 0.038 ? 1.5 * std::exp (-std::fmod (t, 0.012) / 0.004) : 0.0;
        return fadingExp (t, 0.009, shakerSettled);
    }

    // The carrier-only terms, each kept as the operand it is in the voice
    // formula so that adding the noise terms rounds exactly as in one pass.
    QUARN_KIT_VECTOR_CLONES void Renderer::shared (int n) noexcept
    {
        using synthesis::sin;
        const auto* h = block.carrier;
        const auto* e = block.term;
        auto* first = block.first;
        auto* second = block.second;
        const auto T = tone;
        const auto partial = 0.22 * ratio + 3.52;
        switch (instrument)
        {
            case kick:
                for (int i = 0; i < n; ++i)
                    first[i] = 0.15 * sin (2.0 * h[i]) * e[i] + synthesis::tanh ((T + 1.15) * sin (h[i]));
                break;
            case snare:
                for (int i = 0; i < n; ++i)
                    first[i] = 0.55 * sin (h[i]) * e[i];
                break;
            case closedHat:
            case openHat:
                for (int i = 0; i < n; ++i)
                {
                    // The product of two sines holds their difference and sum, 0.59 and 4.03 times
                    // the carrier, and neither original tone.
                    first[i] = 0.25 * sin (1.72 * h[i]) * sin (2.31 * h[i]);
                    second[i] = 0.17 * sin (1.34 * h[i]);
                }
                break;
            case rim:
                for (int i = 0; i < n; ++i)
                    first[i] = 0.37 * sin (1.64 * h[i]) + 0.5 * sin (h[i]) + 0.25 * sin (2.43 * h[i]);
                break;
            case lowTom:
                for (int i = 0; i < n; ++i)
                    first[i] = sin (h[i]) + 0.23 * sin (1.53 * h[i]) * e[i];
                break;
            case metalHit:
            case bell:
                for (int i = 0; i < n; ++i)
                    first[i] = 0.24 * sin (partial * h[i]) + 0.28 * sin (2.71 * h[i]) + 0.55 * sin (h[i]);
                break;
            case clap:
                // A burst starts at 1.5 + 0.55 = 2.05 and is held to 1.7 for its first millisecond
                // or so; after the bursts the level rests at 0.55, which the envelope then fades.
                for (int i = 0; i < n; ++i)
                    first[i] = std::min (e[i] + 0.55, 1.7);
                break;
            case shaker:
                for (int i = 0; i < n; ++i)
                {
                    first[i] = 1.0 - e[i];
                    second[i] = 0.18 * sin (0.12 * h[i]) + 0.8;
                }
                break;
            case clave:
                for (int i = 0; i < n; ++i)
                    first[i] = 0.28 * sin (1.4 * h[i]) * e[i] + 0.74 * sin (h[i]);
                break;
            // Only the zap arrives here: its voice depends on each source's modulator, so
            // voiceValues computes it whole.
            default: break;
        }
    }

    // The instrument voice V of one source.
    QUARN_KIT_VECTOR_CLONES void Renderer::voiceValues (int a, int n) noexcept
    {
        auto& v = block.voice[a];
        const auto* c1 = block.first;
        const auto* c2 = block.second;
        const auto T = tone;
        switch (instrument)
        {
            case snare:
                for (int i = 0; i < n; ++i)
                    v.value[i] = c1[i] + (T + 0.65) * v.lowNoise[i] + 0.24 * v.d[i];
                break;
            case closedHat:
            case openHat:
                for (int i = 0; i < n; ++i)
                    v.value[i] = c1[i] + 0.45 * v.d[i] + c2[i];
                break;
            case clap:
                for (int i = 0; i < n; ++i)
                    v.value[i] = c1[i] * v.lowNoise[i];
                break;
            case shaker:
                for (int i = 0; i < n; ++i)
                    v.value[i] = c1[i] * v.d[i] * c2[i];
                break;
            case zap:
                for (int i = 0; i < n; ++i)
                    v.value[i] = synthesis::sin (0.85 * synthesis::sin (v.modulator[i]) * block.env[i]
                                                 + block.carrier[i]);
                break;
            // The remaining instruments have no noise in their voice, so the sources start from
            // equal values. They are copied because colour overwrites them in place, while first
            // must survive for the next source.
            default: std::copy (c1, c1 + n, v.value); break;
        }
    }

    // Source 0 passes through unchanged. The others blend the plain voice with a new tone; each
    // line reads the old value before replacing it.
    QUARN_KIT_VECTOR_CLONES void Renderer::colour (int a, int n) noexcept
    {
        using synthesis::sin;
        auto& v = block.voice[a];
        const auto* h = block.carrier;
        if (a == digital)
        {
            const bool noisy = instrument == closedHat || instrument == openHat || instrument == shaker;
            const auto depth = 2.6 * tone + 1.1;
            // Hats and shaker keep more of their plain voice, as the modulated tone carries no
            // noise.
            const auto mix = noisy ? 0.32 : 0.76, dry = noisy ? 0.58 : 0.33;
            for (int i = 0; i < n; ++i)
            {
                const auto m = sin (block.digitalTerm[i] * sin (v.modulator[i]) * depth + h[i]);
                v.value[i] = mix * m + dry * v.value[i];
            }
        }
        else if (a == fx)
        {
            for (int i = 0; i < n; ++i)
            {
                const auto t = block.t[i];
                const auto c = synthesis::cos (2.5 * sin (39.0 * t) + twoPi * t * (6 * kit + 19));
                // The factor in brackets swings between 0.04 and 1.0, so the held signal pulses
                // without changing sign. Its basic rate is 19 + 6 * kit Hz: 19 Hz for kit 0, 61 Hz
                // for kit 7.
                v.value[i] = 0.65 * v.held[i] * (0.48 * c + 0.52) + 0.37 * v.value[i]
                           + 0.26 * sin ((block.env[i] + 1.37) * h[i]);
            }
        }
    }

    QUARN_KIT_VECTOR_CLONES void Renderer::output (int a, int n, float* out) const noexcept
    {
        const auto& v = block.voice[a];
        const auto clickLevel = 0.24 * tone + 0.13;
        const auto drive = 1.0 + 0.65 * tone;
        // The envelope shapes the voice but not the click, which has its own 4 ms decay. The ramp
        // comes after the tanh, so the first sample is exactly zero whatever the drive.
        for (int i = 0; i < n; ++i)
            out[i] = (float) (synthesis::tanh ((v.value[i] * block.env[i] + block.click[i] * v.d[i] * clickLevel)
                                               * drive)
                              * block.ramp[i]);
    }

    void Renderer::render (int n, float* const* out) noexcept
    {
        advance (n);
        shared (n);
        for (int a = 0; a < sourceCount; ++a)
        {
            // The target of an inactive source is never read, so it may be null.
            if (! voices[a].active)
                continue;
            voiceValues (a, n);
            colour (a, n);
            output (a, n, out[a]);
        }
    }

    // Renders a block of one sample and continues from the last position. Entries of inactive
    // sources keep their old values.
    void Renderer::next (float (&out)[sourceCount]) noexcept
    {
        float* const targets[sourceCount] = { out, out + 1, out + 2 };
        render (1, targets);
    }
} // namespace originals

namespace
{
    // The tail fades to zero over its last 100 samples; then the gain rule.
    void finish (std::vector<float>& buffer)
    {
        const auto n = (int) buffer.size();
        // Runs backwards from the end: the last sample is multiplied by 0, the one 99 places
        // earlier by 0.99. The divisor must match fadeLength, or the fade would start with a jump.
        // Normalising afterwards works on the levels that are kept.
        for (int i = 0; i < std::min (originals::fadeLength, n); ++i)
            buffer[(size_t) (n - 1 - i)] = (float) (buffer[(size_t) (n - 1 - i)] * (i / 100.0));
        normaliseSample (buffer);
    }

    std::array<std::vector<float>, originals::sourceCount> render (int instrument, int kit, unsigned sources)
    {
        originals::Renderer renderer (instrument, kit, sources);
        const auto n = renderer.length();
        std::array<std::vector<float>, originals::sourceCount> buffers;
        // A buffer left empty marks a source that was not asked for; the loops below rely on this.
        for (size_t a = 0; a < buffers.size(); ++a)
            if ((sources >> a & 1u) != 0)
                buffers[a].resize ((size_t) n);
        for (int i = 0; i < n; i += originals::Renderer::blockSize)
        {
            float* out[originals::sourceCount] = {};
            for (size_t a = 0; a < buffers.size(); ++a)
                if (! buffers[a].empty())
                    out[a] = buffers[a].data() + i;
            // The last block is shortened to what is left, so nothing is written past the buffers.
            renderer.render (std::min (originals::Renderer::blockSize, n - i), out);
        }
        for (auto& buffer : buffers)
            if (! buffer.empty())
                finish (buffer);
        return buffers;
    }
} // namespace

std::vector<float> synthesiseOriginalSound (int source, int instrument, int kit)
{
    // Only the requested element is filled. The move takes it out of the temporary array, where
    // indexing alone would copy it.
    return std::move (render (instrument, kit, 1u << source)[(size_t) source]);
}

std::array<std::vector<float>, originals::sourceCount> synthesiseOriginalSources (int instrument, int kit)
{
    // With three sources the mask is 7. Rendering them together computes the carrier and the
    // shared terms once.
    return render (instrument, kit, (1u << originals::sourceCount) - 1);
}

// The kit comes before the instrument here, the reverse of the two functions above, and swapped
// integers would still compile. Indices 0, 0, 0 give "Circuit Kick" in the collection "Original /
// Analog".
Sound originalSound (int source, int kit, int instrument, std::vector<float> samples)
{
    Sound sound;
    sound.name = juce::String (originals::kitName (source, kit)) + " " + originals::instrumentName (instrument);
    sound.category = originals::sourceName (source);
    sound.collection = "Original / " + sound.category;
    sound.family = originals::instrumentFamily (instrument);
    sound.layers = false;
    sound.samples.push_back (std::move (samples));
    return sound;
}
} // namespace quarn

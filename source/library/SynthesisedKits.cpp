#include "library/SynthesisedKits.h"

#include "library/Bank.h"
#include "library/GainMatching.h"

#include <algorithm>
#include <cmath>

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
        const KitVoicing kitVoicing[kitCount] = {
            { "Circuit", 1.0, 1.0, 0.38, 1.2, 1.4 },   { "Velvet", 0.83, 1.34, 0.16, 0.68, 1.15 },
            { "Wire", 1.21, 0.69, 0.65, 1.65, 2.25 },  { "Ember", 0.94, 0.83, 0.85, 1.31, 1.75 },
            { "Hollow", 0.74, 1.73, 0.22, 1.04, 2.76 }, { "Chrome", 1.32, 1.11, 0.57, 0.53, 3.12 },
            { "Dust", 1.08, 0.61, 0.92, 0.79, 1.94 },  { "Pulse", 0.91, 1.51, 0.44, 1.88, 2.46 },
        };

        enum Instrument
        {
            kick, snare, closedHat, rim, lowTom, metalHit, clap, openHat, shaker, clave, bell, zap
        };
        struct OriginalInstrument
        {
            const char* name;
            double frequency, decay;
            int32_t family;
        };
        const OriginalInstrument originalInstruments[instrumentCount] = {
            { "Kick", 51, 0.21, 0 },         { "Snare", 172, 0.105, 1 },   { "Closed Hat", 4250, 0.038, 2 },
            { "Rim", 730, 0.045, 3 },        { "Low Tom", 97, 0.23, 4 },   { "Metal Hit", 486, 0.22, 5 },
            { "Clap", 166, 0.11, 6 },        { "Open Hat", 3200, 0.21, 2 }, { "Shaker", 2900, 0.062, 7 },
            { "Clave", 1270, 0.047, 8 },     { "Bell", 536, 0.31, 9 },     { "Zap", 310, 0.17, 12 },
        };

        constexpr int analog = 0, digital = 1, fx = 2;

        double decayOf (int instrument, int kit) noexcept
        {
            return originalInstruments[instrument].decay * kitVoicing[kit].decay;
        }
    } // namespace

    const char* sourceName (int source) noexcept { return sources[source]; }
    const char* kitName (int source, int kit) noexcept { return kits[source][kit]; }
    const char* instrumentName (int instrument) noexcept { return originalInstruments[instrument].name; }
    int32_t instrumentFamily (int instrument) noexcept { return originalInstruments[instrument].family; }

    int64_t seed (int source, int instrument, int kit) noexcept
    {
        return 31 * instrument + kit + 137 * source + 3401;
    }

    int length (int source, int instrument, int kit) noexcept
    {
        return (int) ((6.0 * decayOf (instrument, kit) + 0.03) * rate);
    }

    Renderer::Renderer (int k, int j, unsigned sources) noexcept
        : instrument (k), kit (j),
          frequency (originalInstruments[k].frequency * kitVoicing[j].tune),
          decay (decayOf (k, j)),
          tone (kitVoicing[j].tone),
          sweep (kitVoicing[j].sweep),
          ratio (kitVoicing[j].ratio),
          sweepTime (k == zap ? 0.064 : 0.022),
          sweepDepth ((k == kick ? 3.7 : k == zap ? 5.2 : 0.26) * sweep),
          count (originals::length (0, k, j))
    {
        for (int a = 0; a < sourceCount; ++a)
        {
            auto& v = voices[a];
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
        settled = 1.0 - e == 1.0;
        return e;
    }

    // The carrier-only terms, each kept as the operand it is in the voice
    // formula so that adding the noise terms rounds exactly as in one pass.
    Renderer::Common Renderer::common (double t) noexcept
    {
        const auto h = carrier;
        const auto T = tone;
        switch (instrument)
        {
            case kick: return { 0.15 * std::sin (2.0 * h) * std::exp (-t / 0.034) + std::tanh ((T + 1.15) * std::sin (h)) };
            case snare: return { 0.55 * std::sin (h) * std::exp (-t / 0.06) };
            case closedHat:
            case openHat: return { 0.25 * std::sin (1.72 * h) * std::sin (2.31 * h), 0.17 * std::sin (1.34 * h) };
            case rim: return { 0.37 * std::sin (1.64 * h) + 0.5 * std::sin (h) + 0.25 * std::sin (2.43 * h) };
            case lowTom: return { std::sin (h) + 0.23 * std::sin (1.53 * h) * std::exp (-t / 0.09) };
            case metalHit:
            case bell: return { 0.24 * std::sin ((0.22 * ratio + 3.52) * h) + 0.28 * std::sin (2.71 * h) + 0.55 * std::sin (h) };
            case clap:
            {
                const auto g = t < 0.038 ? 1.5 * std::exp (-std::fmod (t, 0.012) / 0.004) : 0.0;
                return { std::min (g + 0.55, 1.7) };
            }
            case shaker: return { 1.0 - fadingExp (t, 0.009, shakerSettled), 0.18 * std::sin (0.12 * h) + 0.8 };
            case clave: return { 0.28 * std::sin (1.4 * h) * std::exp (-t / 0.025) + 0.74 * std::sin (h) };
            default: return {};
        }
    }

    double Renderer::voice (const Common& c, const Voice& v, double env) const noexcept
    {
        switch (instrument)
        {
            case snare: return c.first + (tone + 0.65) * v.lowNoise + 0.24 * v.d;
            case closedHat:
            case openHat: return c.first + 0.45 * v.d + c.second;
            case clap: return c.first * v.lowNoise;
            case shaker: return c.first * v.d * c.second;
            case zap: return std::sin (0.85 * std::sin (v.modulator) * env + carrier);
            default: return c.first;
        }
    }

    double Renderer::colour (int source, Voice& v, double t, double V, double env) const noexcept
    {
        const auto h = carrier;
        const auto phi = v.modulator;
        if (source == digital)
        {
            const auto m = std::sin (std::exp (-t / (0.66 * decay)) * std::sin (phi) * (2.6 * tone + 1.1) + h);
            const bool noisy = instrument == closedHat || instrument == openHat || instrument == shaker;
            return noisy ? 0.32 * m + 0.58 * V : 0.76 * m + 0.33 * V;
        }
        if (source == fx)
        {
            if (index % (kit + 3) == 0)
                v.held = std::sin (2.0 * std::sin (0.73 * phi) + ratio * h) + tone * v.lowNoise;
            const auto c = std::cos (2.5 * std::sin (39.0 * t) + twoPi * t * (6 * kit + 19));
            return 0.65 * v.held * (0.48 * c + 0.52) + 0.37 * V + 0.26 * std::sin ((env + 1.37) * h);
        }
        return V;
    }

    void Renderer::next (float (&out)[sourceCount]) noexcept
    {
        const auto t = index / rate;
        const auto env = std::exp (-t / decay);
        // Once the sweep's term no longer changes 1 + W·e it never will again.
        if (! sweepSettled)
            sweepFactor = 1.0 + sweepDepth * std::exp (-t / sweepTime);
        sweepSettled = sweepFactor == 1.0;
        carrier += sweepFactor * frequency * twoPi / rate;
        const auto click = std::exp (-t / 0.004);
        const auto ramp = std::min (t / 0.00065, 1.0);

        for (auto& v : voices)
        {
            if (! v.active)
                continue;
            v.x = 2.0 * (double) v.random.nextFloat() - 1.0;
            v.d = v.x - v.previousNoise;
            v.lowNoise += (v.x - v.lowNoise) * (0.12 + 0.46 * tone);
            v.modulator += frequency * twoPi * v.modulatorRatio / rate;
        }

        const auto shared = common (t);
        for (int a = 0; a < sourceCount; ++a)
        {
            auto& v = voices[a];
            if (! v.active)
                continue;
            const auto V = colour (a, v, t, voice (shared, v, env), env);
            out[a] = (float) (std::tanh ((V * env + click * v.d * (0.24 * tone + 0.13)) * (1.0 + 0.65 * tone)) * ramp);
            v.previousNoise = v.x;
        }
        ++index;
    }
} // namespace originals

namespace
{
    // The tail fades to zero over its last 100 samples; then the gain rule.
    void finish (std::vector<float>& buffer)
    {
        const auto n = (int) buffer.size();
        for (int i = 0; i < std::min (originals::fadeLength, n); ++i)
            buffer[(size_t) (n - 1 - i)] = (float) (buffer[(size_t) (n - 1 - i)] * (i / 100.0));
        normaliseSample (buffer);
    }

    std::array<std::vector<float>, originals::sourceCount> render (int instrument, int kit, unsigned sources)
    {
        originals::Renderer renderer (instrument, kit, sources);
        const auto n = (size_t) renderer.length();
        std::array<std::vector<float>, originals::sourceCount> buffers;
        std::vector<size_t> active;
        for (size_t a = 0; a < buffers.size(); ++a)
        {
            if ((sources >> a & 1u) == 0)
                continue;
            buffers[a].resize (n);
            active.push_back (a);
        }
        float out[originals::sourceCount] = {};
        for (size_t i = 0; i < n; ++i)
        {
            renderer.next (out);
            for (auto a : active)
                buffers[a][i] = out[a];
        }
        for (auto a : active)
            finish (buffers[a]);
        return buffers;
    }
} // namespace

std::vector<float> synthesiseOriginalSound (int source, int instrument, int kit)
{
    return std::move (render (instrument, kit, 1u << source)[(size_t) source]);
}

std::array<std::vector<float>, originals::sourceCount> synthesiseOriginalSources (int instrument, int kit)
{
    return render (instrument, kit, (1u << originals::sourceCount) - 1);
}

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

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

    Renderer::Renderer (int a, int k, int j) noexcept
        : source (a), instrument (k), kit (j),
          frequency (originalInstruments[k].frequency * kitVoicing[j].tune),
          decay (decayOf (k, j)),
          tone (kitVoicing[j].tone),
          sweep (kitVoicing[j].sweep),
          ratio (kitVoicing[j].ratio),
          sweepTime (k == zap ? 0.064 : 0.022),
          sweepDepth ((k == kick ? 3.7 : k == zap ? 5.2 : 0.26) * sweep),
          modulatorRatio (a == digital ? ratio + 1.41 : 1.13),
          count (originals::length (a, k, j)),
          random (seed (a, k, j))
    {
    }

    double Renderer::voice (double t, double env, double d) noexcept
    {
        const auto h = carrier;
        const auto s = lowNoise;
        const auto T = tone;
        // sin (h) only where the voice uses it: the sines dominate the cost.
        switch (instrument)
        {
            case kick: return 0.15 * std::sin (2.0 * h) * std::exp (-t / 0.034) + std::tanh ((T + 1.15) * std::sin (h));
            case snare: return 0.55 * std::sin (h) * std::exp (-t / 0.06) + (T + 0.65) * s + 0.24 * d;
            case closedHat:
            case openHat: return 0.25 * std::sin (1.72 * h) * std::sin (2.31 * h) + 0.45 * d + 0.17 * std::sin (1.34 * h);
            case rim: return 0.37 * std::sin (1.64 * h) + 0.5 * std::sin (h) + 0.25 * std::sin (2.43 * h);
            case lowTom: return std::sin (h) + 0.23 * std::sin (1.53 * h) * std::exp (-t / 0.09);
            case metalHit:
            case bell: return 0.24 * std::sin ((0.22 * ratio + 3.52) * h) + 0.28 * std::sin (2.71 * h) + 0.55 * std::sin (h);
            case clap:
            {
                const auto g = t < 0.038 ? 1.5 * std::exp (-std::fmod (t, 0.012) / 0.004) : 0.0;
                return std::min (g + 0.55, 1.7) * s;
            }
            case shaker: return (1.0 - fadingExp (t, 0.009, shakerSettled)) * d * (0.18 * std::sin (0.12 * h) + 0.8);
            case clave: return 0.28 * std::sin (1.4 * h) * std::exp (-t / 0.025) + 0.74 * std::sin (h);
            case zap: return std::sin (0.85 * modulatorSine() * env + h);
            default: break;
        }
        return 0.0;
    }

    // exp (−t / constant) that reads as exactly 0 once 1 − e can no longer
    // differ from 1: later values are smaller still.
    double Renderer::fadingExp (double t, double constant, bool& settled) noexcept
    {
        if (settled)
            return 0.0;
        const auto e = std::exp (-t / constant);
        settled = 1.0 - e == 1.0;
        return e;
    }

    double Renderer::modulatorSine() noexcept
    {
        if (! modulatorSineReady)
            modulatorSineValue = std::sin (modulator);
        modulatorSineReady = true;
        return modulatorSineValue;
    }

    double Renderer::colour (double t, double V, double env) noexcept
    {
        const auto h = carrier;
        const auto phi = modulator;
        if (source == digital)
        {
            const auto m = std::sin (std::exp (-t / (0.66 * decay)) * modulatorSine() * (2.6 * tone + 1.1) + h);
            const bool noisy = instrument == closedHat || instrument == openHat || instrument == shaker;
            return noisy ? 0.32 * m + 0.58 * V : 0.76 * m + 0.33 * V;
        }
        if (source == fx)
        {
            if (index % (kit + 3) == 0)
                held = std::sin (2.0 * std::sin (0.73 * phi) + ratio * h) + tone * lowNoise;
            const auto c = std::cos (2.5 * std::sin (39.0 * t) + twoPi * t * (6 * kit + 19));
            return 0.65 * held * (0.48 * c + 0.52) + 0.37 * V + 0.26 * std::sin ((env + 1.37) * h);
        }
        return V;
    }

    float Renderer::next() noexcept
    {
        const auto t = index / rate;
        const auto env = std::exp (-t / decay);
        const auto x = 2.0 * (double) random.nextFloat() - 1.0;
        // Once the sweep's term no longer changes 1 + W·e it never will again.
        if (! sweepSettled)
            sweepFactor = 1.0 + sweepDepth * std::exp (-t / sweepTime);
        sweepSettled = sweepFactor == 1.0;
        carrier += sweepFactor * frequency * twoPi / rate;
        const auto click = std::exp (-t / 0.004);
        const auto d = x - previousNoise;
        lowNoise += (x - lowNoise) * (0.12 + 0.46 * tone);
        modulator += frequency * twoPi * modulatorRatio / rate;
        modulatorSineReady = false;

        const auto V = colour (t, voice (t, env, d), env);
        const auto out = std::tanh ((V * env + click * d * (0.24 * tone + 0.13)) * (1.0 + 0.65 * tone))
                         * std::min (t / 0.00065, 1.0);
        previousNoise = x;
        ++index;
        return (float) out;
    }
} // namespace originals

std::vector<float> synthesiseOriginalSound (int source, int instrument, int kit)
{
    originals::Renderer renderer (source, instrument, kit);
    std::vector<float> buffer ((size_t) renderer.length());
    for (auto& sample : buffer)
        sample = renderer.next();

    // The tail fades to zero over its last 100 samples.
    const auto n = (int) buffer.size();
    for (int i = 0; i < std::min (originals::fadeLength, n); ++i)
        buffer[(size_t) (n - 1 - i)] = (float) (buffer[(size_t) (n - 1 - i)] * (i / 100.0));

    normaliseSample (buffer);
    return buffer;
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

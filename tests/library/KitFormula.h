/*
 * Computes one kit sound sample by sample: a swept oscillator and seeded noise are mixed by
 * instrument, reshaped by source, then enveloped and saturated. KitFormulaTest compares the result
 * with the block renderer almost bit for bit, so constants, the order of operations and the one
 * random draw per sample all matter.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <cmath>
#include <vector>

// The kit synthesis formula for one sound, written the plain way: one
// sample at a time, one source, the maths library's functions. The library
// build renders the same formula in blocks with its own functions; this is
// what it is checked against. Returns the samples before the tail fade and
// normalisation.
namespace quarn::reference
{
// a is the source (0 to 2), k the instrument (0 to 11) and j the kit (0 to 7). Nothing checks
// them, and k and j index the tables directly.
inline std::vector<float> kitFormula (int a, int k, int j)
{
    const double tune[] = { 1.0, 0.83, 1.21, 0.94, 0.74, 1.32, 1.08, 0.91 };
    const double decayRow[] = { 1.0, 1.34, 0.69, 0.83, 1.73, 1.11, 0.61, 1.51 };
    const double toneRow[] = { 0.38, 0.16, 0.65, 0.85, 0.22, 0.57, 0.92, 0.44 };
    const double sweepRow[] = { 1.2, 0.68, 1.65, 1.31, 1.04, 0.53, 0.79, 1.88 };
    const double ratioRow[] = { 1.4, 1.15, 2.25, 1.75, 2.76, 3.12, 1.94, 2.46 };
    const double baseFrequency[] = { 51, 172, 4250, 730, 97, 486, 166, 3200, 2900, 1270, 536, 310 };
    const double baseDecay[] = { 0.21, 0.105, 0.038, 0.045, 0.23, 0.22, 0.11, 0.21, 0.062, 0.047, 0.31, 0.17 };
    const double R = 32000.0, twoPi = 2.0 * juce::MathConstants<double>::pi;

    const double F = baseFrequency[k] * tune[j], tau = baseDecay[k] * decayRow[j], T = toneRow[j];
    const double W0 = sweepRow[j], Q = ratioRow[j];
    // Six decay times bring the envelope down to about 0.0025. For k = 0, j = 0 the length is 6 *
    // 0.21 + 0.03 = 1.29 s, about 41280 samples.
    const int N = (int) ((6.0 * tau + 0.03) * R);
    // The seed depends only on the arguments, so the same sound gets the same noise on every run.
    juce::Random random (31 * k + j + 137 * a + 3401);
    const double A = k == 11 ? 0.064 : 0.022;
    const double W = (k == 0 ? 3.7 : k == 11 ? 5.2 : 0.26) * W0;
    const double C = a == 1 ? Q + 1.41 : 1.13;

    std::vector<float> out ((size_t) N);
    double h = 0, phi = 0, s = 0, p = 0, v = 0;
    for (int i = 0; i < N; ++i)
    {
        const double t = i / R;
        const double env = std::exp (-t / tau);
        const double x = 2.0 * (double) random.nextFloat() - 1.0;
        // The pitch starts at F * (1 + W) and falls towards F. For k = 0, j = 0, W is 3.7 * 1.2 =
        // 4.44, so it drops from about 277 Hz to 51 Hz.
        h += (1.0 + W * std::exp (-t / A)) * F * twoPi / R;
        const double S = std::sin (h);
        const double click = std::exp (-t / 0.004);
        const double d = x - p;
        // A one-pole low-pass of the noise, opened further by a larger T; d above is the opposite,
        // a difference that favours high frequencies.
        s += (x - s) * (0.12 + 0.46 * T);
        phi += F * twoPi * C / R;

        double V = 0;
        switch (k)
        {
            case 0: V = 0.15 * std::sin (2.0 * h) * std::exp (-t / 0.034) + std::tanh ((T + 1.15) * S); break;
            case 1: V = 0.55 * S * std::exp (-t / 0.06) + (T + 0.65) * s + 0.24 * d; break;
            case 2:
            case 7: V = 0.25 * std::sin (1.72 * h) * std::sin (2.31 * h) + 0.45 * d + 0.17 * std::sin (1.34 * h); break;
            case 3: V = 0.37 * std::sin (1.64 * h) + 0.5 * S + 0.25 * std::sin (2.43 * h); break;
            case 4: V = S + 0.23 * std::sin (1.53 * h) * std::exp (-t / 0.09); break;
            case 5:
            case 10: V = 0.24 * std::sin ((0.22 * Q + 3.52) * h) + 0.28 * std::sin (2.71 * h) + 0.55 * S; break;
            case 6:
            {
                // Bursts restart every 12 ms and stop at 38 ms. The gain peaks at 1.5 + 0.55 =
                // 2.05, is capped at 1.7, and settles at 0.55.
                const double g = t < 0.038 ? 1.5 * std::exp (-std::fmod (t, 0.012) / 0.004) : 0.0;
                V = std::min (g + 0.55, 1.7) * s;
                break;
            }
            case 8: V = (1.0 - std::exp (-t / 0.009)) * d * (0.18 * std::sin (0.12 * h) + 0.8); break;
            case 9: V = 0.28 * std::sin (1.4 * h) * std::exp (-t / 0.025) + 0.74 * S; break;
            default: V = std::sin (0.85 * std::sin (phi) * env + h); break;
        }

        if (a == 1)
        {
            const double m = std::sin (std::exp (-t / (0.66 * tau)) * std::sin (phi) * (2.6 * T + 1.1) + h);
            V = (k == 2 || k == 7 || k == 8) ? 0.32 * m + 0.58 * V : 0.76 * m + 0.33 * V;
        }
        else if (a == 2)
        {
            // Sample and hold: v changes every j + 3 samples and keeps its value between them.
            // Sample 0 always sets it.
            if (i % (j + 3) == 0)
                v = std::sin (2.0 * std::sin (0.73 * phi) + Q * h) + T * s;
            const double c = std::cos (2.5 * std::sin (39.0 * t) + twoPi * t * (6 * j + 19));
            // The tremolo factor 0.48 * c + 0.52 stays between 0.04 and 1.
            V = 0.65 * v * (0.48 * c + 0.52) + 0.37 * V + 0.26 * std::sin ((env + 1.37) * h);
        }

        // The click has its own 4 ms decay outside env. The final ramp starts at zero and lasts
        // 0.65 ms, about 21 samples.
        out[(size_t) i] = (float) (std::tanh ((V * env + click * d * (0.24 * T + 0.13)) * (1.0 + 0.65 * T))
                                   * std::min (t / 0.00065, 1.0));
        p = x;
    }
    return out;
}
} // namespace quarn::reference

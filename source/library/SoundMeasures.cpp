#include "library/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>

namespace quarn::measures
{
namespace
{
    constexpr double pi = 3.14159265358979323846;

    // In-place radix-2 FFT; the size is a power of two.
    void fft (std::vector<std::complex<double>>& x)
    {
        const size_t n = x.size();
        for (size_t i = 1, j = 0; i < n; ++i)
        {
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap (x[i], x[j]);
        }
        for (size_t len = 2; len <= n; len <<= 1)
        {
            const double angle = -2.0 * pi / (double) len;
            const std::complex<double> step (std::cos (angle), std::sin (angle));
            for (size_t i = 0; i < n; i += len)
            {
                std::complex<double> w (1.0, 0.0);
                for (size_t k = 0; k < len / 2; ++k)
                {
                    const auto u = x[i + k], v = x[i + k + len / 2] * w;
                    x[i + k] = u + v;
                    x[i + k + len / 2] = u - v;
                    w *= step;
                }
            }
        }
    }

    float peakOf (const std::vector<float>& samples)
    {
        float peak = 0.0f;
        for (auto s : samples)
            peak = std::max (peak, std::abs (s));
        return peak;
    }

} // namespace

Spectrum spectrumOf (const std::vector<float>& samples, double rate)
{
    const size_t start = onsetOf (samples);
    const size_t n = std::min (samples.size() - std::min (start, samples.size()), (size_t) rate);
    Spectrum out;
    if (n < 16)
        return out;
    size_t size = 64;
    while (size < n)
        size <<= 1;
    std::vector<std::complex<double>> bins (size);
    for (size_t i = 0; i < n; ++i)
    {
        const double window = 0.5 - 0.5 * std::cos (2.0 * pi * (double) i / (double) (n - 1));
        bins[i] = samples[start + i] * window;
    }
    fft (bins);
    double total = 0.0, weighted = 0.0, low = 0.0, high = 0.0;
    for (size_t k = 1; k <= size / 2; ++k)
    {
        const double f = (double) k * rate / (double) size, p = std::norm (bins[k]);
        total += p;
        weighted += p * f;
        low += f < 150.0 ? p : 0.0;
        high += f > 5000.0 ? p : 0.0;
    }
    if (total <= 0.0)
        return out;
    return { weighted / total, low / total, high / total };
}

double levelBeforeFinalFade (const std::vector<float>& samples, double rate)
{
    const float peak = peakOf (samples);
    const size_t end = samples.size();
    if (peak <= 0.0f || end <= shortestStored)
        return -200.0;
    // The pipeline closes every take with a 12 ms fade (a quarter of the take
    // at most), and takes it had to shorten to 7 s with a 250 ms one.
    const size_t fade = end >= (size_t) (7.0 * rate) - 1 ? (size_t) (0.25 * rate)
                                                         : std::min (end / 4, (size_t) (0.012 * rate));
    const size_t stop = end - fade;
    const size_t window = std::min ((size_t) (0.03 * rate), end / 8);
    const size_t begin = stop > window ? stop - window : 0;
    float level = 0.0f;
    for (size_t i = begin; i < stop; ++i)
        level = std::max (level, std::abs (samples[i]));
    return level > 0.0f ? 20.0 * std::log10 (level / peak) : -200.0;
}

uint64_t contentHash (const std::vector<float>& samples)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a over the bit patterns
    for (auto s : samples)
    {
        uint32_t bits;
        std::memcpy (&bits, &s, sizeof bits);
        for (int b = 0; b < 4; ++b)
        {
            h ^= (bits >> (8 * b)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    return h ^ (uint64_t) samples.size();
}

size_t onsetOf (const std::vector<float>& samples)
{
    const float threshold = peakOf (samples) * 0.1f;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs (samples[i]) >= threshold && threshold > 0.0f)
            return i;
    return 0;
}

double alignedCorrelation (const std::vector<float>& a, const std::vector<float>& b)
{
    const size_t oa = onsetOf (a), ob = onsetOf (b);
    double best = 0.0;
    for (int lag = -3; lag <= 3; ++lag)
    {
        const long startA = (long) oa - std::min ((long) oa, (long) ob) + std::max (lag, 0);
        const long startB = (long) ob - std::min ((long) oa, (long) ob) + std::max (-lag, 0);
        const long n = std::min ((long) a.size() - startA, (long) b.size() - startB);
        if (n <= 0)
            continue;
        double ab = 0.0;
        for (long i = 0; i < n; ++i)
            ab += (double) a[(size_t) (startA + i)] * (double) b[(size_t) (startB + i)];
        best = std::max (best, ab);
    }
    // Normalised by the whole energy of both, so a short sound that matches
    // only the head of a long one does not count as the same recording.
    double ea = 0.0, eb = 0.0;
    for (auto s : a)
        ea += (double) s * s;
    for (auto s : b)
        eb += (double) s * s;
    return ea > 0.0 && eb > 0.0 ? best / std::sqrt (ea * eb) : 0.0;
}

FamilyVerdict judgeFamily (int family, const Spectrum& s)
{
    // Family indices of the catalogue (see familyNames).
    enum
    {
        kick = 0,
        snare = 1,
        hat = 2,
        cymbal = 5,
        clap = 6,
        shaker = 7,
        bell = 9
    };
    switch (family)
    {
        case kick:
            // Even a clicky kick keeps a quarter of its power below 150 Hz.
            if (s.lowShare < 0.25 && s.centroidHz > 250.0)
                return { false, "a kick with little below 150 Hz" };
            break;
        case snare:
        case clap:
            // A snare may have a big body, but then its wires or claps lift its
            // centre above 1 kHz; a low tone alone is a tom or a kick.
            if (s.lowShare > 0.6 && s.centroidHz < 1000.0)
                return { false, "a backbeat sound that is mostly a low tone" };
            break;
        case hat:
        case shaker:
            if (s.centroidHz < 600.0)
                return { false, "a hat or shaker centred below 600 Hz" };
            if (s.lowShare > 0.6 && s.centroidHz < 1500.0)
                return { false, "a hat or shaker that is mostly a low thud" };
            break;
        case cymbal:
            // Metal hits, bells of cymbals and brake drums sit from 500 Hz up.
            if (s.lowShare > 0.3)
                return { false, "a metal sound with much of its power below 150 Hz" };
            if (s.centroidHz < 500.0)
                return { false, "a metal sound centred below 500 Hz" };
            break;
        case bell:
            if (s.lowShare > 0.5)
                return { false, "a bell with most of its power below 150 Hz" };
            break;
        default: break; // toms, hand drums, tuned percussion, FX and basses come in every size
    }
    return {};
}
} // namespace quarn::measures

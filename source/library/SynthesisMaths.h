#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// Exponential, sine, cosine and hyperbolic tangent for the synthesised kits, within a few
// units in the last place of a double, so that the float samples they end in
// are the maths library's. They are inline and free of branches and calls,
// so loops over a block of samples run several values at once, where one
// call into the library per value left the processor waiting. Plain double
// arithmetic also gives the same bits on every processor and in both builds,
// where the library picks its code by processor at run time.
namespace quarn::synthesis
{
namespace detail
{
    // pi/2 in three parts: the first two have 33 significant bits, so their
    // products with a quadrant number below 2^20 are exact.
    constexpr double halfPi1 = 1.5707963267341256;
    constexpr double halfPi2 = 6.077100506303966e-11;
    constexpr double halfPi3 = 2.0222662487959506e-21;
    constexpr double twoOverPi = 0.6366197723675814;
    // ln 2 in two parts; the first has 32 significant bits.
    constexpr double ln2High = 0.6931471803691238;
    constexpr double ln2Low = 1.9082149292705877e-10;
    constexpr double inverseLn2 = 1.4426950408889634;
    // Adding and subtracting 1.5 * 2^52 rounds to the nearest integer.
    constexpr double roundingShift = 6755399441055744.0;

    constexpr double inverseFactorial (int n)
    {
        double f = 1.0;
        for (int i = 2; i <= n; ++i)
            f *= i;
        return 1.0 / f;
    }

    template <int n>
    constexpr double inv = inverseFactorial (n);

    inline double nearestInteger (double x)
    {
        return (x + roundingShift) - roundingShift;
    }

    // sin r for |r| <= pi/4: the Taylor series to r^17, whose first omitted
    // term is below 1e-19.
    inline double sineKernel (double r)
    {
        const double z = r * r;
        double p = inv<17>;
        p = p * z - inv<15>;
        p = p * z + inv<13>;
        p = p * z - inv<11>;
        p = p * z + inv<9>;
        p = p * z - inv<7>;
        p = p * z + inv<5>;
        p = p * z - inv<3>;
        return r + r * z * p;
    }

    // cos r for |r| <= pi/4: the series to r^18.
    inline double cosineKernel (double r)
    {
        const double z = r * r;
        double p = -inv<18>;
        p = p * z + inv<16>;
        p = p * z - inv<14>;
        p = p * z + inv<12>;
        p = p * z - inv<10>;
        p = p * z + inv<8>;
        p = p * z - inv<6>;
        p = p * z + inv<4>;
        return 1.0 - 0.5 * z + z * z * p;
    }

    // sin x with quarter turns added: x = q pi/2 + r, and the quadrant
    // (q + quarters) mod 4 picks the kernel and the sign.
    inline double quadrantSine (double x, double quarters)
    {
        const double q = nearestInteger (x * twoOverPi);
        const double r = ((x - q * halfPi1) - q * halfPi2) - q * halfPi3;
        // Both kernels and a select by arithmetic, without branches: 1 * c +
        // 0 * s is exactly c. Rounding q / 4 - 3/8 and q / 2 - 1/4 floors them.
        const double n = q + quarters;
        const double quadrant = n - 4.0 * nearestInteger (n * 0.25 - 0.375); // 0, 1, 2 or 3
        const double upper = nearestInteger (quadrant * 0.5 - 0.25);         // 0 or 1
        const double odd = quadrant - 2.0 * upper;                           // 0 or 1
        const double value = odd * cosineKernel (r) + (1.0 - odd) * sineKernel (r);
        return value * (1.0 - 2.0 * upper);
    }

    // 2^k for a whole number k from -1022 to 1023.
    inline double powerOfTwo (double k)
    {
        const double shifted = k + roundingShift; // k in the low bits
        uint64_t bits;
        std::memcpy (&bits, &shifted, sizeof (bits));
        bits = (bits + 1023) << 52;
        double result;
        std::memcpy (&result, &bits, sizeof (result));
        return result;
    }

    // e^r - 1 for |r| <= ln2 / 2: the series to r^13.
    inline double expm1Kernel (double r)
    {
        double p = inv<13>;
        p = p * r + inv<12>;
        p = p * r + inv<11>;
        p = p * r + inv<10>;
        p = p * r + inv<9>;
        p = p * r + inv<8>;
        p = p * r + inv<7>;
        p = p * r + inv<6>;
        p = p * r + inv<5>;
        p = p * r + inv<4>;
        p = p * r + inv<3>;
        p = p * r + inv<2>;
        return r + r * r * p;
    }

    // e^y - 1 for -700 <= y <= 700, with full relative precision near 0:
    // e^y = 2^k e^r, so e^y - 1 = 2^k (e^r - 1) + (2^k - 1).
    inline double expm1 (double y)
    {
        const double k = nearestInteger (y * inverseLn2);
        const double r = (y - k * ln2High) - k * ln2Low;
        const double scale = powerOfTwo (k);
        return scale * expm1Kernel (r) + (scale - 1.0);
    }
} // namespace detail

// e^y, for y up to 700; below -700 it gives e^-700 (about 1e-304) where the
// true value is smaller still, which no float sample can tell apart.
inline double exp (double y)
{
    y = std::min (std::max (y, -700.0), 700.0);
    const double k = detail::nearestInteger (y * detail::inverseLn2);
    const double r = (y - k * detail::ln2High) - k * detail::ln2Low;
    return detail::powerOfTwo (k) * (detail::expm1Kernel (r) + 1.0);
}

// For finite x up to about 10^5 in size (quadrant products stay exact).
inline double sin (double x)
{
    return detail::quadrantSine (x, 0.0);
}
inline double cos (double x)
{
    return detail::quadrantSine (x, 1.0);
}

// For finite x: tanh x = -m / (m + 2) with m = e^(-2|x|) - 1, with the sign
// of x. From |x| = 22 on, tanh is 1 to within 1e-19.
inline double tanh (double x)
{
    const double a = std::min (std::fabs (x), 22.0);
    const double m = detail::expm1 (-2.0 * a);
    return std::copysign (-m / (m + 2.0), x);
}
} // namespace quarn::synthesis

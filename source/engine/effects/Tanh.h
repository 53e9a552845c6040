#pragma once

#include <cmath>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define QUARN_TANH_SSE2 1
#endif

namespace quarn
{
// tanh to within a few ulps at about a quarter of std::tanh's cost: an odd series
// near 0, where (1 - e) / (1 + e) would cancel, and the exponential form beyond.
inline float tanhFast (float x) noexcept
{
    const float a = std::abs (x);
    if (a < 0.1f)
    {
        const float x2 = x * x;
        return x * (1.0f + x2 * (-1.0f / 3.0f + x2 * (2.0f / 15.0f + x2 * (-17.0f / 315.0f))));
    }
    const float e = std::exp (-2.0f * a);
    return std::copysign ((1.0f - e) / (1.0f + e), x);
}

// The same for four values at once, in place.
inline void tanhFast4 (float* values) noexcept
{
#if QUARN_TANH_SSE2
    const __m128 x = _mm_loadu_ps (values);
    const __m128 signBit = _mm_set1_ps (-0.0f);
    const __m128 a = _mm_andnot_ps (signBit, x);

    // e = exp (-2a): n = round (-2a / ln 2), a polynomial for the rest, 2^n from the exponent bits.
    const __m128 v = _mm_max_ps (_mm_mul_ps (a, _mm_set1_ps (-2.0f)), _mm_set1_ps (-87.0f));
    const __m128i n = _mm_cvtps_epi32 (_mm_mul_ps (v, _mm_set1_ps (1.44269504088896341f)));
    const __m128 nf = _mm_cvtepi32_ps (n);
    __m128 r = _mm_sub_ps (v, _mm_mul_ps (nf, _mm_set1_ps (0.693359375f)));
    r = _mm_sub_ps (r, _mm_mul_ps (nf, _mm_set1_ps (-2.12194440e-4f)));
    __m128 p = _mm_set1_ps (1.9875691500e-4f);
    p = _mm_add_ps (_mm_mul_ps (p, r), _mm_set1_ps (1.3981999507e-3f));
    p = _mm_add_ps (_mm_mul_ps (p, r), _mm_set1_ps (8.3334519073e-3f));
    p = _mm_add_ps (_mm_mul_ps (p, r), _mm_set1_ps (4.1665795894e-2f));
    p = _mm_add_ps (_mm_mul_ps (p, r), _mm_set1_ps (1.6666665459e-1f));
    p = _mm_add_ps (_mm_mul_ps (p, r), _mm_set1_ps (5.0000001201e-1f));
    p = _mm_add_ps (_mm_add_ps (_mm_mul_ps (_mm_mul_ps (p, r), r), r), _mm_set1_ps (1.0f));
    const __m128 twoToN = _mm_castsi128_ps (_mm_slli_epi32 (_mm_add_epi32 (n, _mm_set1_epi32 (127)), 23));
    const __m128 e = _mm_mul_ps (p, twoToN);

    const __m128 one = _mm_set1_ps (1.0f);
    const __m128 far = _mm_or_ps (_mm_div_ps (_mm_sub_ps (one, e), _mm_add_ps (one, e)), _mm_and_ps (signBit, x));

    const __m128 x2 = _mm_mul_ps (x, x);
    __m128 s = _mm_add_ps (_mm_mul_ps (x2, _mm_set1_ps (-17.0f / 315.0f)), _mm_set1_ps (2.0f / 15.0f));
    s = _mm_add_ps (_mm_mul_ps (x2, s), _mm_set1_ps (-1.0f / 3.0f));
    s = _mm_mul_ps (x, _mm_add_ps (_mm_mul_ps (x2, s), one));

    const __m128 near = _mm_cmplt_ps (a, _mm_set1_ps (0.1f));
    _mm_storeu_ps (values, _mm_or_ps (_mm_and_ps (near, s), _mm_andnot_ps (near, far)));
#else
    for (int i = 0; i < 4; ++i)
        values[i] = tanhFast (values[i]);
#endif
}
} // namespace quarn

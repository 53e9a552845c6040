#pragma once

#include <cmath>

namespace quarntest
{
// A sample a host can take: finite and not subnormal.
inline bool isClean (float x)
{
    const int kind = std::fpclassify (x);
    return kind == FP_ZERO || kind == FP_NORMAL;
}
} // namespace quarntest

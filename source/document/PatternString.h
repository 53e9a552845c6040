#pragma once

#include <string_view>

namespace quarn
{
// One character of a pattern string: "X" accent, "x" hit, "g" ghost, "." rest;
// any other character is a normal hit.
enum class PatternHit
{
    accent,
    normal,
    ghost,
    rest
};

constexpr PatternHit patternHit (char c) noexcept
{
    switch (c)
    {
        case 'X': return PatternHit::accent;
        case 'g': return PatternHit::ghost;
        case '.': return PatternHit::rest;
        default: return PatternHit::normal;
    }
}

// Pattern strings repeat: step k reads character k modulo the length. An
// empty string is all rests.
constexpr PatternHit patternHitAt (std::string_view pattern, int position) noexcept
{
    if (pattern.empty() || position < 0)
        return PatternHit::rest;
    return patternHit (pattern[(size_t) position % pattern.size()]);
}
} // namespace quarn

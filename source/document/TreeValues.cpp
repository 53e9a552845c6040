/*
 * Turns loosely typed tree attributes into ints and bools. The tree overloads handle absence
 * through the property pointer, then pass a present value to the var overload, which picks a
 * conversion by its type.
 */
#include "document/TreeValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn
{
namespace
{
    constexpr int64_t intMin = std::numeric_limits<int>::min();
    constexpr int64_t intMax = std::numeric_limits<int>::max();

    int saturate (int64_t v) noexcept
    {
        return (int) std::clamp (v, intMin, intMax);
    }

    // Leading white space, an optional minus sign, then decimal digits up to the
    // first other character; no digits reads as 0.
    int parseDecimal (const juce::String& text) noexcept
    {
        auto p = text.getCharPointer().findEndOfWhitespace();
        const bool negative = *p == '-';
        if (negative)
            ++p;
        int64_t v = 0;
        // Capping at intMax + 1 keeps the next multiplication far inside 64 bits however many
        // digits follow, and still lets "-2147483648" come out exactly as intMin.
        for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
            v = std::min<int64_t> (v * 10 + (int64_t) (c - '0'), intMax + 1);
        return saturate (negative ? -v : v);
    }
} // namespace

int readInt (const juce::var& value, int fallback) noexcept
{
    if (value.isInt() || value.isBool())
        return (int) value;
    if (value.isInt64())
        return saturate ((juce::int64) value);
    if (value.isDouble())
    {
        const double d = (double) value;
        // NaN would pass through the clamp unchanged, and casting it to int is undefined.
        if (std::isnan (d))
            return fallback;
        // Clamped while still a double, so infinities and huge values become the nearest int limit
        // before the cast.
        return (int) std::clamp (d, (double) intMin, (double) intMax);
    }
    if (value.isString())
        return parseDecimal (value.toString());
    return fallback;
}

int readInt (const juce::ValueTree& tree, const juce::Identifier& name, int fallback)
{
    const auto* value = tree.getPropertyPointer (name);
    return value != nullptr ? readInt (*value, fallback) : fallback;
}

int readClamped (const juce::ValueTree& tree, const juce::Identifier& name, int fallback, int low, int high)
{
    // The fallback is clamped too; low must not exceed high.
    return std::clamp (readInt (tree, name, fallback), low, high);
}

bool readBool (const juce::ValueTree& tree, const juce::Identifier& name, bool fallback)
{
    const auto* value = tree.getPropertyPointer (name);
    return value != nullptr ? (bool) *value : fallback;
}
} // namespace quarn

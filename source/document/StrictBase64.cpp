/*
 * Decodes base64 four characters at a time through a lookup table built at compile time, refusing
 * the whole text at the first malformed group.
 */
#include "document/StrictBase64.h"

#include <array>

namespace quarn
{
namespace
{
    // Both markers lie above the digit values 0..63, so one comparison with padding catches
    // either.
    constexpr int padding = 64;
    constexpr int invalid = 255;

    constexpr std::array<uint8_t, 256> makeTable()
    {
        std::array<uint8_t, 256> table {};
        for (auto& entry : table)
            entry = invalid;
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            table[(uint8_t) alphabet[i]] = (uint8_t) i;
        table[(uint8_t) '='] = padding;
        return table;
    }

    constexpr auto table = makeTable();
} // namespace

bool decodeBase64 (const char* text, size_t length, std::vector<uint8_t>& out)
{
    if (length % 4 != 0)
        return false;

    std::vector<uint8_t> bytes;
    bytes.reserve (length / 4 * 3);
    for (size_t i = 0; i < length; i += 4)
    {
        const bool last = i + 4 == length;
        uint8_t v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = table[(uint8_t) text[i + (size_t) k]];

        if (v[0] >= padding || v[1] >= padding || v[2] == invalid || v[3] == invalid)
            return false;
        const bool padded = v[2] == padding || v[3] == padding;
        // Padding is accepted only in the last group, and a third-place "=" needs a fourth.
        if (padded && (! last || (v[2] == padding && v[3] != padding)))
            return false;

        // "TWE=" has the values 19, 22, 4 and padding, which give the two bytes 77 and 97.
        bytes.push_back ((uint8_t) ((v[0] << 2) | (v[1] >> 4)));
        if (v[2] != padding)
        {
            bytes.push_back ((uint8_t) ((v[1] << 4) | (v[2] >> 2)));
            if (v[3] != padding)
                bytes.push_back ((uint8_t) ((v[2] << 6) | v[3]));
        }
    }
    // Reached only when each group was valid; empty text also gets here and yields no bytes.
    out = std::move (bytes);
    return true;
}
} // namespace quarn

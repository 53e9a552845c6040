#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarn
{
// Decodes standard base64 (RFC 4648 alphabet, "=" padding, no white space).
// Returns false for any text that is not exactly that: a length that is not a
// multiple of 4, a character outside the alphabet, or padding anywhere but at
// the very end. The output is replaced only on success.
bool decodeBase64 (const char* text, size_t length, std::vector<uint8_t>& out);
} // namespace quarn

#pragma once

#include <cstddef>

namespace quarn
{
// JUCE's XML parser recurses once per nested element, so a document nested a
// few thousand levels deep overflows the stack before any check can refuse
// it. This scan runs before parsing and accepts only text whose elements nest
// at most maxDepth deep. It over-counts rather than under-counts wherever its
// reading could differ from the parser's: tag and attribute names must be
// ASCII, and declarations, comments and CDATA ("<!"), as well as processing
// instructions other than one leading XML header, are refused. Our own
// writer produces none of these.
bool xmlNestsWithin (const char* text, size_t length, int maxDepth);
} // namespace quarn

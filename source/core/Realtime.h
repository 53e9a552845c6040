#pragma once

// Marks a function that must never block, allocate or take a lock. Clang
// checks it under RealtimeSanitizer (scripts/sanitize rtsan) for everything
// the function calls; other compilers ignore the mark.
#if defined(__clang__) && defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::nonblocking)
#define QUARN_NONBLOCKING [[clang::nonblocking]]
#endif
#endif
#ifndef QUARN_NONBLOCKING
#define QUARN_NONBLOCKING
#endif

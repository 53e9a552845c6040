/*
 * Replaces the global operator new and delete, so that heap requests made through them are counted
 * per thread while an AllocationScope is open. The new operators go through two helpers that raise
 * a thread-local count and then take memory from the C runtime, and the deletes give it back the
 * matching way. The scope zeroes the count and sets the flag on opening, and clears the flag on
 * closing. Where a sanitizer owns these operators, a scope reads zero.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>
#if defined(_WIN32)
#include <malloc.h>
#endif

// ThreadSanitizer and AddressSanitizer bring their own operator new and
// delete, which cannot be replaced again: under them nothing is counted (the
// allocation checks run in the other builds).
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define QUARN_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define QUARN_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef QUARN_COUNT_ALLOCATIONS
#define QUARN_COUNT_ALLOCATIONS 1
#endif

namespace
{
// Flag and count are per thread, so allocations on other threads leave a scope's count alone.
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

#if QUARN_COUNT_ALLOCATIONS
void* allocate (std::size_t size)
{
    if (counting)
        ++allocations;
    // malloc may answer a zero-size request with null, which would look like exhausted memory
    // here, so one byte is requested instead.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (counting)
        ++allocations;
    // Outside Windows the size is rounded up to a multiple of the alignment: 100 bytes at 64
    // become (163 / 64) * 64 = 128.
    const auto a = static_cast<std::size_t> (alignment);
#if defined(_WIN32)
    // Windows has no aligned_alloc; its aligned blocks need _aligned_free.
    if (void* p = _aligned_malloc (size == 0 ? 1 : size, a))
#else
    if (void* p = std::aligned_alloc (a, ((size + a - 1) / a) * a))
#endif
        return p;
    throw std::bad_alloc();
}

void freeAligned (void* p) noexcept
{
#if defined(_WIN32)
    _aligned_free (p);
#else
    std::free (p);
#endif
}
#endif
} // namespace

#if QUARN_COUNT_ALLOCATIONS
void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow form reports failure as null; an exception leaving this noexcept function would
    // end the program.
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new (std::size_t size, std::align_val_t a)
{
    return allocateAligned (size, a);
}
void* operator new[] (std::size_t size, std::align_val_t a)
{
    return allocateAligned (size, a);
}
void operator delete (void* p) noexcept
{
    std::free (p);
}
void operator delete[] (void* p) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::align_val_t) noexcept
{
    freeAligned (p);
}
void operator delete[] (void* p, std::align_val_t) noexcept
{
    freeAligned (p);
}
void operator delete (void* p, std::size_t, std::align_val_t) noexcept
{
    freeAligned (p);
}
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept
{
    freeAligned (p);
}
#endif

namespace quarntest
{
AllocationScope::AllocationScope()
{
    // Opening a scope discards the thread's earlier count, so scopes on one thread must not be
    // nested.
    allocations = 0;
    counting = true;
}

AllocationScope::~AllocationScope()
{
    counting = false;
}

std::size_t AllocationScope::count() const
{
    return allocations;
}
} // namespace quarntest

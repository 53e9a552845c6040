#pragma once

#include <cstddef>

// Counts heap allocations made by the current thread while a scope is open.
namespace quarntest
{
class AllocationScope
{
public:
    AllocationScope();
    ~AllocationScope();
    std::size_t count() const;
};
} // namespace quarntest

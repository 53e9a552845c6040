#pragma once

#include <cstddef>

// Counts heap allocations on the current thread while a scope is open. The
// host defines the global allocation functions, so a loaded plug-in's
// allocations are counted too.
namespace quarnhost
{
class AllocationScope
{
public:
    AllocationScope();
    ~AllocationScope();
    std::size_t count() const;
};
} // namespace quarnhost

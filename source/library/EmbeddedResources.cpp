/*
 * Gives access to the embedded resource table by position or by identifier, deriving each size
 * from the begin and end pointers.
 */
#include "library/EmbeddedResources.h"

#include <cstring>

namespace quarn::resources
{
int count()
{
    return detail::tableCount;
}

Resource at (int index)
{
    // An index out of range gives a Resource with null pointers and size 0, so callers test a
    // pointer before using it.
    if (index < 0 || index >= detail::tableCount)
        return {};
    const auto& raw = detail::table[index];
    return { raw.identifier, raw.fileName, raw.begin, static_cast<size_t> (raw.end - raw.begin) };
}

const void* getNamed (const char* identifier, size_t& size)
{
    size = 0;
    if (identifier == nullptr)
        return nullptr;
    for (int i = 0; i < detail::tableCount; ++i)
    {
        if (std::strcmp (detail::table[i].identifier, identifier) == 0)
        {
            size = static_cast<size_t> (detail::table[i].end - detail::table[i].begin);
            return detail::table[i].begin;
        }
    }
    return nullptr;
}
} // namespace quarn::resources

#pragma once

#include <cstddef>

// The named resources compiled into the plug-in: the catalogue and groove
// documents and the sample archives. Bytes are read in place, never copied.
namespace quarn::resources
{
struct Resource
{
    const char* identifier = nullptr; // file name with '-' dropped and '.' as '_', e.g. "acoustic00_zip"
    const char* fileName = nullptr;   // e.g. "acoustic00.zip"
    const void* data = nullptr;
    size_t size = 0;
};

int count();
Resource at (int index);                                     // in file-name order
const void* getNamed (const char* identifier, size_t& size); // nullptr and size 0 when absent

namespace detail
{
    struct RawResource
    {
        const char* identifier;
        const char* fileName;
        const char* begin;
        const char* end;
    };
    extern const RawResource table[];
    extern const int tableCount;
} // namespace detail
} // namespace quarn::resources

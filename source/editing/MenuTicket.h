#pragma once

#include <cstdint>

namespace quarn
{
// What a menu or dialog saw when it opened. Its result is dropped when the
// pattern version or the selected track moved on since.
struct MenuTicket
{
    int32_t version = 0;
    int32_t selectedTrack = 0;
};
} // namespace quarn

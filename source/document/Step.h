#pragma once

#include <cstdint>

namespace quarn
{
// One cell of a track. A step whose fields equal the defaults and that is off
// is empty: the tree writer stores only non-empty steps.
struct Step
{
    bool on = false;
    uint8_t vel = 100;    // 1..127
    uint8_t chance = 100; // 0..100 percent
    int8_t ms = 0;        // -45..45, negative plays early
    uint8_t repeat = 1;   // 1..8 ratchet hits inside the step
    uint8_t pitch = 60;   // 0..127
    uint8_t len = 4;      // 1..16 sixteenths

    bool isEmpty() const noexcept { return *this == Step {}; }

    bool operator== (const Step& o) const noexcept
    {
        return on == o.on && vel == o.vel && chance == o.chance && ms == o.ms && repeat == o.repeat && pitch == o.pitch
            && len == o.len;
    }
    bool operator!= (const Step& o) const noexcept { return ! (*this == o); }
};
} // namespace quarn

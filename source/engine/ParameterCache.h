#pragma once

#include "document/Audibility.h"
#include "document/Sequence.h"

#include <array>
#include <atomic>

namespace quarn
{
// Raw value pointers of every parameter the audio thread reads, looked up
// once (core/ParameterBinding.h binds them to the processor's value tree)
// so that a block never searches the value-tree state. Only Value fields and
// arrays of them: the binding test counts them.
struct ParameterCache
{
    using Value = std::atomic<float>*;

    std::array<Value, maxTracks> tune {}, decay {}, volume {}, pan {};
    std::array<Value, maxTracks> toDrive {}, toRoom {}, toEcho {}, toCrush {}, toDelay {}, toReverb {};
    std::array<Value, maxTracks> mute {}, solo {};

    Value drive {}, tone {}, driveMix {}, size {}, tail {}, roomMix {}, driveOn {}, roomOn {}, master {}, bpm {};
    Value echoTime {}, echoFeedback {}, echoMix {}, bits {}, hold {}, crushMix {}, echoOn {}, crushOn {};
    Value delayMs {}, delayFeedback {}, delayMix {}, hallSize {}, hallDamp {}, hallMix {}, delayOn {}, reverbOn {};
    Value punch {};

    static float read (Value v) noexcept { return v->load (std::memory_order_relaxed); }
    static bool isOn (Value v) noexcept { return read (v) >= 0.5f; }
};

// The audibility rule (document/Audibility.h) over the cached "muteN" and
// "soloN" switches.
std::array<bool, maxTracks> audibleTracks (const ParameterCache& parameters, int tracks, PadReach reach) noexcept;
} // namespace quarn

#pragma once

#include "core/Processor.h"

namespace quarn
{
// Reaches the processor's lock and timer so tests can hold the lock or drive
// the housekeeping tick by hand.
struct ProcessorTestAccess
{
    static juce::SpinLock& lock (Processor& p) { return p.sequenceLock; }
    static void tick (Processor& p) { p.timerCallback(); }
};
} // namespace quarn

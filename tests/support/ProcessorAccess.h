#pragma once

#include "core/Processor.h"

namespace quarn
{
// Reaches the processor's lock, timer and engine so tests can hold the lock,
// drive the housekeeping tick by hand or look at the voices.
struct ProcessorTestAccess
{
    static juce::SpinLock& lock (Processor& p) { return p.sequenceLock; }
    static void tick (Processor& p) { p.timerCallback(); }
    static Engine& engine (Processor& p) { return p.engine; }
    // The words only the transport calls and the audio thread write, for
    // tests that set up a state without going through them.
    static TransportState& transport (Processor& p) { return p.transportState; }
    static DisplayState& display (Processor& p) { return p.displayState; }
    // What the message thread does when it next runs: announce the parameter
    // changes made on other threads.
    static void announceToHost (Processor& p) { p.hostAnnouncements.announcePending(); }
    // The epoch the audio thread records with (read it on the audio thread).
    static int32_t audioEpoch (const Processor& p) { return p.audioEpoch; }
};
} // namespace quarn

#pragma once

#include "editing/CommandIds.h"

namespace quarn
{
class Processor;

// The sequencer clock as the sync button's menu chooses it.
enum class ClockChoice
{
    internal = commandIds::internalClock,
    followHost = commandIds::followHost,
    incomingMidiOnly = commandIds::midiOnly
};

// The clock of the processor's pattern now.
ClockChoice currentClock (Processor& processor);

// Stops the transport, then sets `host` and `midiOnly` in one edit. Clock
// settings are not pattern edits: no history entry. False for a choice that is
// none of the three.
bool chooseClock (Processor& processor, int choice);

// The MIDI input bank (15 tracks each); false when the pattern has no such bank.
bool chooseMidiBank (Processor& processor, int bank);
} // namespace quarn

/*
 * Maps the menu's clock ids onto the pattern's two flags and back, and picks the MIDI bank.
 */
#include "editing/ClockCommands.h"

#include "core/Processor.h"
#include "engine/MidiMap.h"

namespace quarn
{
ClockChoice currentClock (Processor& processor)
{
    const auto s = processor.snapshot();
    // midiOnly is tested first, so it wins even when host is set too.
    if (s.midiOnly)
        return ClockChoice::incomingMidiOnly;
    return s.host ? ClockChoice::followHost : ClockChoice::internal;
}

bool chooseClock (Processor& processor, int choice)
{
    if (choice < (int) ClockChoice::internal || choice > (int) ClockChoice::incomingMidiOnly)
        return false;
    processor.stop();
    processor.edit ([choice] (Sequence& s) {
        s.host = choice == (int) ClockChoice::followHost;
        s.midiOnly = choice == (int) ClockChoice::incomingMidiOnly;
    });
    return true;
}

bool chooseMidiBank (Processor& processor, int bank)
{
    const int tracks = processor.snapshot().tracks;
    // With 15 tracks per bank, 16 tracks allow bank 1 (15 < 16) but 15 tracks do not.
    if (bank < 0 || bank * tracksPerMidiBank >= tracks)
        return false;
    processor.edit ([bank] (Sequence& s) { s.midiBank = bank; });
    return true;
}
} // namespace quarn

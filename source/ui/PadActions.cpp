/*
 * Triggers the sound first, then moves the selection only if the pad differs, so repeated hits on
 * one pad leave the track selection alone.
 */
#include "ui/PadActions.h"

#include "core/Processor.h"
#include "editing/EditSession.h"

namespace quarn
{
void strikePad (Processor& processor, EditSession& session, int pad, int velocity)
{
    processor.triggerPad (pad, velocity);
    if (pad != session.selectedPad())
    {
        session.setSelectedPad (pad);
        if (pad < processor.snapshot().tracks)
            session.setSelectedTrack (pad);
    }
    session.refresh();
}
} // namespace quarn

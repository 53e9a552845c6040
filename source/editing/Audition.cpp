/*
 * Makes an audition press a toggle: the track already in clipDisplayTrack gets a stop request
 * instead.
 */
#include "editing/Audition.h"

#include "core/Processor.h"

namespace quarn
{
void pressAudition (Processor& processor, int track)
{
    if (processor.display().clipDisplayTrack.load() == track)
        processor.requestClipStop();
    else
        processor.audition (track, 60, 127);
}
} // namespace quarn

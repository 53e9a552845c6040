/*
 * A press requests a stop if clipDisplayTrack holds this track, and otherwise auditions it.
 */
#include "clips/Audition.h"

#include "core/Processor.h"

namespace quarn
{
void pressAudition (Processor& processor, int track)
{
    if (processor.clipDisplayTrack.load() == track)
        processor.clipStopRequest = true;
    else
        processor.audition (track, 60, 127);
}
} // namespace quarn

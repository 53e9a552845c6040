/*
 * Turns a track header key into a session command after checking the selected track against a
 * snapshot. Copy, paste and cut return the clipboard command's own answer, while duplicate and
 * remove test the track count here and then report true.
 */
#include "editing/TrackKeys.h"

#include "core/Processor.h"
#include "editing/CommandIds.h"
#include "editing/EditSession.h"

namespace quarn
{
bool trackKeyCommand (EditSession& session, Processor& processor, TrackKey key)
{
    const auto s = processor.snapshot();
    const int track = session.selectedTrack();
    if (s.tracks == 0 || track >= s.tracks)
        return false;
    switch (key)
    {
        case TrackKey::copyEntire: return session.clipboardCommand (commandIds::copyEntire);
        case TrackKey::copyStepsOnly: return session.clipboardCommand (commandIds::copySteps);
        case TrackKey::paste: return session.clipboardCommand (commandIds::pasteTrack);
        case TrackKey::cut: return session.clipboardCommand (commandIds::cutTrack);
        case TrackKey::duplicate:
            if (s.tracks >= maxTracks)
                return false;
            session.addTrack (s.lanes[(size_t) track], true);
            return true;
        case TrackKey::remove:
            if (s.tracks < 2)
                return false;
            session.moveOrRemoveTrack (0);
            return true;
    }
    // Reached only by a value outside the enum, as each case returns.
    return false;
}
} // namespace quarn

#pragma once

namespace quarn
{
class EditSession;
class Processor;

// The keys of a focused track header: Ctrl+C, Ctrl+Shift+C, Ctrl+D, Ctrl+V,
// Ctrl+X and Delete.
enum class TrackKey
{
    copyEntire,
    copyStepsOnly,
    duplicate,
    paste,
    cut,
    remove
};

// Runs the key's command on the selected track. False when it does not apply
// (no tracks, duplicate at 256 tracks, cut or delete of the only track, steps
// of an audio track, paste of an empty clipboard): the key then travels on.
bool trackKeyCommand (EditSession& session, Processor& processor, TrackKey key);
} // namespace quarn

#pragma once

namespace quarn
{
class EditSession;
class Processor;

// A strike on a pad, from the mouse or a pad key: the processor plays it (and
// records it while armed); the pad becomes the selected pad and, when it has
// a track, that track the selected track; the window refreshes. A pad beyond
// the track count still plays its default sound and leaves the track alone.
void strikePad (Processor& processor, EditSession& session, int pad, int velocity);
} // namespace quarn

#pragma once

namespace quarn
{
class Processor;

// The clip panel's "Audition" button: plays the track's clip once from the
// start of its window, or stops every one-shot when that track's is the one
// playing.
void pressAudition (Processor& processor, int track);
} // namespace quarn

/*
 * Decides once per block where the sequencer stands and how fast it moves, from either the
 * internal transport or the host. begin and finish form a pair around the rendering of a block:
 * finish stores the end position and flags that the next begin compares against to find jumps and
 * restarts.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
PlayRange playRangeOf (const Sequence& s) noexcept
{
    if (s.loopBlock && s.rangeStart < s.rangeEnd)
        return { s.rangeStart, s.rangeEnd };
    if (s.loopBlock)
    {
        const int first = stepsPerBlock * s.bar;
        // A bar at or beyond the pattern's end yields an empty range, never a negative one.
        return { first, std::max (first, std::min (first + stepsPerBlock, s.length())) };
    }
    return { 0, std::max (0, s.length()) };
}

void Clock::prepare (int32_t currentStopCount) noexcept
{
    lastBlockEnd = -1.0;
    wasPlaying = false;
    wasHostSynced = false;
    // Stops counted before this call must not look new to the first block.
    seenStopCount = currentStopCount;
    internalPosition = 0.0;
}

BlockClock Clock::begin (const ClockInputs& in, const Sequence& sequence) noexcept
{
    BlockClock c;
    c.running = in.playing;
    c.position = internalPosition;
    c.tempo = in.bpm;

    if (in.host)
    {
        c.hostSynced = true;
        c.running = in.host->playing;
        // PPQ counts quarter notes, so 2.5 becomes sixteenth 10.
        c.position = in.host->ppq * 4.0;
        if (in.host->bpm)
            c.tempo = *in.host->bpm;
    }
    c.tempo = std::clamp (c.tempo, minTempo, maxTempo);
    if (sequence.midiOnly)
        c.running = false;

    const bool stopped = in.stopCount != seenStopCount;
    // Pausing is the one way to halt the internal transport and keep its position.
    if (! c.hostSynced && (stopped || wasHostSynced || (! c.running && ! in.paused)))
        internalPosition = c.position = 0.0;

    c.stopClips = in.clipStopRequested || stopped;
    seenStopCount = in.stopCount;

    c.positionJumped = ! wasPlaying || ! c.running || std::abs (c.position - lastBlockEnd) > 0.00001;
    // A sixteenth lasts 15 / tempo seconds: 6000 samples at 48000 Hz and 120 BPM.
    c.samplesPerStep = in.sampleRate * 15.0 / c.tempo;
    c.range = playRangeOf (sequence);
    return c;
}

ClockDisplay Clock::finish (const BlockClock& c, int frames, bool paused) noexcept
{
    ClockDisplay d;
    const bool showPaused = ! c.hostSynced && paused;
    if ((c.running && c.position >= 0.0) || showPaused)
    {
        if (c.range.length() > 0 && c.position >= 0.0)
        {
            const double s = std::floor (c.position);
            // Position 21.25 in range [0, 16) shows as 5.25.
            const int pos = c.range.positionOf ((int64_t) s);
            d.position = (float) ((c.position - s) + pos);
            d.step = pos % stepsPerBlock;
            d.block = pos / stepsPerBlock;
        }
    }

    const double end = c.position + frames / c.samplesPerStep;
    if (c.running)
        internalPosition = end;
    lastBlockEnd = end;
    wasPlaying = c.running;
    wasHostSynced = c.hostSynced;
    return d;
}
} // namespace quarn

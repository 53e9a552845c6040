/*
 * Turns each track's chunk into panned, gated contributions to the dry bus, the sends and the
 * separate drive-to-room bus. beginChunk must come before mixTrack, because the gate targets are
 * read from the audibility it stores. mixTrack first brings the track's ramps up to the chunk's
 * start, then mixes frame by frame. Ramps are not advanced while a track is silent; the frame
 * where it last ended tells how much to catch up.
 */
#include "engine/TrackMix.h"

#include "engine/ParameterCache.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    // The send number selects the parameter array; a value outside the named cases reads the
    // reverb send.
    const ParameterCache::Value& sendValue (const ParameterCache& p, Buses::Send send, int t) noexcept
    {
        switch (send)
        {
            case Buses::drive: return p.toDrive[(size_t) t];
            case Buses::room: return p.toRoom[(size_t) t];
            case Buses::echo: return p.toEcho[(size_t) t];
            case Buses::crush: return p.toCrush[(size_t) t];
            case Buses::delay: return p.toDelay[(size_t) t];
            default: return p.toReverb[(size_t) t];
        }
    }
} // namespace

bool TrackMix::Ramps::isMoving() const noexcept
{
    if (cl.isMoving() || cr.isMoving() || w.isMoving() || gate.isMoving())
        return true;
    return std::any_of (sends.begin(), sends.end(), [] (const auto& s) { return s.isMoving(); });
}

void TrackMix::prepare (double sampleRate) noexcept
{
    // The length is kept here as well as in the ramps, since bringUpToDate compares a track's idle
    // time with it.
    rampLength = rampFrames (rampSeconds::track, sampleRate);
    for (auto& r : ramps)
    {
        for (auto* ramp : { &r.cl, &r.cr, &r.w, &r.gate })
            ramp->setLength (rampLength);
        for (auto& s : r.sends)
            s.setLength (rampLength);
        r.started = false; // the first use jumps to the targets
    }
}

void TrackMix::beginChunk (const ParameterCache& parameters, int trackCount) noexcept
{
    // Playback: the pads beyond the pattern sound too.
    audible = audibleTracks (parameters, trackCount, PadReach::sixteenPads);
}

TrackMix::Controls TrackMix::targetsOf (const ParameterCache& p, int t) const noexcept
{
    Controls c;
    const float pan = ParameterCache::read (p.pan[(size_t) t]) / 100.0f;
    // Pan 50 gives cl = sqrt(0.5), about 0.71, and cr = sqrt(1.5), about 1.22; the squares add up
    // to 2 at any pan from -100 to 100. The max keeps a value past either end from reaching sqrt
    // as a negative.
    c.cl = std::sqrt (std::max (0.0f, 1.0f - pan));
    c.cr = std::sqrt (std::max (0.0f, 1.0f + pan));
    // Half the pan amount: at full pan w is 0.5, which makes both sides of a stereo pair their
    // average before the gains apply.
    c.w = std::abs (pan) / 2.0f;
    c.gate = audible[(size_t) t] ? 1.0f : 0.0f;
    for (int s = 0; s < Buses::sendCount; ++s)
        c.sends[(size_t) s] = ParameterCache::read (sendValue (p, (Buses::Send) s, t)) / 100.0f;
    return c;
}

void TrackMix::bringUpToDate (Ramps& r, const Controls& c, int64_t chunkStart) noexcept
{
    // Zero when the track was also mixed in the chunk just before this one, otherwise the frames
    // it sat out.
    const int64_t idle = chunkStart - r.lastFrame;
    // A track silent for a whole ramp starts at its targets: no one heard the change.
    if (! r.started || idle >= rampLength)
    {
        r.cl.jumpTo (c.cl);
        r.cr.jumpTo (c.cr);
        r.w.jumpTo (c.w);
        r.gate.jumpTo (c.gate);
        for (int s = 0; s < Buses::sendCount; ++s)
            r.sends[(size_t) s].jumpTo (c.sends[(size_t) s]);
        r.started = true;
        return;
    }
    // The old ramps must use up the gap before new targets are set; otherwise a change made now
    // would start partway through its ramp.
    const int gap = (int) idle;
    for (auto* ramp : { &r.cl, &r.cr, &r.w, &r.gate })
        ramp->skip (gap);
    for (auto& s : r.sends)
        s.skip (gap);
    r.cl.setTarget (c.cl);
    r.cr.setTarget (c.cr);
    r.w.setTarget (c.w);
    r.gate.setTarget (c.gate);
    for (int s = 0; s < Buses::sendCount; ++s)
        r.sends[(size_t) s].setTarget (c.sends[(size_t) s]);
}

void TrackMix::mixTrack (const ParameterCache& parameters, int t, const float* x, const float* stereoLeft,
                         const float* stereoRight, int frames, int64_t chunkStart, Buses& buses) noexcept
{
    auto& r = ramps[(size_t) t];
    bringUpToDate (r, targetsOf (parameters, t), chunkStart);
    // Records the end of this chunk, from which the next call measures the idle time.
    r.lastFrame = chunkStart + frames;

    // Decided once for the whole chunk. With every ramp at rest, the loop reuses the values
    // fetched before it and skips the per-frame updates.
    const bool moving = r.isMoving();
    std::array<float, Buses::sendCount> s {};
    for (int k = 0; k < Buses::sendCount; ++k)
        s[(size_t) k] = r.sends[(size_t) k].current();
    // Moving ramps count as a send even when the current amounts are all zero, because one may be
    // rising from zero during this chunk.
    bool anySend = std::any_of (s.begin(), s.end(), [] (float v) { return v != 0.0f; }) || moving;

    const bool stereo = stereoLeft != nullptr && stereoRight != nullptr;
    float cl = r.cl.current(), cr = r.cr.current(), w = r.w.current(), a = r.gate.current();
    for (int f = 0; f < frames; ++f)
    {
        if (moving)
        {
            cl = r.cl.next();
            cr = r.cr.next();
            w = r.w.next();
            a = r.gate.next();
            for (int k = 0; k < Buses::sendCount; ++k)
                s[(size_t) k] = r.sends[(size_t) k].next();
        }
        float left, right;
        if (stereo)
        {
            const float xL = x[f] + stereoLeft[f], xR = x[f] + stereoRight[f];
            // Moves part of the side difference across. With xL = 1, xR = 0 and w = 0.25, m is
            // 0.25 and the pair becomes 0.75 and 0.25 before the gains.
            const float m = (xL - xR) * w;
            left = (xL - m) * cl * a;
            right = (xR + m) * cr * a;
        }
        else
        {
            // A mono source pans with the square-root law: m = (xL - xR) w = 0.
            left = x[f] * cl * a;
            right = x[f] * cr * a;
        }
        buses.dry.left[(size_t) f] += left;
        buses.dry.right[(size_t) f] += right;
        if (! anySend)
            continue;
        // The sends take the signal after pan and gate, so a muted track fades out of the effects
        // together with the dry sum.
        for (int k = 0; k < Buses::sendCount; ++k)
        {
            buses.sends[(size_t) k].left[(size_t) f] += s[(size_t) k] * left;
            buses.sends[(size_t) k].right[(size_t) f] += s[(size_t) k] * right;
        }
        // The share that goes to both units is the product of the two amounts: 0.5 and 0.5 give
        // 0.25. It is summed on its own bus besides the ordinary drive and room sends.
        const float intoRoom = s[Buses::room] * s[Buses::drive];
        buses.driveRoom.left[(size_t) f] += intoRoom * left;
        buses.driveRoom.right[(size_t) f] += intoRoom * right;
    }
}

bool TrackMix::anySend (const ParameterCache& parameters, Buses::Send send) const noexcept
{
    // The parameter catches a send that is about to rise; the ramp's current value catches one
    // still fading after its parameter reached zero. All possible tracks are scanned, not just
    // those of the pattern.
    for (int t = 0; t < maxTracks; ++t)
        if (ParameterCache::read (sendValue (parameters, send, t)) != 0.0f
            || ramps[(size_t) t].sends[(size_t) send].current() != 0.0f)
            return true;
    return false;
}
} // namespace quarn

/*
 * Mixes a block chunk by chunk, from the tracks' signals to the clipped stereo output. mixChunk
 * refreshes the controls, decides which units have work, sums the tracks into the buses, then runs
 * runBuses, the hall and room, and runMaster in that order, because each stage reads buffers the
 * one before it filled. Level changes go through ramps that advance once per mixed frame. prepare
 * must come first, and updatePeaks closes a block by collecting the peaks its chunks left behind.
 */
#include "engine/Mix.h"

#include "engine/ParameterCache.h"
#include "engine/TrackAccumulators.h"
#include "engine/mix/MasterLevels.h"
#include "engine/mix/SoftClipper.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    // A unit that is switched off gets a target of 0, so it fades out over the ramp instead of
    // being cut. A mix of 35 gives 0.35.
    float blendOf (const ParameterCache::Value& mix, const ParameterCache::Value& on) noexcept
    {
        return ParameterCache::isOn (on) ? ParameterCache::read (mix) / 100.0f : 0.0f;
    }
} // namespace

void Mix::prepare (double newSampleRate, const ParameterCache& parameters)
{
    sampleRate = newSampleRate;
    trackMix.prepare (sampleRate);
    drive.prepare (sampleRate);
    crusher.prepare (sampleRate);
    echo.prepare (sampleRate);
    delay.prepare (sampleRate);
    room.prepare (sampleRate);
    hall.prepare (sampleRate);
    punch.prepare (sampleRate);
    for (auto& level : levels)
        level.setLength (rampFrames (rampSeconds::global, sampleRate));
    // These values lie far outside the settings' ranges, so the first comparison in updateControls
    // reports a change and each compared unit receives its settings.
    lastControls.fill (-1.0e30f);
    lastTempo = -1.0;
    // The delay lines take their time directly once, at their first setting.
    // That is left to the first block, with its tempo and the settings of that
    // moment (a state may be restored in between), so that it does not glide
    // from a guess made here.
    updateControls (parameters, std::nullopt);
    // Jumping to the targets lets the first block start at the set levels rather than ramp towards
    // them.
    for (auto& level : levels)
        level.jumpTo (level.target());
    blockPeakLeft = blockPeakRight = 0.0f;
}

// Ramps and remembered controls are left alone, so the units keep their settings and a level in
// motion carries on.
void Mix::reset() noexcept
{
    drive.reset();
    crusher.reset();
    echo.reset();
    delay.reset();
    room.reset();
    hall.reset();
    punch.reset();
    blockPeakLeft = blockPeakRight = 0.0f;
}

// Unit settings and return levels, passed on only when they change.
void Mix::updateControls (const ParameterCache& p, std::optional<double> tempo) noexcept
{
    // The order matters: the calls to changed below address these slots by index, in pairs from 0
    // to 7. The zeros at the end only fill the array up to the size of lastControls.
    const float now[16] = { ParameterCache::read (p.drive),
                            ParameterCache::read (p.tone),
                            ParameterCache::read (p.bits),
                            ParameterCache::read (p.hold),
                            ParameterCache::read (p.echoTime),
                            ParameterCache::read (p.echoFeedback),
                            ParameterCache::read (p.delayMs),
                            ParameterCache::read (p.delayFeedback),
                            ParameterCache::read (p.size),
                            ParameterCache::read (p.tail),
                            ParameterCache::read (p.hallSize),
                            ParameterCache::read (p.hallDamp),
                            0.0f,
                            0.0f,
                            0.0f,
                            0.0f };
    auto changed = [&] (int first, int count) {
        bool any = false;
        for (int i = first; i < first + count; ++i)
            any = any || now[i] != lastControls[(size_t) i];
        return any;
    };
    if (changed (0, 2))
        drive.setControls (now[0], now[1]);
    if (changed (2, 2))
        crusher.setControls (now[2], now[3]);
    if (tempo.has_value())
    {
        // The echo time is counted in sixteenths, so a new tempo must reach the echo even when its
        // own two settings stand still.
        if (changed (4, 2) || *tempo != lastTempo)
            echo.setControls (now[4], *tempo, now[5]);
        if (changed (6, 2))
            delay.setControls (now[6], now[7]);
    }
    // Room and hall are handed their values on each call, without the comparison used for the
    // units above.
    room.setSettings (now[8], now[9]);
    hall.setControls (now[10], now[11]);
    std::copy (std::begin (now), std::end (now), lastControls.begin());
    // This must follow the copy above, which has just stored the current echo and delay values.
    // Overwriting slots 4 to 7 makes the first call with a tempo see them as changed.
    if (tempo.has_value())
        lastTempo = *tempo;
    else
        std::fill (lastControls.begin() + 4, lastControls.begin() + 8, -1.0e30f); // still to be set

    levels[driveBlend].setTarget (blendOf (p.driveMix, p.driveOn));
    levels[roomLevel].setTarget (blendOf (p.roomMix, p.roomOn));
    levels[echoLevel].setTarget (blendOf (p.echoMix, p.echoOn));
    levels[crushBlend].setTarget (blendOf (p.crushMix, p.crushOn));
    levels[delayLevel].setTarget (blendOf (p.delayMix, p.delayOn));
    levels[hallLevel].setTarget (blendOf (p.hallMix, p.reverbOn));
    // The qualifier is needed because the enumerator masterGain hides the function of the same
    // name inside the class.
    levels[masterGain].setTarget (quarn::masterGain (ParameterCache::read (p.master)));
    levels[punchAmount].setTarget (ParameterCache::read (p.punch) / 100.0f);
}

bool Mix::anyLevelMoving() const noexcept
{
    return std::any_of (levels.begin(), levels.end(), [] (const auto& l) { return l.isMoving(); });
}

bool Mix::mixChunk (const ParameterCache& parameters, const TrackAccumulators& tracks, const ChunkMixing& chunk,
                    float* left, float* right) noexcept
{
    const int n = chunk.frames;
    updateControls (parameters, chunk.tempo);

    // The delay runs while a track feeds it or its tail still rings, so repeats continue after the
    // last hit.
    const bool delayActive = (chunk.somethingSounds && trackMix.anySend (parameters, Buses::delay))
                          || delay.tailFrames() > 0;
    // Echo and crusher share one flag because runBuses processes them together; either one having
    // input or something left to play keeps both running.
    const bool echoActive = (chunk.somethingSounds
                             && (trackMix.anySend (parameters, Buses::echo)
                                 || trackMix.anySend (parameters, Buses::crush)))
                         || echo.tailFrames() > 0 || crusher.isHolding();
    // A unit that runBuses will leave out is still told how many frames pass.
    if (! delayActive)
        delay.advance (n);
    if (! echoActive)
    {
        echo.advance (n);
        crusher.advance (n);
    }

    // Moving ramps forbid a skip, since they advance only inside runBuses and runMaster; skipping
    // would freeze a fade halfway and resume it at the next sound. The preview also needs the
    // master stage, even with no track sounding.
    const bool skip = ! chunk.somethingSounds && ! delayActive && ! echoActive && ! hall.isActive() && ! room.isActive()
                   && hall.tailFrames() == 0 && chunk.preview == nullptr && ! anyLevelMoving() && drive.isSettled();
    if (skip)
    {
        room.advance (n);
        punch.decay (n);
        return false;
    }

    // Clearing is needed even when nothing sounds, because runBuses reads the buses as the units'
    // input while their tails ring out.
    buses.clear (n);
    if (chunk.somethingSounds)
    {
        trackMix.beginChunk (parameters, chunk.trackCount);
        for (int k = 0; k < tracks.activeTrackCount(); ++k)
        {
            const int t = tracks.activeTrack (k);
            // A mono track passes null for both sides, leaving only the signal from read.
            const bool stereo = tracks.isStereo (t);
            trackMix.mixTrack (parameters, t, tracks.read (t), stereo ? tracks.readLeft (t) : nullptr,
                               stereo ? tracks.readRight (t) : nullptr, n, chunk.start, buses);
        }
    }
    runBuses (n, delayActive, echoActive);
    // Hall and room render in place: their buffers hold the input before these calls and the
    // returns afterwards, which is how runMaster reads them.
    hall.renderChunk (hallInput.left.data(), hallInput.right.data(), n);
    room.renderChunk (roomInput.left.data(), roomInput.right.data(), n);
    runMaster (chunk, left, right);
    return true;
}

// Per frame: the units' returns, drive into room, and the main sum before
// the room and hall returns.
void Mix::runBuses (int n, bool delayActive, bool echoActive) noexcept
{
    const auto& dry = buses.dry;
    const auto& driveRoom = buses.driveRoom;
    const auto& driveSend = buses.sends[Buses::drive];
    for (int f = 0; f < n; ++f)
    {
        const auto at = [f] (const ChunkSignal& s) { return Stereo { s.left[(size_t) f], s.right[(size_t) f] }; };
        const Stereo d = delayActive ? delay.process (at (buses.sends[Buses::delay])) : Stereo {};
        Stereo e, k;
        if (echoActive)
        {
            e = echo.process (at (buses.sends[Buses::echo]));
            k = crusher.process (at (buses.sends[Buses::crush]));
        }
        const auto driven = drive.process (at (driveSend), at (driveRoom));

        // Each ramp is stepped exactly once per frame. A second next() in the same frame would
        // make that fade run twice as fast.
        const float blend = levels[driveBlend].next(), roomL = levels[roomLevel].next();
        const float echoL = levels[echoLevel].next(), crushB = levels[crushBlend].next();
        const float delayL = levels[delayLevel].next(), hallL = levels[hallLevel].next();

        // Adding the scaled difference works as a crossfade: blend 0 leaves the send untouched,
        // blend 1 swaps the clean part for the driven one. With clean 0.2, driven 0.5 and blend
        // 0.5 it adds 0.15.
        const float roomInL = buses.sends[Buses::room].left[(size_t) f]
                            + (driven.intoRoom.left - driveRoom.left[(size_t) f]) * blend;
        const float roomInR = buses.sends[Buses::room].right[(size_t) f]
                            + (driven.intoRoom.right - driveRoom.right[(size_t) f]) * blend;
        roomInput.left[(size_t) f] = roomInL;
        roomInput.right[(size_t) f] = roomInR;
        hallInput.left[(size_t) f] = buses.sends[Buses::hall].left[(size_t) f];
        hallInput.right[(size_t) f] = buses.sends[Buses::hall].right[(size_t) f];

        // The last term takes some of the room's input out of the main sum as the room level
        // rises: at level 0.5 an input of 0.3 lowers it by 0.06.
        main.left[(size_t) f] = dry.left[(size_t) f] + (driven.send.left - driveSend.left[(size_t) f]) * blend
                              + e.left * echoL + k.left * crushB + d.left * delayL - 0.4f * roomL * roomInL;
        main.right[(size_t) f] = dry.right[(size_t) f] + (driven.send.right - driveSend.right[(size_t) f]) * blend
                               + e.right * echoL + k.right * crushB + d.right * delayL - 0.4f * roomL * roomInR;
        // Kept for runMaster, which needs the same ramp values after the room and hall have
        // rendered and must not step those ramps again.
        roomLevels[(size_t) f] = roomL;
        hallLevels[(size_t) f] = hallL;
    }
}

// Per frame: returns, punch, preview, master gain, soft clipper, peaks.
void Mix::runMaster (const ChunkMixing& chunk, float* left, float* right) noexcept
{
    auto& punchRamp = levels[punchAmount];
    for (int f = 0; f < chunk.frames; ++f)
    {
        const auto i = (size_t) f;
        float l = roomLevels[i] * roomInput.left[i] + main.left[i] + hallLevels[i] * hallInput.left[i];
        float r = roomLevels[i] * roomInput.right[i] + main.right[i] + hallLevels[i] * hallInput.right[i];

        // Read before next(), so the frame on which a fade reaches 0 still goes through the punch.
        // Only a ramp resting at 0 resets it.
        const bool punchMoving = punchRamp.isMoving();
        const float k = punchRamp.next();
        if (punchMoving || k != 0.0f)
        {
            // One gain, worked out from both channels, scales both, so the punch does not shift
            // the stereo balance.
            const float gain = punch.process (l, r, k);
            l *= gain;
            r *= gain;
        }
        else
        {
            punch.reset();
        }

        // The preview is mono and joins after the punch, so it does not drive it, yet it still
        // passes the master gain and the clipper.
        const float p = chunk.preview != nullptr ? chunk.preview[f] : 0.0f;
        const float g = master.next();
        l = softClip ((l + p) * g);
        r = softClip ((r + p) * g);
        left[f] = l;
        right[f] = r;
        // Peaks are taken after the clipper and carry over from chunk to chunk, so they cover the
        // whole block.
        blockPeakLeft = std::max (blockPeakLeft, std::abs (l));
        blockPeakRight = std::max (blockPeakRight, std::abs (r));
    }
}

// Call this once per block, after its last chunk: it clears the collected peaks, so the next block
// starts from 0.
void Mix::updatePeaks (float& left, float& right, int frames) noexcept
{
    left = meterPeak (left, blockPeakLeft, frames, sampleRate);
    right = meterPeak (right, blockPeakRight, frames, sampleRate);
    blockPeakLeft = blockPeakRight = 0.0f;
}
} // namespace quarn

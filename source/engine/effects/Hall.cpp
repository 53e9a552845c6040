/*
 * Runs the reverb only while its gate asks for it. setControls holds the gate open after a
 * parameter change; renderChunk feeds the gate the peaks from before and after processing, and
 * separately counts input-free frames to decide when to clear the reverb.
 */
#include "engine/effects/Hall.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
void Hall::prepare (double newSampleRate)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    reverb.setSampleRate (sampleRate);
    lastSize = lastDamp = -1.0f;
    residueFrames = (int) std::ceil (residueSeconds * sampleRate);
    gate.prepare (sampleRate);
    reset();
}

void Hall::reset() noexcept
{
    reverb.reset();
    gate.reset();
    framesWithoutInput = 0;
}

bool Hall::setControls (float hallSize, float hallDamp) noexcept
{
    if (hallSize == lastSize && hallDamp == lastDamp)
        return false;
    lastSize = hallSize;
    lastDamp = hallDamp;
    juce::Reverb::Parameters p;
    p.roomSize = hallSize / 100.0f;
    p.damping = hallDamp / 100.0f;
    p.wetLevel = 1.0f;
    p.dryLevel = 0.0f;
    p.width = 1.0f;
    p.freezeMode = 0.0f;
    reverb.setParameters (p);
    gate.holdFor ((int) std::ceil (sampleRate / 100.0) + 1);
    return true;
}

void Hall::renderChunk (float* left, float* right, int frames) noexcept
{
    // Must be measured before process, which overwrites the input.
    const float in = ActivityGate::peak (left, right, frames);
    if (! gate.needsProcessing (in))
        return;
    process (left, right, frames);
    const float out = ActivityGate::peak (left, right, frames);
    gate.processed (in, out, frames);
    // The count saturates at residueFrames, so the equality stays true until input returns, and a
    // loud tail is cleared only once it drops below residueLevel.
    if (in > 0.0f)
        framesWithoutInput = 0;
    else if ((framesWithoutInput = std::min (residueFrames, framesWithoutInput + frames)) == residueFrames && out > 0.0f
             && out < residueLevel)
        reverb.reset();
}
} // namespace quarn

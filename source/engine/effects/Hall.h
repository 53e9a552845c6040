#pragma once

#include "engine/effects/ActivityGate.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarn
{
// The "Reverb" hall: juce::Reverb at full width, fully wet, never frozen.
class Hall
{
public:
    // Gives the reverb its sample rate (the only allocation) and resets it; the
    // next setControls() always applies its values, and the hall starts inactive.
    void prepare (double sampleRate);
    void reset() noexcept;

    // `hallSize` and `hallDamp` 0..100. Sets the reverb's parameters only when either
    // changed, and then keeps the hall running while the reverb's own 10 ms
    // parameter smoothing settles. Returns whether they changed.
    bool setControls (float hallSize, float hallDamp) noexcept;

    // The reverb itself, in place over n frames.
    void process (float* left, float* right, int frames) noexcept { reverb.processStereo (left, right, frames); }

    // One chunk of the mix: processes in place while there is input, the hall
    // still rings or its parameters settle; otherwise leaves the (silent) buffer alone.
    void renderChunk (float* left, float* right, int frames) noexcept;

    // juce::Reverb's undenormalising rounding leaves a residue of about 1e-7 to 1e-5
    // circulating in its combs for ever, far above the 1e-12 silence floor. Once the
    // hall has had no input for the 15 s the plug-in declares as its tail and its
    // output is below -80 dB, the residue is cleared, so that the hall falls silent
    // and stops half a second later.
    static constexpr double residueSeconds = 15.0;
    static constexpr float residueLevel = 1.0e-4f;

    bool isActive() const noexcept { return gate.isActive(); }
    int tailFrames() const noexcept { return gate.tailFrames(); }
    juce::Reverb::Parameters parameters() const noexcept { return reverb.getParameters(); }

private:
    double sampleRate = 48000.0;
    juce::Reverb reverb;
    float lastSize = -1.0f, lastDamp = -1.0f;
    ActivityGate gate;
    int residueFrames = 720000;
    int framesWithoutInput = 0;
};
} // namespace quarn

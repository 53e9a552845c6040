#pragma once

#include "engine/effects/Stereo.h"

namespace quarn
{
// The "Crush" unit: a quantiser with a sample-and-hold. Its output is the
// difference between the held value and the send, so the mix can blend it.
class Crusher
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    // `bits` 2..16 and `hold` 1..32 (frames at 48 kHz).
    void setControls (float bits, float hold) noexcept;

    // One frame of the crush send; returns held - send.
    Stereo process (Stereo send) noexcept;

    // Moves the hold countdown on by n frames without sampling.
    void advance (int frames) noexcept;

    // A held value is not 0 (the crusher still has output to give).
    bool isHolding() const noexcept { return held.left != 0.0f || held.right != 0.0f; }

    Stereo heldValues() const noexcept { return held; }
    float levels() const noexcept { return levelCount; }
    int holdPeriod() const noexcept { return period; }

private:
    float quantise (float x) const noexcept;

    double sampleRate = 48000.0;
    float levelCount = 127.0f, inverseLevels = 1.0f / 127.0f;
    int period = 1;
    int countdown = 0;
    Stereo held;
};
} // namespace quarn

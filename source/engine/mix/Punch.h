#pragma once

namespace quarn
{
// The master's "Punch" transient shaper: a fast and a slow envelope follower of
// the output's peak; their difference lifts (k > 0) or softens (k < 0) attacks.
class Punch
{
public:
    void prepare (double sampleRate) noexcept;
    // Both followers to 0 (also what the mix does while punch is 0 and not moving).
    void reset() noexcept;

    // Follows one output frame and returns the gain for it; k = punch / 100 (-1..1).
    float process (float left, float right, float k) noexcept;

    // The followers fall as over n silent frames (a skipped chunk).
    void decay (int frames) noexcept;

    float fastEnvelope() const noexcept { return fast; }
    float slowEnvelope() const noexcept { return slow; }

    // 1 - exp (-1000 / (sampleRate * ms)): the one-pole step of a ms time constant.
    static double alpha (double milliseconds, double sampleRate) noexcept;

private:
    double sampleRate = 48000.0;
    float fastAttack = 0.0f, fastRelease = 0.0f, slowAttack = 0.0f, slowRelease = 0.0f;
    double fastDecayLog = 0.0, slowDecayLog = 0.0;
    float fast = 0.0f, slow = 0.0f;
};
} // namespace quarn

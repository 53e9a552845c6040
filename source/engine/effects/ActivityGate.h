#pragma once

namespace quarn
{
// Decides, chunk by chunk, whether a buffer effect must run: while it has input,
// while its output has not stayed at or below 1e-12 for half a second, and while
// a tail counter (frames it must run regardless) is positive.
class ActivityGate
{
public:
    void prepare (double sampleRate) noexcept;
    // Inactive, counters cleared.
    void reset() noexcept;

    bool needsProcessing (float inputPeak) const noexcept { return active || inputPeak > 0.0f || tail > 0; }

    // After the unit processed a chunk of `frames` frames.
    void processed (float inputPeak, float outputPeak, int frames) noexcept;

    // The unit must run for at least this many frames (it is settling).
    void holdFor (int frames) noexcept { tail = frames; }

    bool isActive() const noexcept { return active; }
    int tailFrames() const noexcept { return tail; }
    int silentFrames() const noexcept { return silence; }

    // Largest magnitude in either channel.
    static float peak (const float* left, const float* right, int frames) noexcept;

private:
    int limit = 24000;
    int silence = 0;
    int tail = 0;
    bool active = false;
};
} // namespace quarn

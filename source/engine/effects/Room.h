#pragma once

#include "engine/effects/ActivityGate.h"
#include "engine/effects/DelayLines.h"
#include "engine/effects/LinearRamp.h"
#include "engine/effects/Stereo.h"

#include <array>

namespace quarn
{
// The "Room": four damped delay lines mixed through a Hadamard matrix, each line
// falling by 60 dB in `tail` seconds.
class Room
{
public:
    static constexpr int lineCount = 4;
    static constexpr double defaultSize = 55.0, defaultTail = 1.15;

    // Sizes the lines for the sample rate (the only allocation) and sets size 55,
    // tail 1.15 without ramps; the room starts inactive.
    void prepare (double sampleRate);
    // Clears lines and damping states; the room becomes inactive.
    void reset() noexcept;

    // New size (0..100) and tail (seconds) start the delay and gain ramps;
    // nothing happens while both equal the last ones set.
    void setSettings (float size, float tail) noexcept;

    // The network itself, in place over n frames.
    void process (float* left, float* right, int frames) noexcept;
    // Ramps and write index move on without reading or writing the lines.
    void advance (int frames) noexcept;

    // One chunk of the mix: processes in place while there is input or the room
    // still rings, otherwise advances idly (the buffer, silent, stays as it is).
    void renderChunk (float* left, float* right, int frames) noexcept;
    bool isActive() const noexcept { return gate.isActive(); }

    // Targets of the settings in use (seconds and linear gain).
    static double lineDelaySeconds (int line, double size) noexcept;
    static double lineGain (int line, double size, double tail) noexcept;
    double delayFrames (int line) const noexcept { return delays[(size_t) line].current(); }
    float gain (int line) const noexcept { return gains[(size_t) line].current(); }
    int lineLength() const noexcept { return lines.length(); }

private:
    void applySettings (double size, double tail, bool ramp) noexcept;

    double sampleRate = 48000.0;
    DelayLines<lineCount> lines;
    std::array<float, lineCount> damping {};
    std::array<LinearRamp<double>, lineCount> delays;
    std::array<LinearRamp<float>, lineCount> gains;
    float lastSize = -1.0f, lastTail = -1.0f;
    ActivityGate gate;
};
} // namespace quarn

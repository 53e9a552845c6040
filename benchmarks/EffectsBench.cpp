/*
 * Measures the effect units and the master stages one at a time, apart from the processor. Each
 * benchmark prepares its units once, then feeds them the same chunk again and again without a
 * reset, so the state they keep carries over between iterations. Some units are called frame by
 * frame, while the room and the hall take whole chunks in place. Every benchmark ends in the same
 * helper, which turns the iteration count into a real-time factor.
 */
#include "engine/effects/Crusher.h"
#include "engine/effects/Delay.h"
#include "engine/effects/Drive.h"
#include "engine/effects/Echo.h"
#include "engine/effects/Hall.h"
#include "engine/effects/Room.h"
#include "engine/mix/Punch.h"
#include "engine/mix/SoftClipper.h"

#include <benchmark/benchmark.h>

#include <array>

// Each effect unit over one 256-frame chunk at 48 kHz with a signal at its input,
// at the factory default settings.
namespace
{
constexpr double rate = 48000.0;
constexpr int chunk = 256;

// Input noise between -0.5 and 0.5. The fixed seed makes it equal in every benchmark, and drawing
// left and right in turn gives the two channels different signals.
struct Noise
{
    std::array<float, chunk> left {}, right {};
    Noise()
    {
        juce::Random random (42);
        for (int i = 0; i < chunk; ++i)
        {
            left[(size_t) i] = random.nextFloat() - 0.5f;
            right[(size_t) i] = random.nextFloat() - 0.5f;
        }
    }
};

// Call this after the timed loop, when the iteration count is final. The counter is seconds of
// audio per second of computing: 1,000 chunks are 5.33 s of audio, so 0.01 s of work gives about
// 533.
void perChunk (benchmark::State& run)
{
    run.counters["realtime"] = benchmark::Counter ((double) run.iterations() * chunk / rate,
                                                   benchmark::Counter::kIsRate);
}

void driveChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Drive drive;
    drive.prepare (rate);
    drive.setControls (22.0f, 62.0f);
    for (auto _ : run)
    {
        for (int i = 0; i < chunk; ++i)
        {
            // The second stereo input is the first at half level, so both inputs carry a signal.
            const quarn::Stereo x { in.left[(size_t) i], in.right[(size_t) i] };
            benchmark::DoNotOptimize (drive.process (x, { x.left * 0.5f, x.right * 0.5f }));
        }
    }
    perChunk (run);
}
BENCHMARK (driveChunk);

void crusherChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Crusher crusher;
    crusher.prepare (rate);
    crusher.setControls (7.0f, 6.0f);
    for (auto _ : run)
        for (int i = 0; i < chunk; ++i)
            benchmark::DoNotOptimize (crusher.process ({ in.left[(size_t) i], in.right[(size_t) i] }));
    perChunk (run);
}
BENCHMARK (crusherChunk);

void echoChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Echo echo;
    echo.prepare (rate);
    echo.setControls (3.0f, 124.0, 38.0f);
    for (auto _ : run)
        for (int i = 0; i < chunk; ++i)
            benchmark::DoNotOptimize (echo.process ({ in.left[(size_t) i], in.right[(size_t) i] }));
    perChunk (run);
}
BENCHMARK (echoChunk);

void delayChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Delay delay;
    delay.prepare (rate);
    delay.setControls (285.0f, 36.0f);
    for (auto _ : run)
        for (int i = 0; i < chunk; ++i)
            benchmark::DoNotOptimize (delay.process ({ in.left[(size_t) i], in.right[(size_t) i] }));
    perChunk (run);
}
BENCHMARK (delayChunk);

void roomChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Room room;
    room.prepare (rate);
    room.setSettings (55.0f, 1.15f);
    auto left = in.left, right = in.right;
    for (auto _ : run)
    {
        // The room overwrites the buffers it is given, so the noise is copied in afresh each time;
        // otherwise its own output would become its next input. The two copies, 2,048 bytes in
        // all, are included in the time.
        left = in.left;
        right = in.right;
        room.renderChunk (left.data(), right.data(), chunk);
        benchmark::DoNotOptimize (left.data());
    }
    perChunk (run);
}
BENCHMARK (roomChunk);

void hallChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Hall hall;
    hall.prepare (rate);
    hall.setControls (72.0f, 42.0f);
    auto left = in.left, right = in.right;
    for (auto _ : run)
    {
        // Refilled for the same reason as in the room benchmark.
        left = in.left;
        right = in.right;
        hall.renderChunk (left.data(), right.data(), chunk);
        benchmark::DoNotOptimize (left.data());
    }
    perChunk (run);
}
BENCHMARK (hallChunk);

// The master bus after the returns: punch, master gain and the soft clipper.
void masterChunk (benchmark::State& run)
{
    const Noise in;
    quarn::Punch punch;
    punch.prepare (rate);
    for (auto _ : run)
        for (int i = 0; i < chunk; ++i)
        {
            // Doubling brings the noise to the range -1 to 1.
            const float l = in.left[(size_t) i] * 2.0f, r = in.right[(size_t) i] * 2.0f;
            // One gain is worked out from both channels and applied to both, which keeps the
            // stereo balance up to the clipper. If punch returns 1, a peak of 1 reaches the
            // clipper as 0.7.
            const float g = punch.process (l, r, 0.5f) * 0.7f;
            benchmark::DoNotOptimize (quarn::softClip (l * g));
            benchmark::DoNotOptimize (quarn::softClip (r * g));
        }
    perChunk (run);
}
BENCHMARK (masterChunk);

// A silent chunk: the idle advances of every unit that has them.
void idleChunk (benchmark::State& run)
{
    quarn::Crusher crusher;
    quarn::Echo echo;
    quarn::Delay delay;
    quarn::Room room;
    crusher.prepare (rate);
    echo.prepare (rate);
    delay.prepare (rate);
    room.prepare (rate);
    std::array<float, chunk> left {}, right {};
    // The first three units pass over the whole chunk in a single call. The room has no such call
    // here and renders buffers of zeros instead, having never received a signal.
    for (auto _ : run)
    {
        crusher.advance (chunk);
        echo.advance (chunk);
        delay.advance (chunk);
        room.renderChunk (left.data(), right.data(), chunk);
    }
    perChunk (run);
}
BENCHMARK (idleChunk);
} // namespace

/*
 * Runs the effects with a loud burst and then silence, and checks that no output sample is unclean
 * and that nothing allocates while they run. A rack owns one of each unit and prepares them
 * together, so memory needed for setup is taken before counting begins. The tests repeat this for
 * several sample rates and block sizes, with ordinary and with extreme settings, and also cover
 * idle advancing and resetting.
 */
#include "engine/effects/Crusher.h"
#include "engine/effects/Delay.h"
#include "engine/effects/Drive.h"
#include "engine/effects/Echo.h"
#include "engine/effects/Hall.h"
#include "engine/effects/Room.h"
#include "engine/effects/SignalChecks.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace quarn;

// Control settings for a run of every unit.
struct Settings
{
    // The presets below fill these fields by position, so a change in their order has to be made
    // there too.
    float drive, tone, bits, hold, echoTime;
    double tempo;
    float echoFeedback, delayMs, delayFeedback, size, tail, hallSize, hallDamp;
};

// The product's defaults, and the fastest-decaying extremes (the shortest lines
// with the most feedback), which reach the smallest values soonest.
constexpr Settings defaults { 22.0f, 62.0f, 7.0f, 6.0f, 3.0f, 124.0, 38.0f, 285.0f, 36.0f, 55.0f, 1.15f, 72.0f, 42.0f };
// At this tempo one sixteenth lasts 1.5 microseconds, and the delay time is 1 microsecond. Both
// are less than a frame even at 192 kHz, so the units fall back on their shortest delays.
constexpr Settings extremes {
    100.0f, 0.0f, 16.0f, 32.0f, 1.0f, 1.0e7, 85.0f, 0.001f, 85.0f, 0.0f, 0.15f, 0.0f, 100.0f
};

struct Rack
{
    Drive drive;
    Crusher crusher;
    Echo echo;
    Delay delay;
    Room room;
    Hall hall;

    explicit Rack (double rate)
    {
        drive.prepare (rate);
        crusher.prepare (rate);
        echo.prepare (rate);
        delay.prepare (rate);
        room.prepare (rate);
        hall.prepare (rate);
    }

    // Safe to repeat during a run in terms of the test's demands: it is called for each block
    // inside the counted scope, so setting controls may not allocate either.
    void set (const Settings& s)
    {
        drive.setControls (s.drive, s.tone);
        crusher.setControls (s.bits, s.hold);
        echo.setControls (s.echoTime, s.tempo, s.echoFeedback);
        delay.setControls (s.delayMs, s.delayFeedback);
        room.setSettings (s.size, s.tail);
        hall.setControls (s.hallSize, s.hallDamp);
    }
};

// Runs a loud burst followed by silence through every unit in blocks of `block`
// frames; returns the number of samples that were not clean.
int unclean (Rack& rack, const Settings& settings, double rate, int block, double seconds, std::size_t& allocations)
{
    const int total = (int) (seconds * rate);
    const int burst = (int) (0.05 * rate);
    // The buffers are created before the counting scope opens, so their memory is not counted.
    std::vector<float> roomL ((size_t) block), roomR ((size_t) block), hallL ((size_t) block), hallR ((size_t) block);
    // Seeding with the block size gives the same noise whenever a case is repeated.
    juce::Random random (block);
    int bad = 0;
    auto check = [&bad] (float x) { bad += quarntest::isClean (x) ? 0 : 1; };

    quarntest::AllocationScope scope;
    for (int start = 0; start < total; start += block)
    {
        // The last block is shorter when the total is not a multiple of the block size.
        const int n = std::min (block, total - start);
        rack.set (settings);
        for (int i = 0; i < n; ++i)
        {
            const bool loud = start + i < burst;
            // The noise lies between -2 and 2, twice full scale, for the first 50 ms. After that
            // the input is exactly zero, so the units decay towards very small values.
            const Stereo in { loud ? 4.0f * (random.nextFloat() - 0.5f) : 0.0f,
                              loud ? 4.0f * (random.nextFloat() - 0.5f) : 0.0f };
            const auto driven = rack.drive.process (in, in);
            for (const Stereo s : { driven.send, driven.intoRoom, rack.crusher.process (in), rack.echo.process (in),
                                    rack.delay.process (in) })
            {
                check (s.left);
                check (s.right);
            }
            // The room and the hall work in place on whole chunks, so they get their own copies of
            // the input and run after the loop over frames.
            roomL[(size_t) i] = hallL[(size_t) i] = in.left;
            roomR[(size_t) i] = hallR[(size_t) i] = in.right;
        }
        rack.room.renderChunk (roomL.data(), roomR.data(), n);
        rack.hall.renderChunk (hallL.data(), hallR.data(), n);
        for (int i = 0; i < n; ++i)
            for (float x : { roomL[(size_t) i], roomR[(size_t) i], hallL[(size_t) i], hallR[(size_t) i] })
                check (x);
    }
    // The count is read while the scope is still open and before the buffers are released.
    allocations = scope.count();
    return bad;
}

struct RunCase
{
    double rate;
    int block;
};

class EffectsRealTime : public ::testing::TestWithParam<RunCase>
{
};

TEST_P (EffectsRealTime, OutputStaysCleanAndNothingAllocates)
{
    const auto [rate, block] = GetParam();
    // The extremes run for three seconds instead of one, which gives the decaying signal more time
    // to reach tiny values.
    for (const auto& [settings, seconds] : { std::pair { defaults, 1.0 }, std::pair { extremes, 3.0 } })
    {
        Rack rack (rate);
        std::size_t allocations = 0;
        EXPECT_EQ (unclean (rack, settings, rate, block, seconds, allocations), 0) << rate << " Hz, " << block;
        EXPECT_EQ (allocations, 0u);
    }
}

// The blocks range from a single frame to 4,096 and include 37, which does not line up with powers
// of two.
INSTANTIATE_TEST_SUITE_P (RatesAndBlocks, EffectsRealTime,
                          ::testing::Values (RunCase { 22050.0, 1 }, RunCase { 44100.0, 4096 },
                                             RunCase { 48000.0, 256 }, RunCase { 48000.0, 37 },
                                             RunCase { 88200.0, 1000 }, RunCase { 96000.0, 64 },
                                             RunCase { 192000.0, 4096 }, RunCase { 192000.0, 1 }));

TEST (EffectsRealTime, IdleAdvancesDoNotAllocate)
{
    Rack rack (48000.0);
    rack.set (defaults);
    // The scope opens after the controls are set, so it covers just the advances and the resets
    // that follow.
    quarntest::AllocationScope scope;
    for (int i = 0; i < 100; ++i)
    {
        rack.crusher.advance (256);
        rack.echo.advance (256);
        rack.delay.advance (256);
        rack.room.advance (256);
    }
    rack.echo.reset();
    rack.room.reset();
    rack.hall.reset();
    EXPECT_EQ (scope.count(), 0u);
}
} // namespace

/*
 * Checks when the hall reverb takes over its parameters, how long it keeps running on silence and
 * how new input wakes it. It renders chunks in place, so the buffers are refilled with silence
 * before each call. An activity gate decides whether a chunk needs processing, and it is also
 * tested by itself with a low sample rate that makes the frame counts easy to follow.
 */
#include "engine/effects/Hall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using quarn::ActivityGate;
using quarn::Hall;

TEST (Hall, TakesItsParametersOnlyWhenTheyChange)
{
    Hall hall;
    hall.prepare (48000.0);
    // The result tells whether the parameters were applied. Controls are percentages, so 72
    // becomes a room size of 0.72, and the output is fully wet.
    EXPECT_TRUE (hall.setControls (72.0f, 42.0f));
    const auto p = hall.parameters();
    EXPECT_FLOAT_EQ (p.roomSize, 0.72f);
    EXPECT_FLOAT_EQ (p.damping, 0.42f);
    EXPECT_FLOAT_EQ (p.wetLevel, 1.0f);
    EXPECT_FLOAT_EQ (p.dryLevel, 0.0f);
    EXPECT_FLOAT_EQ (p.width, 1.0f);
    EXPECT_FLOAT_EQ (p.freezeMode, 0.0f);
    // 481 fits 10 ms at 48 kHz plus one frame, as 442 does at 44.1 kHz in the next test.
    EXPECT_EQ (hall.tailFrames(), 481);
    EXPECT_FALSE (hall.setControls (72.0f, 42.0f));
    EXPECT_TRUE (hall.setControls (72.0f, 43.0f));
    hall.prepare (48000.0); // the first controls after prepare always apply
    EXPECT_TRUE (hall.setControls (72.0f, 43.0f));
}

TEST (Hall, RunsWhileItsParametersSettle)
{
    Hall hall;
    hall.prepare (44100.0);
    hall.setControls (50.0f, 50.0f);
    std::vector<float> left (256, 0.0f), right (256, 0.0f);
    EXPECT_EQ (hall.tailFrames(), 442);
    hall.renderChunk (left.data(), right.data(), 256);
    // 442 - 256 = 186 frames are left. The next chunk is longer than that, and the counter stops
    // at 0 instead of going negative.
    EXPECT_EQ (hall.tailFrames(), 186);
    hall.renderChunk (left.data(), right.data(), 256);
    EXPECT_EQ (hall.tailFrames(), 0);
}

TEST (Hall, StopsHalfASecondAfterFallingSilentAndRestartsOnInput)
{
    const double rate = 48000.0;
    const int chunk = 256;
    Hall hall;
    hall.prepare (rate);
    hall.setControls (72.0f, 42.0f);
    std::vector<float> left (chunk, 0.0f), right (chunk, 0.0f);
    left[0] = right[0] = 1.0f;
    hall.renderChunk (left.data(), right.data(), chunk);
    EXPECT_TRUE (hall.isActive());

    int quietFrames = 0; // consecutive frames of output at or below 1e-12
    int frames = 0;
    // The limit of 60 seconds makes a hall that never stops fail the assertion below instead of
    // looping forever.
    while (hall.isActive() && frames < 60 * (int) rate)
    {
        std::fill (left.begin(), left.end(), 0.0f);
        std::fill (right.begin(), right.end(), 0.0f);
        hall.renderChunk (left.data(), right.data(), chunk);
        const float out = ActivityGate::peak (left.data(), right.data(), chunk);
        // Counts as the gate does: output above the threshold starts the silence over, otherwise
        // the whole chunk is added.
        quietFrames = out > 1.0e-12f ? 0 : quietFrames + chunk;
        frames += chunk;
    }
    ASSERT_FALSE (hall.isActive());
    // The dependency's residue is cleared 15 s after the last input.
    EXPECT_GE (frames, (int) (Hall::residueSeconds * rate));
    // The gate is checked once per chunk, so the stop may come up to a chunk late; the extra two
    // chunks allow for that.
    EXPECT_LT (frames, (int) ((Hall::residueSeconds + 0.5) * rate) + 2 * chunk);
    EXPECT_GE (quietFrames, (int) (0.5 * rate));
    // Half a second is 24,000 frames, or 93.75 chunks, so the hall stops after 94 quiet chunks,
    // which are 24,064 frames.
    EXPECT_LT (quietFrames, (int) (0.5 * rate) + chunk);

    // Stopped: a silent chunk passes through untouched.
    std::fill (left.begin(), left.end(), 0.0f);
    std::fill (right.begin(), right.end(), 0.0f);
    hall.renderChunk (left.data(), right.data(), chunk);
    EXPECT_FALSE (hall.isActive());
    EXPECT_EQ (ActivityGate::peak (left.data(), right.data(), chunk), 0.0f);

    // New input starts it again, and it answers with reverberation.
    left[0] = 0.5f;
    hall.renderChunk (left.data(), right.data(), chunk);
    EXPECT_TRUE (hall.isActive());
    float answer = 0.0f;
    // The reverberation arrives after the chunk with the impulse, so the loudest of ten silent
    // chunks is taken.
    for (int i = 0; i < 10; ++i)
    {
        std::fill (left.begin(), left.end(), 0.0f);
        std::fill (right.begin(), right.end(), 0.0f);
        hall.renderChunk (left.data(), right.data(), chunk);
        answer = std::max (answer, ActivityGate::peak (left.data(), right.data(), chunk));
    }
    EXPECT_GT (answer, 1.0e-3f);
}

TEST (ActivityGate, CountsSilenceOnlyWithoutInputAndOutput)
{
    ActivityGate gate;
    gate.prepare (1000.0); // half a second: 500 frames
    EXPECT_FALSE (gate.needsProcessing (0.0f));
    EXPECT_TRUE (gate.needsProcessing (0.1f));
    gate.processed (0.1f, 0.0f, 100);
    EXPECT_TRUE (gate.isActive());
    // There is no input here, but an output of 2e-12 is above the threshold, so the count stays at
    // 0.
    gate.processed (0.0f, 2.0e-12f, 400);
    EXPECT_EQ (gate.silentFrames(), 0);
    // Exactly 1e-12 still counts as silence. 250 + 249 = 499 frames keep the gate open, and one
    // more reaches 500 and closes it.
    gate.processed (0.0f, 1.0e-12f, 250);
    gate.processed (0.0f, 0.0f, 249);
    EXPECT_TRUE (gate.isActive());
    gate.processed (0.0f, 0.0f, 1);
    EXPECT_FALSE (gate.isActive());
    EXPECT_FALSE (gate.needsProcessing (0.0f));
    // A hold forces processing even though the gate is closed and the input silent. The 64 frames
    // below use up its 10, and the counter ends at 0.
    gate.holdFor (10);
    EXPECT_TRUE (gate.needsProcessing (0.0f));
    gate.processed (0.0f, 0.0f, 64);
    EXPECT_EQ (gate.tailFrames(), 0);
}
} // namespace

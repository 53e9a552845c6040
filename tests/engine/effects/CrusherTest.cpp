/*
 * Feeds known values to the bit crusher and compares what it holds with the expected steps and
 * timing. The unit is prepared first, then given bits and a hold length, and then run frame by
 * frame. Its process call returns the held value minus the input, so the tests read the held
 * values separately.
 */
#include "engine/effects/Crusher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
using quarn::Crusher;
using quarn::Stereo;

TEST (Crusher, TwoBitsQuantiseToThirds)
{
    Crusher crusher;
    crusher.prepare (48000.0);
    crusher.setControls (2.0f, 1.0f);
    // Two bits give 2^2 - 1 = 3 steps from 0 to 1. An input of 0.5 becomes 1.5, rounds to 2 and is
    // held as 2/3.
    EXPECT_FLOAT_EQ (crusher.levels(), 3.0f);
    std::set<float> seen;
    for (int i = -300; i <= 300; ++i)
    {
        const float x = (float) i / 200.0f; // -1.5 .. 1.5, clamped to -1 .. 1
        const Stereo difference = crusher.process ({ x, -x });
        const float held = crusher.heldValues().left;
        EXPECT_FLOAT_EQ (difference.left, held - x);
        EXPECT_FLOAT_EQ (crusher.heldValues().right, -held);
        EXPECT_NEAR (held * 3.0f, std::round (held * 3.0f), 1e-6) << x;
        EXPECT_LE (std::abs (held), 1.0f);
        seen.insert (held);
    }
    EXPECT_EQ (seen, (std::set<float> { -1.0f, -2.0f / 3.0f, -1.0f / 3.0f, 0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f }));
}

TEST (Crusher, RoundsHalvesAwayFromZero)
{
    Crusher crusher;
    crusher.prepare (48000.0);
    crusher.setControls (2.0f, 1.0f);
    crusher.process ({ 0.5f / 3.0f, -0.5f / 3.0f });
    EXPECT_FLOAT_EQ (crusher.heldValues().left, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ (crusher.heldValues().right, -1.0f / 3.0f);
}

TEST (Crusher, HoldSixAt96kHzHoldsForTwelveFrames)
{
    Crusher crusher;
    crusher.prepare (96000.0);
    crusher.setControls (16.0f, 6.0f);
    // Six frames at 48 kHz last as long as twelve at 96 kHz.
    EXPECT_EQ (crusher.holdPeriod(), 12);
    for (int frame = 0; frame < 60; ++frame)
    {
        const float x = 0.001f * (float) frame;
        crusher.process ({ x, x });
        // Frame 17, for example, still holds the value taken at frame 12. The tolerance leaves
        // room for the 16-bit step.
        const float sampledAt = 0.001f * (float) (frame - frame % 12);
        EXPECT_NEAR (crusher.heldValues().left, sampledAt, 1e-4) << frame;
    }
}

TEST (Crusher, IdleAdvanceKeepsTheHoldPhase)
{
    // Two frames are already used of a period of 12, so these skips end before, on and after a
    // period's edge, and 100 spans several periods.
    for (int skipped : { 0, 1, 5, 11, 12, 13, 100 })
    {
        Crusher idle, busy;
        for (Crusher* c : { &idle, &busy })
        {
            c->prepare (96000.0);
            c->setControls (8.0f, 6.0f);
            c->process ({ 0.5f, 0.5f });
            c->process ({ 0.5f, 0.5f });
        }
        idle.advance (skipped);
        for (int i = 0; i < skipped; ++i)
            busy.process ({ 0.5f, 0.5f });
        // The next frame that samples a new value is the same for both.
        for (int i = 0; i < 24; ++i)
        {
            // The input changes by more than one 8-bit step per frame, so sampling on a different
            // frame would show.
            const float x = -0.25f - 0.01f * (float) i;
            idle.process ({ x, x });
            busy.process ({ x, x });
            ASSERT_EQ (idle.heldValues().left, busy.heldValues().left) << skipped << " " << i;
        }
    }
}

TEST (Crusher, ResetClearsTheHeldValues)
{
    Crusher crusher;
    crusher.prepare (48000.0);
    crusher.setControls (7.0f, 6.0f);
    crusher.process ({ 0.4f, -0.4f });
    EXPECT_TRUE (crusher.isHolding());
    crusher.reset();
    EXPECT_FALSE (crusher.isHolding());
    // Holding means a non-zero held value, so processing silence does not count as holding.
    crusher.process ({ 0.0f, 0.0f });
    EXPECT_FALSE (crusher.isHolding());
}
} // namespace

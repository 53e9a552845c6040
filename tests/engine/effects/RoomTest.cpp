/*
 * Checks Room's delay and gain formulas, its ramps and its sound. The static lineDelaySeconds and
 * lineGain serve as the reference for what an object reports. Each object is prepared before
 * anything else, and the tests rely on the settings it then has, 55 and 1.15 s.
 */
#include "engine/effects/Room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using quarn::Room;

TEST (Room, LineGainsFallBySixtyDecibelsOverTheTail)
{
    for (double rate : { 22050.0, 48000.0, 192000.0 })
    {
        Room room;
        room.prepare (rate);
        EXPECT_EQ (room.lineLength(), (int) std::ceil (0.12 * rate) + 3);
        const double scale[] = { 0.0297, 0.0371, 0.0411, 0.0533 };
        for (int i = 0; i < Room::lineCount; ++i)
        {
            const double seconds = (0.46 + 0.0146 * 55.0) * scale[i];
            EXPECT_NEAR (room.delayFrames (i), seconds * rate, 1e-9);
            EXPECT_NEAR (room.gain (i), std::pow (0.001, seconds / 1.15), 1e-6);
            // The longest delay at a setting of 100 must still fit: 0.102 s is about 4912 frames
            // at 48 kHz, against a line length of 5763.
            EXPECT_LT (Room::lineDelaySeconds (i, 100.0) * rate, room.lineLength() - 2);
        }
    }
}

TEST (Room, NewSettingsRampDelaysOver80AndGainsOver50Milliseconds)
{
    Room room;
    room.prepare (48000.0);
    const double fromDelay = room.delayFrames (3);
    const float fromGain = room.gain (3);
    room.setSettings (81.0f, 2.36f);
    const double toDelay = Room::lineDelaySeconds (3, 81.0) * 48000.0;
    const double toGain = Room::lineGain (3, 81.0, 2.36);
    room.advance (1200); // 25 ms
    // 80 ms is 3840 frames and 50 ms is 2400, so 1200 frames cover 0.3125 of the delay ramp and
    // half of the gain ramp.
    EXPECT_NEAR (room.delayFrames (3), fromDelay + (toDelay - fromDelay) * 0.3125, 1e-6);
    EXPECT_NEAR (room.gain (3), fromGain + (toGain - fromGain) * 0.5, 1e-5);
    room.advance (1200);
    EXPECT_NEAR (room.gain (3), toGain, 1e-7);
    std::vector<float> left (2640, 0.0f), right (2640, 0.0f);
    room.process (left.data(), right.data(), 2640);
    EXPECT_DOUBLE_EQ (room.delayFrames (3), toDelay);
}

TEST (Room, UnchangedSettingsDoNotRestartTheRamps)
{
    Room room;
    room.prepare (48000.0);
    room.setSettings (55.0f, 1.15f);
    room.advance (1);
    EXPECT_NEAR (room.gain (0), Room::lineGain (0, 55.0, 1.15), 1e-7);
}

TEST (Room, ImpulseRingsAndDiesAway)
{
    const double rate = 48000.0;
    Room room;
    room.prepare (rate);
    std::vector<float> left ((size_t) rate * 4, 0.0f), right = left;
    left[0] = 1.0f;
    room.process (left.data(), right.data(), (int) left.size());
    // Nothing comes out before the shortest line's delay.
    const int first = (int) (Room::lineDelaySeconds (0, 55.0) * rate);
    // left held the impulse at index 0, so a zero there also shows that process replaces its input
    // instead of adding to it.
    for (int i = 0; i < first; ++i)
        ASSERT_EQ (left[(size_t) i], 0.0f) << i;
    auto energy = [&] (double from, double to) {
        double e = 0.0;
        for (size_t i = (size_t) (from * rate); i < (size_t) (to * rate); ++i)
            e += left[i] * left[i] + right[i] * right[i];
        return e;
    };
    const double early = energy (0.0, 0.2);
    EXPECT_GT (early, 0.0);
    // Over one tail (1.15 s) the level falls by about 60 dB.
    const double ratio = energy (1.15, 1.35) / early;
    // A fall of 60 dB is 1e-6 in energy; the bounds allow 50 to 70 dB.
    EXPECT_LT (ratio, 1e-5);
    EXPECT_GT (ratio, 1e-7);
}

TEST (Room, GoesQuietAndRestartsOnInput)
{
    Room room;
    room.prepare (48000.0);
    std::vector<float> left (256, 0.0f), right (256, 0.0f);
    EXPECT_FALSE (room.isActive());
    room.renderChunk (left.data(), right.data(), 256);
    EXPECT_FALSE (room.isActive());

    left[10] = 0.5f;
    room.renderChunk (left.data(), right.data(), 256);
    EXPECT_TRUE (room.isActive());
    int chunks = 0;
    while (room.isActive() && chunks < 2000)
    {
        // This removes the 0.5 at index 10 and whatever the last call wrote, so each chunk gets
        // silent input.
        std::fill (left.begin(), left.end(), 0.0f);
        std::fill (right.begin(), right.end(), 0.0f);
        room.renderChunk (left.data(), right.data(), 256);
        ++chunks;
    }
    EXPECT_FALSE (room.isActive());
    EXPECT_LT (chunks, 2000);

    right[0] = 0.1f;
    room.renderChunk (left.data(), right.data(), 256);
    EXPECT_TRUE (room.isActive());
}
} // namespace

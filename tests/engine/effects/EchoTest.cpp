/*
 * Checks the timing, levels and idle handling of an echo whose repeats change sides. Echo time is
 * counted in sixteenth notes, so the delay follows from the time, the tempo and the sample rate. A
 * test prepares the unit, sets the controls and then feeds it frames, or advances it without
 * input. The unit also reports how long its line may still hold sound.
 */
#include "engine/effects/Echo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using quarn::Echo;
using quarn::Stereo;

// The returns of an impulse on the left send, frame by frame.
std::vector<Stereo> impulseResponse (Echo& echo, int frames)
{
    std::vector<Stereo> out;
    out.reserve ((size_t) frames);
    for (int i = 0; i < frames; ++i)
        out.push_back (echo.process ({ i == 0 ? 1.0f : 0.0f, 0.0f }));
    return out;
}

struct EchoCase
{
    double sampleRate;
    float echoTime;
    double tempo;
};

class EchoImpulse : public ::testing::TestWithParam<EchoCase>
{
};

TEST_P (EchoImpulse, WithoutFeedbackComesBackOnceOnTheLeft)
{
    const auto [sampleRate, echoTime, tempo] = GetParam();
    Echo echo;
    echo.prepare (sampleRate);
    echo.setControls (echoTime, tempo, 0.0f);
    // A sixteenth lasts 15 / tempo seconds, so 3 sixteenths at 120 BPM are 0.375 s, or 18,000
    // frames at 48 kHz. The listed timings give whole frames, so the impulse returns on a single
    // frame.
    const int e = (int) std::lround (echoTime * 15.0 / tempo * sampleRate);
    ASSERT_DOUBLE_EQ (echo.delayFrames(), echoTime * 15.0 / tempo * sampleRate);
    const auto out = impulseResponse (echo, 3 * e + 10);
    for (int i = 0; i < (int) out.size(); ++i)
    {
        ASSERT_FLOAT_EQ (out[(size_t) i].left, i == e ? 1.0f : 0.0f) << i;
        ASSERT_EQ (out[(size_t) i].right, 0.0f) << i;
    }
}

TEST_P (EchoImpulse, WithHalfFeedbackEveryRepeatChangesSide)
{
    const auto [sampleRate, echoTime, tempo] = GetParam();
    Echo echo;
    echo.prepare (sampleRate);
    echo.setControls (echoTime, tempo, 50.0f);
    const int e = (int) std::lround (echoTime * 15.0 / tempo * sampleRate);
    const auto out = impulseResponse (echo, 3 * e + 10);
    for (int i = 0; i < (int) out.size(); ++i)
    {
        // The impulse enters on the left and returns there at full level after e frames. Feedback
        // crosses it to the right at 2e with 0.5 and back to the left at 3e with 0.5 * 0.5 = 0.25.
        const float left = i == e ? 1.0f : i == 3 * e ? 0.25f : 0.0f;
        const float right = i == 2 * e ? 0.5f : 0.0f;
        ASSERT_FLOAT_EQ (out[(size_t) i].left, left) << i;
        ASSERT_FLOAT_EQ (out[(size_t) i].right, right) << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Timings, EchoImpulse,
                          ::testing::Values (EchoCase { 48000.0, 3.0f, 120.0 }, EchoCase { 44100.0, 1.0f, 90.0 },
                                             EchoCase { 96000.0, 2.0f, 150.0 }, EchoCase { 22050.0, 8.0f, 60.0 }));

TEST (Echo, EightSixteenthsAtTenBpmFitTheLine)
{
    Echo echo;
    echo.prepare (22050.0);
    echo.setControls (8.0f, 10.0, 0.0f);
    EXPECT_EQ (echo.lineLength(), 12 * 22050 + 4);
    // Eight sixteenths at 10 BPM are 8 * 15 / 10 = 12 s, the full length of the line without its
    // four spare frames.
    EXPECT_DOUBLE_EQ (echo.delayFrames(), 12.0 * 22050.0);
    EXPECT_LE (echo.delayFrames(), echo.lineLength() - 2);
    const auto out = impulseResponse (echo, 12 * 22050 + 2);
    EXPECT_FLOAT_EQ (out[12 * 22050].left, 1.0f);
    EXPECT_FLOAT_EQ (out[12 * 22050 - 1].left, 0.0f);
}

TEST (Echo, LongerTimesAndBadTemposAreLimitedToTheLineLengthLessTwo)
{
    for (double rate : { 22050.0, 44100.0, 192000.0 })
    {
        Echo echo;
        echo.prepare (rate);
        // This asks for 24 s, twice what the line can hold. The first controls apply at once, so
        // the limit shows in the current delay.
        echo.setControls (8.0f, 5.0, 0.0f);
        EXPECT_DOUBLE_EQ (echo.delayFrames(), echo.lineLength() - 2.0) << rate;
        // A tempo of 0 would divide by zero and the one below is not a number; both must end at
        // the limit. The target is read because later controls ramp the current delay.
        echo.setControls (8.0f, 0.0, 0.0f);
        EXPECT_DOUBLE_EQ (echo.targetDelayFrames(), echo.lineLength() - 2.0) << rate;
        echo.setControls (1.0f, std::nan (""), 0.0f);
        EXPECT_DOUBLE_EQ (echo.targetDelayFrames(), echo.lineLength() - 2.0) << rate;
    }
}

TEST (Echo, OnlyTheFirstControlsSetTheDelayDirectly)
{
    Echo echo;
    echo.prepare (48000.0);
    echo.setControls (4.0f, 120.0, 0.0f); // 0.5 s
    EXPECT_DOUBLE_EQ (echo.delayFrames(), 24000.0);
    echo.setControls (2.0f, 120.0, 0.0f); // 0.25 s, over 25 ms
    EXPECT_DOUBLE_EQ (echo.delayFrames(), 24000.0);
    // 600 frames are half of the 25 ms ramp, so the delay is halfway from 24,000 to 12,000. The
    // processed frames below finish it, so both ways of passing time move the ramp.
    echo.advance (600);
    EXPECT_NEAR (echo.delayFrames(), 18000.0, 1e-6);
    for (int i = 0; i < 600; ++i)
        echo.process ({});
    EXPECT_DOUBLE_EQ (echo.delayFrames(), 12000.0);
    // Preparing again makes the next controls count as the first, so 6,000 applies without a ramp.
    echo.prepare (48000.0);
    echo.setControls (1.0f, 120.0, 0.0f);
    EXPECT_DOUBLE_EQ (echo.delayFrames(), 6000.0);
}

TEST (Echo, TailCounterCoversTheLine)
{
    Echo echo;
    echo.prepare (22050.0);
    echo.setControls (1.0f, 120.0, 0.0f);
    EXPECT_EQ (echo.tailFrames(), 0);
    echo.process ({ 0.0f, 1.0f });
    // An audible input sets the counter to the whole line length, whatever the delay is. The input
    // of 1e-15 below does not restart it, so the counter drops by one.
    EXPECT_EQ (echo.tailFrames(), echo.lineLength());
    echo.process ({ 1.0e-15f, 0.0f }); // too small to count
    EXPECT_EQ (echo.tailFrames(), echo.lineLength() - 1);
    for (int i = 0; i < echo.lineLength() && echo.tailFrames() > 0; ++i)
        echo.process ({});
    EXPECT_EQ (echo.tailFrames(), 0);
}

TEST (Echo, IdleAdvanceMovesTheWriteIndex)
{
    Echo echo;
    echo.prepare (48000.0);
    echo.setControls (1.0f, 120.0, 0.0f); // 6,000 frames
    echo.process ({ 1.0f, 1.0f });
    // One processed frame, 5,000 skipped ones and 999 silent ones make 6,000, so the next frame
    // returns the impulse. Had the skip left the write index alone, it would come 5,000 frames
    // later.
    echo.advance (5000);
    for (int i = 0; i < 999; ++i)
        ASSERT_EQ (echo.process ({}).left, 0.0f);
    const Stereo back = echo.process ({});
    EXPECT_FLOAT_EQ (back.left, 1.0f);
    EXPECT_FLOAT_EQ (back.right, 1.0f);
}
} // namespace

#include "PlaybackFixture.h"

#include <gtest/gtest.h>

namespace
{
using quarntest::Rig;

// A host instance that is silent, and two identical sources: one plays as
// the host's groove preview, the other alongside it as the reference.
struct GroovePreviewTest : ::testing::Test
{
    GroovePreviewTest() : host (256), source (256), reference (256)
    {
        host.set ("master", 0.0f);
        host.processor.prepareToPlay (48000.0, 256);
        for (auto* rig : { &source, &reference })
            rig->processor.audition (0, 60, 100);
    }

    // One block of the host and of the reference, left channels.
    std::pair<std::vector<float>, std::vector<float>> step()
    {
        const float* h = host.block();
        std::vector<float> hostLeft (h, h + 256);
        const float* r = reference.block();
        return { hostLeft, std::vector<float> (r, r + 256) };
    }

    Rig host, source, reference;
};

TEST_F (GroovePreviewTest, FadesInOver4msThenPlaysTheSource)
{
    host.processor.setGroovePreview (&source.processor);
    const auto [first, expected] = step();
    // The fade rises and the hand-over from the last values heard (none) falls, both over 192 frames.
    for (int f : { 0, 95, 191, 200, 255 })
    {
        const float fade = std::min (1.0f, (f + 1) / 192.0f), handOver = std::max (0.0f, 1.0f - f / 192.0f);
        EXPECT_NEAR (first[(size_t) f], expected[(size_t) f] * fade * (1.0f - handOver), 1e-6f) << f;
    }
    const auto [second, reference2] = step();
    EXPECT_EQ (second, reference2);
}

TEST_F (GroovePreviewTest, RemovingTheSourceFadesOutOnTheLastValues)
{
    host.processor.setGroovePreview (&source.processor);
    const auto playing = step().first;
    host.processor.setGroovePreview (nullptr);
    const auto out = step().first;
    const float last = playing.back();
    EXPECT_NEAR (out[0], last * (1.0f - 1.0f / 192.0f), 1e-6f);
    EXPECT_NEAR (out[95], last * (1.0f - 96.0f / 192.0f), 1e-6f);
    EXPECT_EQ (out[200], 0.0f); // the host itself is silent
}

TEST_F (GroovePreviewTest, ANewSourceTakesOverFromTheLastValuesHeard)
{
    Rig silent (256);
    host.processor.setGroovePreview (&source.processor);
    const float last = step().first.back();
    host.processor.setGroovePreview (&silent.processor);
    const auto out = step().first;
    EXPECT_NEAR (out[0], last, 1e-6f);
    EXPECT_NEAR (out[96], last * 0.5f, 1e-6f);
    EXPECT_EQ (out[200], 0.0f);
}

TEST_F (GroovePreviewTest, ASourceAtAnotherRateOrOfflineRenderingPlaysNothing)
{
    source.processor.setRateAndBufferSizeDetails (44100.0, 256);
    host.processor.setGroovePreview (&source.processor);
    EXPECT_EQ (step().first[100], 0.0f);

    source.processor.setRateAndBufferSizeDetails (48000.0, 256);
    host.processor.setNonRealtime (true);
    EXPECT_EQ (step().first[100], 0.0f);
}

TEST_F (GroovePreviewTest, AProcessorIsNeverItsOwnPreview)
{
    host.processor.audition (0, 60, 100);
    host.processor.setGroovePreview (&host.processor);
    const auto out = step().first;
    EXPECT_GT (out[10], 0.0f); // its own hit, not a recursion
}
} // namespace

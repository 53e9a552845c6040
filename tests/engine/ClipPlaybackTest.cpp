/*
 * Plays audio clips through the whole processor and checks the rendered samples and the published
 * display values. Each test places regions in the pattern with putClip, starts them through the
 * transport or an audition, then renders blocks. Edits and presses come between blocks, and their
 * effect is read from the next rendered output. The clips hold a constant level, so an expected
 * sample follows directly from the clip's level, pan and trigger.
 */
#include "PlaybackFixture.h"
#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "editing/Audition.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::AudioRegion;
using quarn::ClipMedia;
using quarn::Sequence;

// A rig whose master gain is unity, so track levels reach the output as they are.
struct Rig : quarntest::Rig
{
    explicit Rig (int blockSize = 256) : quarntest::Rig (blockSize)
    {
        set ("master", 0.0f);
        renderLeft (24000); // past the master gain's ramp
    }
};

// The samples are all written before the media is returned, because callers receive it as const
// and share it.
std::shared_ptr<const ClipMedia> constantClip (int length, float left = 0.5f, float right = 0.5f)
{
    auto media = std::make_shared<ClipMedia>();
    media->sampleRate = 48000.0;
    media->audio.setSize (2, length);
    for (int i = 0; i < length; ++i)
    {
        media->audio.setSample (0, i, left);
        media->audio.setSample (1, i, right);
    }
    media->buildOverview();
    return media;
}

// The track is counted from 0, while the parameter names count from 1. A second call for the same
// track swaps in a new region instead of changing the old one.
void putClip (Rig& rig, int track, std::shared_ptr<const ClipMedia> media, int at = 0, bool loop = false)
{
    rig.set ("volume" + juce::String (track + 1), 0.0f);
    rig.processor.edit ([&] (Sequence& s) {
        auto region = std::make_shared<AudioRegion>();
        quarn::setMedia (*region, media);
        region->at = at;
        region->loop = loop;
        s.regions[(size_t) track] = region;
    });
}

TEST (ClipPlayback, AClipPlaysFromItsStartStepInEveryPass)
{
    Rig rig;
    rig.set ("bpm", 120.0f);
    putClip (rig, 0, constantClip (1000), 4);
    rig.processor.play();
    const auto left = rig.renderLeft (2 * 96000);
    // At 120 BPM a step lasts 6000 frames, so step 4 falls at 24000. A pass of 16 steps lasts
    // 96000 frames, which puts the second start at 120000.
    EXPECT_EQ (quarntest::onsets (left), (std::vector<int> { 24000, 96000 + 24000 }));
    EXPECT_FLOAT_EQ (left[24500], 0.5f);
    EXPECT_EQ (left[26000], 0.0f);
}

TEST (ClipPlayback, AuditionPlaysTheWindowOnceAndAPressWhilePlayingStopsIt)
{
    Rig rig;
    putClip (rig, 1, constantClip (1000));
    quarn::pressAudition (rig.processor, 1);
    const auto once = rig.renderLeft (2048);
    EXPECT_FLOAT_EQ (once[0], 0.5f);
    EXPECT_FLOAT_EQ (once[999], 0.5f);
    EXPECT_EQ (once[1000], 0.0f);
    EXPECT_EQ (rig.processor.display().clipDisplayTrack.load(), -1);

    // This clip must outlast several blocks, so that the second press finds it still playing.
    putClip (rig, 1, constantClip (48000));
    quarn::pressAudition (rig.processor, 1);
    rig.block();
    EXPECT_EQ (rig.processor.display().clipDisplayTrack.load(), 1);
    EXPECT_DOUBLE_EQ (rig.processor.display().clipDisplayPosition.load(), 256.0);
    quarn::pressAudition (rig.processor, 1); // the same track is playing: stop
    // The press just raises a request here; the block that follows carries it out.
    EXPECT_TRUE (rig.processor.transport().clipStopRequest.load());
    const float* left = rig.block();
    // findMaximum is signed, which is enough here because the clip's level is positive.
    EXPECT_EQ (juce::FloatVectorOperations::findMaximum (left, 256), 0.0f);
    EXPECT_EQ (rig.processor.display().clipDisplayTrack.load(), -1);
    EXPECT_EQ (rig.processor.display().clipDisplayPosition.load(), -1.0);
}

TEST (ClipPlayback, StoppingSilencesTheTimelineAtOnceAndEndsTheOneShot)
{
    Rig rig;
    putClip (rig, 0, constantClip (48000), 0, true);
    putClip (rig, 1, constantClip (48000));
    rig.processor.play();
    rig.block();
    rig.processor.audition (1, 60, 127);
    // Either clip alone reaches about 0.5, so a value above 0.9 needs both.
    EXPECT_GT (rig.block()[0], 0.9f); // both clips sound
    rig.processor.stop();
    const float* left = rig.block();
    EXPECT_EQ (juce::FloatVectorOperations::findMaximum (left, 256), 0.0f);
    // The position shows that the one-shot has ended and is not merely muted.
    EXPECT_EQ (rig.engine().clipPosition[1], -1.0);
}

TEST (ClipPlayback, AStereoClipKeepsItsSides)
{
    Rig rig;
    putClip (rig, 0, constantClip (4000, 0.5f, -0.25f));
    rig.processor.audition (0, 60, 127);
    rig.block();
    EXPECT_FLOAT_EQ (rig.buffer.getSample (0, 10), 0.5f);
    EXPECT_FLOAT_EQ (rig.buffer.getSample (1, 10), -0.25f);

    // Panned hard right, the clip narrows into the right side.
    rig.set ("pan1", 100.0f);
    rig.renderLeft (2048);
    rig.processor.audition (0, 60, 127);
    rig.block();
    EXPECT_NEAR (rig.buffer.getSample (0, 10), 0.0f, 1e-6f);
    // The sum in brackets is 0.125, the mean of 0.5 and -0.25, so the right side carries about
    // 0.177. The first audition still has samples left when the second begins, and the two must
    // not add up.
    EXPECT_NEAR (rig.buffer.getSample (1, 10), (-0.25f + 0.375f) * std::sqrt (2.0f), 1e-5f);
}

TEST (ClipPlayback, ThirtyTwoPlayingClipsNeverAllocate)
{
    Rig rig (512);
    rig.processor.edit ([] (Sequence& s) { s.tracks = 32; });
    for (int t = 0; t < 32; ++t)
        putClip (rig, t, constantClip (20000, 0.01f, -0.01f), t % 8, t % 2 == 0);
    rig.processor.play();
    // This first block stays outside the counted scope, while the auditions below are counted
    // together with their blocks.
    rig.block();

    quarntest::AllocationScope scope;
    for (int k = 0; k < 40; ++k)
    {
        rig.processor.audition (k % 32, 60, 100);
        rig.block();
    }
    EXPECT_EQ (scope.count(), 0u);
    EXPECT_EQ (rig.engine().clipPlayer().entryCount(), 32);
}
} // namespace

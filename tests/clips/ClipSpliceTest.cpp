/*
 * Checks cutting a range out of a clip and putting part of another in its place. spliceClip()
 * leaves its source as it is and returns a new clip, or null with a message. Most tests use clips
 * whose sample values give away their original index and channel, so a few reads around each seam
 * show which source sample landed there. The result takes the rate and name of the clip being
 * edited.
 */
#include "ClipFiles.h"
#include "clips/ClipSplice.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// Sample i of channel c is (i + 1) / 100000, negated on the right.
std::shared_ptr<const ClipMedia> countingClip (int channels, int length, double rate, const char* name = "count.flac")
{
    // The value tells the source index: 301e-5 is sample 300. makeClip() stores floats, so these
    // small steps survive encoding.
    return makeClip (makeAudio (channels, length,
                                [] (int c, int i) { return (c == 0 ? 1.0f : -1.0f) * (float) (i + 1) / 100000.0f; }),
                     rate, name);
}

TEST (SpliceClip, DeletingKeepsAtLeastTwoSamples)
{
    const auto clip = countingClip (1, 1000, 48000.0);
    juce::String error;
    // Cutting 1 to 1000 would leave only sample 0. The end is exclusive, so 1 to 999 below leaves
    // samples 0 and 999.
    EXPECT_EQ (spliceClip (*clip, 1, 1000, {}, error), nullptr);
    EXPECT_EQ (error, clipMessages::tooShort);

    error.clear();
    const auto two = spliceClip (*clip, 1, 999, {}, error);
    ASSERT_NE (two, nullptr) << error;
    EXPECT_EQ (two->length(), 2);
    EXPECT_FLOAT_EQ (two->audio.getSample (0, 0), 1e-5f);
    EXPECT_FLOAT_EQ (two->audio.getSample (0, 1), 1000e-5f);
}

TEST (SpliceClip, DeletesARangeAndClampsIt)
{
    const auto clip = countingClip (2, 1000, 48000.0);
    juce::String error;
    // The start is clamped to 0, so 100 samples go, not 120, and the old sample 100 comes first.
    const auto cut = spliceClip (*clip, -20, 100, {}, error);
    ASSERT_NE (cut, nullptr) << error;
    EXPECT_EQ (cut->length(), 900);
    EXPECT_EQ (cut->channels(), 2);
    EXPECT_FLOAT_EQ (cut->audio.getSample (0, 0), 101e-5f);
    EXPECT_FLOAT_EQ (cut->audio.getSample (1, 0), -101e-5f);
    EXPECT_EQ (cut->name, "count.flac");
}

TEST (SpliceClip, PastesAResampledStereoRangeIntoAMonoClip)
{
    const auto mono = countingClip (1, 96000, 48000.0);
    const auto stereo = countingClip (2, 88200, 44100.0);
    juce::String error;
    // Equal ends cut nothing and insert at 1000. The 44100 source samples last one second, which
    // is 48000 samples at the mono clip's rate.
    const auto out = spliceClip (*mono, 1000, 1000, ClipInsert { stereo.get(), 0, 44100 }, error);
    ASSERT_NE (out, nullptr) << error;
    EXPECT_EQ (out->length(), 96000 + 48000);
    EXPECT_EQ (out->channels(), 2);
    EXPECT_DOUBLE_EQ (out->sampleRate, 48000.0);
    for (int c = 0; c < 2; ++c)
    {
        // Before and after the insertion: the mono clip on both channels.
        EXPECT_FLOAT_EQ (out->audio.getSample (c, 999), 1000e-5f);
        // 1000 + 48000 = 49000 is where the old sample 1000 continues.
        EXPECT_FLOAT_EQ (out->audio.getSample (c, 49000), 1001e-5f);
        EXPECT_FLOAT_EQ (out->audio.getSample (c, 143999), 96000e-5f);
    }
    // The inserted audio: the stereo clip read at 44.1/48 source samples per sample.
    EXPECT_FLOAT_EQ (out->audio.getSample (0, 1000), 1e-5f);
    EXPECT_FLOAT_EQ (out->audio.getSample (1, 1000), -1e-5f);
    // The position is a whole number, so the expected value needs no interpolation.
    const double q = 480.0 * 44100.0 / 48000.0; // 441
    EXPECT_NEAR (out->audio.getSample (0, 1480), (float) (q + 1) / 100000.0f, 1e-7f);
}

TEST (SpliceClip, ReplacesTheCutRangeWithTheInsert)
{
    const auto clip = countingClip (1, 1000, 48000.0);
    const auto other = countingClip (1, 500, 48000.0);
    juce::String error;
    const auto out = spliceClip (*clip, 100, 300, ClipInsert { other.get(), 10, 60 }, error);
    ASSERT_NE (out, nullptr) << error;
    // 1000 - 200 + 50 = 850. Insert samples 10 to 59 fill 100 to 149, and the old sample 300
    // follows at 150.
    EXPECT_EQ (out->length(), 850);
    EXPECT_FLOAT_EQ (out->audio.getSample (0, 99), 100e-5f);
    EXPECT_FLOAT_EQ (out->audio.getSample (0, 100), 11e-5f);
    EXPECT_FLOAT_EQ (out->audio.getSample (0, 149), 60e-5f);
    EXPECT_FLOAT_EQ (out->audio.getSample (0, 150), 301e-5f);
}

TEST (SpliceClip, TheEditedBytesAreAFloatWav)
{
    const auto flac = decodeOrFail (encode ("flac", makeAudio (2, 4000), 44100.0, 16), "loop.flac");
    ASSERT_NE (flac, nullptr);
    juce::String error;
    const auto out = spliceClip (*flac, 0, 10, {}, error);
    ASSERT_NE (out, nullptr) << error;
    EXPECT_EQ (out->name, "loop.flac");

    juce::WavAudioFormat wav;
    // The reader owns the stream, but the stream only refers to `out->bytes`, so `out` has to
    // outlive the reader.
    std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (new juce::MemoryInputStream (out->bytes, false), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_TRUE (reader->usesFloatingPointData);
    EXPECT_EQ (reader->bitsPerSample, 32u);
    EXPECT_EQ (reader->numChannels, 2u);
    EXPECT_EQ (reader->lengthInSamples, 3990);
    EXPECT_DOUBLE_EQ (reader->sampleRate, 44100.0);
}

TEST (SpliceClip, RefusesAnEditedClipOver256MiB)
{
    juce::String error;
    const auto slow = countingClip (2, 50000, 1000.0);
    const auto highRate = countingClip (1, 2, 768000.0);
    error.clear();
    // The insert makes the result stereo: 38.4 million samples, 2 channels and 4 bytes each are
    // 307,200,000 bytes, above 268,435,456.
    EXPECT_EQ (spliceClip (*highRate, 1, 1, ClipInsert { slow.get(), 0, 50000 }, error), nullptr);
    // 50,000 samples at 1 kHz resampled to 768 kHz: 38.4 million stereo samples.
    EXPECT_EQ (error, clipMessages::editedTooLarge);
}
} // namespace

/*
 * Builds zip archives in memory from generated tones and checks the table that decodeArchives
 * makes of them, keyed by entry name. The cases cover which entries count as sounds, which archive
 * wins when two hold the same name, and how unreadable input is passed over. Expected buffers go
 * through normalised first, because the comparison has no tolerance.
 */
#include "library/SampleDecoding.h"
#include "support/LibraryFixtures.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::fixtures;

TEST (SampleDecoding, DecodesTheFirstChannelOfEveryFlacEntryAndNormalisesIt)
{
    const auto left = tone (5000, 0.5, 10), right = tone (5000, 0.9, 33);
    const auto mono = tone (2689, 0.02, 7);
    // Two of the four entries must drop out: the text file, and fake.flac, which has the extension
    // and the opening letters but no audio behind them.
    const auto archive = zipArchive ({ { "stereo.flac", flacFile ({ left, right }) },
                                       { "notes.txt", textFile ("hello") },
                                       { "fake.flac", textFile ("fLaC but nothing after") },
                                       { "quiet.flac", flacFile (mono) } });
    const auto table = decodeArchives (bytesOf ({ &archive }));
    ASSERT_EQ (table.size(), 2u);
    EXPECT_EQ (table.at ("stereo.flac"), normalised (left));
    EXPECT_EQ (table.at ("quiet.flac"), normalised (mono));
}

TEST (SampleDecoding, ALaterArchiveReplacesAnEntryOfTheSameName)
{
    const auto first = tone (3000, 0.3, 11), second = tone (4000, 0.3, 12), other = tone (3500, 0.3, 13);
    const auto a = zipArchive ({ { "x.flac", flacFile (first) }, { "y.flac", flacFile (other) } });
    const auto b = zipArchive ({ { "x.flac", flacFile (second) } });
    // The order of the list decides: b comes after a, so its x.flac wins, while y.flac survives
    // from a.
    const auto table = decodeArchives (bytesOf ({ &a, &b }));
    ASSERT_EQ (table.size(), 2u);
    EXPECT_EQ (table.at ("x.flac"), normalised (second));
    EXPECT_EQ (table.at ("y.flac"), normalised (other));
}

TEST (SampleDecoding, CorruptArchivesAndEntriesAreSkipped)
{
    const auto good = zipArchive ({ { "x.flac", flacFile (tone (3000, 0.3)) } });
    auto damaged = flacFile (tone (6000, 0.3));
    // The first 200 bytes stay as they were, so the file may still open. The entry may then be
    // absent or present, but if present it must have its full length.
    for (size_t i = 200; i < damaged.getSize(); i += 7)
        damaged[i] = (char) (damaged[i] ^ 0x5a);
    const auto withDamage = zipArchive ({ { "damaged.flac", damaged } });
    // The length 11 counts the four signature bytes and the seven letters, without the closing
    // zero.
    const juce::MemoryBlock noise ("PK\x03\x04garbage", 11);
    const juce::MemoryBlock half (good.getData(), good.getSize() / 2);

    const auto table = decodeArchives (bytesOf ({ &noise, &half, &withDamage, &good }));
    EXPECT_EQ (table.count ("x.flac"), 1u);
    if (table.count ("damaged.flac") != 0)
        EXPECT_EQ (table.at ("damaged.flac").size(), 6000u);
    EXPECT_TRUE (decodeArchives ({}).empty());
}
} // namespace

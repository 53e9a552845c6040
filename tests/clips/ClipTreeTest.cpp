/*
 * Takes the audio regions of a Sequence through writeSequenceTree and readSequenceTree. Some tests
 * write a pattern and read it back, others build the tree by hand from mediaElement and
 * laneElement to give the reader input with gaps, odd order or faults. In the tree a ClipMedia
 * element holds an encoded file under an id, and an AudioLane refers to it by that id, which lets
 * several regions share one clip. A read either fills the given Sequence and returns true, or
 * returns false and leaves it as it was.
 */
#include "ClipFiles.h"
#include "clips/AudioRegion.h"
#include "clips/ClipTree.h"
#include "core/SequenceTree.h"
#include "support/TreeFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// The region is returned non-const, so a test can still set its window, fades and gain before it
// goes into a Sequence.
std::shared_ptr<AudioRegion> regionOver (std::shared_ptr<const ClipMedia> media)
{
    auto r = std::make_shared<AudioRegion>();
    setMedia (*r, std::move (media));
    return r;
}

// juce::Base64 writes standard base64. MemoryBlock::toBase64Encoding would not do here, as it has
// its own alphabet and a size prefix.
juce::ValueTree mediaElement (int id, const juce::MemoryBlock& bytes, const char* name = "clip.wav")
{
    juce::ValueTree e ("ClipMedia");
    e.setProperty ("id", id, nullptr);
    e.setProperty ("name", name, nullptr);
    e.setProperty ("bytes", juce::Base64::toBase64 (bytes.getData(), bytes.getSize()), nullptr);
    return e;
}

// A void media leaves the property out and gives a lane without a clip. Id 0 is an int and so not
// void, which means it is written like other ids.
juce::ValueTree laneElement (int lane, const juce::var& media = {})
{
    juce::ValueTree e ("AudioLane");
    e.setProperty ("lane", lane, nullptr);
    if (! media.isVoid())
        e.setProperty ("media", media, nullptr);
    return e;
}

juce::MemoryBlock wavBytes()
{
    return encode ("wav", makeAudio (2, 3000), 44100.0);
}

// A pattern of six tracks with one step, before any read.
Sequence target()
{
    Sequence s;
    s.setTitle ("kept");
    // The title and this step differ from a new Sequence, so a read that reset its target before
    // failing would show.
    s.pageForWrite (0)[0][0].on = true;
    return s;
}

// Tracks 1 and 4 hold the same clip with different settings, and track 5 holds a region without
// one. The file must contain the clip once, and the settings must stay with their own track.
TEST (ClipTree, ASharedClipIsWrittenOnceAndReadBackShared)
{
    const auto bank = fixtureBank();
    Sequence s;
    const auto clip = decodeOrFail (wavBytes(), "loop.wav");
    auto a = regionOver (clip);
    a->first = 10;
    a->end = 2000;
    a->at = 4;
    a->fadeIn = 5;
    a->fadeOut = 6;
    a->gain = 0.5f;
    a->reverse = true;
    auto b = regionOver (clip);
    b->loop = true;
    s.regions[1] = a;
    s.regions[4] = b;
    s.regions[5] = std::make_shared<AudioRegion>(); // an audio track without a clip

    const auto tree = writeSequenceTree (s, bank);
    int mediaElements = 0;
    juce::StringArray order;
    for (const auto& child : tree)
    {
        mediaElements += child.hasType ("ClipMedia") ? 1 : 0;
        if (child.hasType ("ClipMedia") || child.hasType ("AudioLane"))
            order.add (child.getType().toString());
    }
    EXPECT_EQ (mediaElements, 1);
    // The writer puts the media ahead of the lanes that name it.
    EXPECT_EQ (order.joinIntoString (","), "ClipMedia,AudioLane,AudioLane,AudioLane");
    EXPECT_FALSE (tree.getChildWithProperty ("lane", 5).hasProperty ("media"));

    Sequence read;
    ASSERT_TRUE (readSequenceTree (tree, bank, read));
    ASSERT_NE (read.regions[1], nullptr);
    ASSERT_NE (read.regions[4], nullptr);
    // This compares pointers: both regions hold one decoded clip, not two equal ones.
    EXPECT_EQ (read.regions[1]->media, read.regions[4]->media);
    EXPECT_EQ (read.regions[1]->media->name, "loop.wav");
    // The clip keeps its encoded file, and that is what comes back, not a new encoding of the
    // audio.
    EXPECT_EQ (read.regions[1]->media->bytes, clip->bytes);
    const auto& r = *read.regions[1];
    EXPECT_EQ (r.first, 10);
    EXPECT_EQ (r.end, 2000);
    EXPECT_EQ (r.at, 4);
    EXPECT_EQ (r.fadeIn, 5);
    EXPECT_EQ (r.fadeOut, 6);
    EXPECT_EQ (r.gain, 0.5f);
    EXPECT_TRUE (r.reverse);
    EXPECT_FALSE (r.loop);
    EXPECT_TRUE (read.regions[4]->loop);
    ASSERT_NE (read.regions[5], nullptr);
    EXPECT_EQ (read.regions[5]->media, nullptr);
    // A track without an AudioLane keeps a null region, unlike track 5, whose lane gives a region
    // with null media.
    EXPECT_EQ (read.regions[0], nullptr);
}

// Without media the window collapses to 0..0 whatever "first" says, while "at" and "gain" are
// kept. With media the window holds at least one sample: first 40 and no end gives end 41.
TEST (ClipTree, LanesReadWithDefaultsAndClamps)
{
    const auto bank = fixtureBank();
    juce::ValueTree tree ("Sequence");
    tree.appendChild (mediaElement (0, wavBytes()), nullptr);
    auto noMedia = laneElement (0);
    noMedia.setProperty ("first", 30, nullptr);
    noMedia.setProperty ("at", 7, nullptr);
    noMedia.setProperty ("gain", 2.0, nullptr);
    tree.appendChild (noMedia, nullptr);
    auto noEnd = laneElement (1, 0);
    noEnd.setProperty ("first", 40, nullptr);
    tree.appendChild (noEnd, nullptr);
    // NaN and infinity fall back to the default gain of 1, while finite values are clamped to
    // 0..64, so -3 gives 0 and 100 gives 64. These four take tracks 2 to 5, the last of the six.
    const double gains[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -3.0,
                             100.0 };
    for (int k = 0; k < 4; ++k)
    {
        auto lane = laneElement (2 + k, 0);
        lane.setProperty ("end", 100, nullptr);
        lane.setProperty ("gain", gains[k], nullptr);
        tree.appendChild (lane, nullptr);
    }

    Sequence read;
    ASSERT_TRUE (readSequenceTree (tree, bank, read));
    EXPECT_EQ (read.regions[0]->media, nullptr);
    EXPECT_EQ (read.regions[0]->first, 0);
    EXPECT_EQ (read.regions[0]->end, 0);
    EXPECT_EQ (read.regions[0]->at, 7);
    EXPECT_EQ (read.regions[0]->gain, 2.0f);
    EXPECT_EQ (read.regions[1]->first, 40);
    EXPECT_EQ (read.regions[1]->end, 41);
    EXPECT_EQ (read.regions[1]->gain, 1.0f);
    const float want[] = { 1.0f, 1.0f, 0.0f, 64.0f };
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (read.regions[(size_t) (2 + k)]->gain, want[k]) << gains[k];
}

TEST (ClipTree, StructuralFaultsFailTheWholeRead)
{
    const auto bank = fixtureBank();
    const auto bytes = wavBytes();
    juce::ValueTree badBase64 = mediaElement (0, bytes);
    badBase64.setProperty ("bytes", "not base64!", nullptr);

    struct Case
    {
        const char* what;
        std::vector<juce::ValueTree> children;
    };
    // The target has six tracks, so ids and lanes run from 0 to 5. In the repeated cases the first
    // element is valid by itself: the reader has already accepted something when it meets the
    // fault, and still none of it may reach the target.
    const Case cases[] = {
        { "media id equal to tracks", { mediaElement (6, bytes) } },
        { "negative media id", { mediaElement (-1, bytes) } },
        { "missing media id", { [&] {
              auto e = mediaElement (0, bytes);
              e.removeProperty ("id", nullptr);
              return e;
          }() } },
        { "repeated media id", { mediaElement (0, bytes), mediaElement (0, bytes) } },
        { "bad base64", { badBase64 } },
        { "undecodable bytes", { mediaElement (0, juce::MemoryBlock (500, true)) } },
        { "lane equal to tracks", { laneElement (6) } },
        { "missing lane", { juce::ValueTree ("AudioLane") } },
        { "repeated lane", { laneElement (2), laneElement (2) } },
        { "unknown media", { mediaElement (0, bytes), laneElement (1, 1) } },
        { "media before its element is fine, an undefined one is not", { laneElement (1, 3) } },
    };
    for (const auto& c : cases)
    {
        juce::ValueTree tree ("Sequence");
        // A ValueTree is a handle to a shared node, and a node has one parent. Appending a copy
        // leaves the elements in the table without one.
        for (const auto& child : c.children)
            tree.appendChild (child.createCopy(), nullptr);
        auto s = target();
        const auto before = s;
        EXPECT_FALSE (readSequenceTree (tree, bank, s)) << c.what;
        EXPECT_TRUE (untouched (before, s)) << c.what;
    }
}

// Lane 3 names id 0 one child before the element that defines it, so an id that is still unknown
// when its lane is met is no fault yet.
TEST (ClipTree, ALaneMayComeBeforeItsMedia)
{
    const auto bank = fixtureBank();
    juce::ValueTree tree ("Sequence");
    tree.appendChild (laneElement (3, 0), nullptr);
    tree.appendChild (mediaElement (0, wavBytes()), nullptr);
    Sequence read;
    ASSERT_TRUE (readSequenceTree (tree, bank, read));
    ASSERT_NE (read.regions[3], nullptr);
    EXPECT_EQ (read.regions[3]->end, 1); // no "end": a one-sample window
    EXPECT_EQ (read.regions[3]->media->length(), 3000);
}

// Track 2 has both a sound lane and a region under the same index, so a reader that confused the
// two would lose the 7.
TEST (ClipTree, ClipElementsDoNotTouchTheSoundLanes)
{
    const auto bank = fixtureBank();
    Sequence s;
    s.lanes[2] = 7;
    s.regions[2] = regionOver (decodeOrFail (wavBytes()));
    Sequence read;
    ASSERT_TRUE (readSequenceTree (writeSequenceTree (s, bank), bank, read));
    EXPECT_EQ (read.lanes[2], 7);
}
} // namespace

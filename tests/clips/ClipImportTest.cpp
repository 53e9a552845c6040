/*
 * Checks how a decoded clip becomes part of a pattern: the steps it needs, the track it lands on,
 * and what happens to the track's old region and the pattern's length. Most tests build a Sequence
 * directly, put one clip into it and read its fields back; only the readClipForImport() test goes
 * through files. Refusals show as -1 or null.
 */
#include "ClipFiles.h"
#include "clips/ClipImport.h"
#include "document/PatternLength.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// 96000 samples at 48 kHz last two seconds: at 120 bpm four beats, or 16 sixteenth steps.
std::shared_ptr<const ClipMedia> twoSeconds()
{
    return makeClip (makeAudio (1, 96000), 48000.0, "two.wav");
}

TEST (NeededSteps, CountsSixteenthsAtTheTempoFromTheStartStep)
{
    const auto clip = twoSeconds();
    EXPECT_EQ (neededSteps (*clip, 0, 120.0), 16);
    EXPECT_EQ (neededSteps (*clip, 32, 120.0), 48);
    // Part of a step counts as a whole one: 2 s at 121 bpm is 16.13 steps, giving 17, and at 10
    // bpm 1.33 gives 2. From step 1020 the end would be 1036, but it is capped at 1024.
    EXPECT_EQ (neededSteps (*clip, 0, 121.0), 17);
    EXPECT_EQ (neededSteps (*clip, 1020, 120.0), 1024);
    EXPECT_EQ (neededSteps (*clip, 0, 10.0), 2);
}

TEST (PlaceClip, AppendsANewTrackAndLengthensOnlyAShorterPattern)
{
    struct Case
    {
        int steps, want;
    };
    for (const auto [steps, want] : { Case { 16, 16 }, Case { 12, 16 }, Case { 40, 40 } })
    {
        Sequence s;
        setPatternLength (s, steps);
        // A leftover value in the slot the new track takes; placing the clip has to reset it to 0.
        s.lanes[6] = 44;
        // With a new track asked for, the index 2 is ignored and the clip goes after the existing
        // six.
        const int track = placeClip (s, twoSeconds(), true, 2, 120.0);
        EXPECT_EQ (track, 6);
        EXPECT_EQ (s.tracks, 7);
        EXPECT_EQ (s.lanes[6], 0);
        ASSERT_NE (s.regions[6], nullptr);
        EXPECT_EQ (s.regions[6]->end, 96000);
        EXPECT_EQ (s.regions[6]->at, 0);
        EXPECT_EQ (s.length(), want) << steps;
    }
}

TEST (PlaceClip, ReplacingKeepsTheStartStepOfTheOldClip)
{
    Sequence s;
    auto old = std::make_shared<AudioRegion>();
    setMedia (*old, twoSeconds());
    old->at = 32;
    old->gain = 3.0f;
    old->first = 100;
    s.regions[1] = old;
    // Only the start step carries over; gain and first sample return to their defaults. The length
    // becomes 32 + 16 = 48.
    const int track = placeClip (s, twoSeconds(), false, 1, 120.0);
    EXPECT_EQ (track, 1);
    EXPECT_EQ (s.tracks, 6);
    EXPECT_NE (s.regions[1], old);
    EXPECT_EQ (s.regions[1]->at, 32);
    EXPECT_EQ (s.regions[1]->first, 0);
    EXPECT_EQ (s.regions[1]->gain, 1.0f);
    EXPECT_EQ (s.length(), 48);
}

TEST (PlaceClip, RefusesAFullPatternOrAMissingTrack)
{
    Sequence s;
    s.tracks = maxTracks;
    EXPECT_EQ (placeClip (s, twoSeconds(), true, 0, 120.0), -1);
    s.tracks = 3;
    EXPECT_EQ (placeClip (s, twoSeconds(), false, 3, 120.0), -1);
    EXPECT_EQ (placeClip (s, twoSeconds(), false, -1, 120.0), -1);
    for (const auto& region : s.regions)
        EXPECT_EQ (region, nullptr);
    EXPECT_EQ (s.length(), 16);
}

TEST (ReadClipForImport, RefusesANewTrackOfAFullPatternBeforeReadingTheFile)
{
    Sequence s;
    s.tracks = maxTracks;
    TempFolder temp;
    juce::String error;
    // These zero bytes would fail to decode, so the track message shows that the pattern is
    // checked first.
    EXPECT_EQ (readClipForImport (s, temp.write ("bad.wav", juce::MemoryBlock (100, true)), true, error), nullptr);
    EXPECT_EQ (error, clipMessages::tooManyTracks);
    error.clear();
    EXPECT_EQ (readClipForImport (s, temp.folder.getChildFile ("missing.wav"), true, error), nullptr);
    EXPECT_EQ (error, clipMessages::tooManyTracks);

    // Replacing a clip needs no new track.
    error.clear();
    EXPECT_NE (readClipForImport (s, temp.write ("ok.wav", encode ("wav", makeAudio (1, 100), 48000.0)), false, error),
               nullptr);
}

TEST (AddAudioTrack, AppendsATrackWithAnEmptyRegion)
{
    Sequence s;
    s.lanes[6] = 9;
    EXPECT_EQ (addAudioTrack (s), 6);
    EXPECT_EQ (s.tracks, 7);
    EXPECT_EQ (s.lanes[6], 0);
    ASSERT_NE (s.regions[6], nullptr);
    EXPECT_EQ (s.regions[6]->media, nullptr);
    EXPECT_EQ (s.regions[6]->gain, 1.0f);
    EXPECT_EQ (s.regions[6]->end, 0);

    s.tracks = maxTracks;
    EXPECT_EQ (addAudioTrack (s), -1);
}

TEST (DestinationChanged, WhenTheSelectionMovedOrTheRegionWasReplaced)
{
    Sequence s;
    s.regions[3] = std::make_shared<AudioRegion>();
    // Holding the old region keeps its address from being reused.
    const auto then = s.regions[3];
    EXPECT_FALSE (destinationChanged (s, 3, then, 3));
    EXPECT_TRUE (destinationChanged (s, 3, then, 4));
    // An equal copy at another address counts as a replacement, so regions are compared by
    // pointer.
    s.regions[3] = std::make_shared<AudioRegion> (*then);
    EXPECT_TRUE (destinationChanged (s, 3, then, 3));
}
} // namespace

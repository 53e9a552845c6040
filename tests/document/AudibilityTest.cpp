/*
 * Checks which tracks audibleTracks lets through for given mutes, solos, track count and reach.
 * Most cases pass flag arrays built from short index lists, and the result is turned back into a
 * list so that a failure prints track numbers. The last test feeds the function from a processor's
 * parameters instead.
 */
#include "document/Audibility.h"

#include "core/Processor.h"
#include "engine/ParameterCache.h"

#include <gtest/gtest.h>

namespace quarn
{
namespace
{
    std::array<bool, maxTracks> flags (std::initializer_list<int> on)
    {
        std::array<bool, maxTracks> a {};
        for (int t : on)
            a[(size_t) t] = true;
        return a;
    }

    std::vector<int> audibleList (const std::array<bool, maxTracks>& a)
    {
        std::vector<int> list;
        for (int t = 0; t < maxTracks; ++t)
            if (a[(size_t) t])
                list.push_back (t);
        return list;
    }
} // namespace

TEST (AudibleTracks, MuteAndSoloGateTheTracksOfThePattern)
{
    constexpr auto pattern = PadReach::patternTracks;
    // Without a solo, the tracks that are not muted sound, so muting 1 of 4 leaves 0, 2 and 3.
    EXPECT_EQ ((std::vector<int> { 0, 2, 3 }), audibleList (audibleTracks (flags ({ 1 }), flags ({}), 4, pattern)));
    // Track 2 is both soloed and muted and stays silent: mute wins over solo.
    EXPECT_EQ ((std::vector<int> { 1 }), audibleList (audibleTracks (flags ({ 2 }), flags ({ 1, 2 }), 4, pattern)));
    // A solo left on beyond the pattern does not silence it.
    EXPECT_EQ ((std::vector<int> { 0, 1 }), audibleList (audibleTracks (flags ({}), flags ({ 5 }), 2, pattern)));
}

// Playback reaches the 16 pads beyond the pattern; the export and the grid do not.
TEST (AudibleTracks, PadReachDecidesTheTracksBeyondThePattern)
{
    // One input with two expected lists: pads is the result for sixteenPads, pattern the one for
    // patternTracks.
    struct Case
    {
        const char* what;
        std::initializer_list<int> mute, solo;
        int tracks;
        std::vector<int> pads, pattern;
    };
    // A solo counts when its track lies inside the pattern. Track 1 of 3 silences everything else,
    // while a solo on 7 with 2 tracks is ignored, although 7 is one of the pads. With 19 tracks
    // the pads add nothing, so both lists are the same.
    const Case cases[] {
        { "pads sound beyond the pattern",
          {},
          {},
          3,
          { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 },
          { 0, 1, 2 } },
        { "a muted pad is silent", { 5 }, {}, 3, { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }, { 0, 1, 2 } },
        { "a solo of the pattern silences the pads", {}, { 1 }, 3, { 1 }, { 1 } },
        { "a solo beyond the pattern does not",
          {},
          { 7 },
          2,
          { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 },
          { 0, 1 } },
        { "a pattern longer than the pads",
          { 17 },
          {},
          19,
          { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18 },
          { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18 } },
        { "no tracks: only the pads", {}, {}, 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }, {} },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.pads,
                   audibleList (audibleTracks (flags (c.mute), flags (c.solo), c.tracks, PadReach::sixteenPads)))
            << c.what;
        EXPECT_EQ (c.pattern,
                   audibleList (audibleTracks (flags (c.mute), flags (c.solo), c.tracks, PadReach::patternTracks)))
            << c.what;
    }
}

TEST (AudibleTracks, ReadsTheProcessorParameters)
{
    Processor processor;
    // Parameter names count from 1 and the flags from 0, so mute2 is track 1 and solo3 is track 2.
    // Track 1 is soloed as well but muted, which leaves track 2 alone.
    processor.setParameterNotifyingHost ("mute2", 1.0f);
    processor.setParameterNotifyingHost ("solo3", 1.0f);
    processor.setParameterNotifyingHost ("solo2", 1.0f);
    EXPECT_EQ ((std::vector<int> { 2 }),
               audibleList (audibleTracks (processor.parameterValues(), 6, PadReach::patternTracks)));
    // With both solos off the mute still holds, so track 1 is the one missing from the six.
    processor.setParameterNotifyingHost ("solo3", 0.0f);
    processor.setParameterNotifyingHost ("solo2", 0.0f);
    EXPECT_EQ ((std::vector<int> { 0, 2, 3, 4, 5 }),
               audibleList (audibleTracks (processor.parameterValues(), 6, PadReach::patternTracks)));
}
} // namespace quarn

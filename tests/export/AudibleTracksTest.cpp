/*
 * Checks which tracks count as audible, first from plain flag arrays and then from the processor's
 * parameters. flags and audibleList convert between index lists and the arrays, so each
 * expectation reads as a list of tracks.
 */
#include "export/AudibleTracks.h"

#include "core/Processor.h"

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
    EXPECT_EQ ((std::vector<int> { 0, 2, 3 }), audibleList (audibleTracks (flags ({ 1 }), flags ({}), 4)));
    // Mute beats solo: track 2 has both and stays silent.
    EXPECT_EQ ((std::vector<int> { 1 }), audibleList (audibleTracks (flags ({ 2 }), flags ({ 1, 2 }), 4)));
    // A solo left on beyond the pattern does not silence it.
    EXPECT_EQ ((std::vector<int> { 0, 1 }), audibleList (audibleTracks (flags ({}), flags ({ 5 }), 2)));
}

TEST (AudibleTracks, ReadsTheProcessorParameters)
{
    Processor processor;
    processor.setParameterNotifyingHost ("mute2", 1.0f);
    processor.setParameterNotifyingHost ("solo3", 1.0f);
    processor.setParameterNotifyingHost ("solo2", 1.0f);
    // Parameter names count from 1, so mute2 and solo2 are track 1 and solo3 is track 2.
    EXPECT_EQ ((std::vector<int> { 2 }), audibleList (audibleTracks (processor.getState(), 6)));
    processor.setParameterNotifyingHost ("solo3", 0.0f);
    processor.setParameterNotifyingHost ("solo2", 0.0f);
    // With no solo left, only the mute of track 1 remains.
    EXPECT_EQ ((std::vector<int> { 0, 2, 3, 4, 5 }), audibleList (audibleTracks (processor.getState(), 6)));
}
} // namespace quarn

/*
 * Checks two edits made in place on a Sequence: clearing it to an empty pattern, and changing its
 * length while the selected bar and range stay inside it.
 */
#include "clips/AudioRegion.h"
#include "document/EmptyPattern.h"
#include "document/PatternLength.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace quarn;

TEST (EmptyPattern, ClearsThePatternButKeepsTheSessionModes)
{
    Sequence s;
    s.program = 9;
    s.host = false;
    s.midiOnly = true;
    s.padMidi = true;
    s.tracks = 40;
    s.lanes[3] = 77;
    s.regions[2] = std::make_shared<AudioRegion>();
    s.cycle[1] = 7;
    // The length is set before bar and range so that these fit: 50 steps are 4 blocks, the last
    // with 2 steps.
    setPatternLength (s, 50);
    s.bar = 2;
    s.rangeStart = 3;
    s.rangeEnd = 20;
    s.swing = 30;
    s.midiBank = 2;
    s.loopBlock = true;
    s.pageForWrite (1)[0][0].on = true;
    s.setTitle ("Mine");

    clearToEmptyPattern (s);

    EXPECT_EQ (s.tracks, 0);
    EXPECT_EQ (s.lanes[3], 0);
    EXPECT_EQ (s.lanes[1], 0);
    EXPECT_EQ (s.regions[2], nullptr);
    EXPECT_EQ (s.cycle[1], 0);
    EXPECT_EQ (s.pages[1], nullptr);
    // A block without a page goes back to revision 0.
    EXPECT_EQ (s.revisions[1], 0u);
    EXPECT_EQ (s.count, 1);
    EXPECT_EQ (s.lastBlockSteps, 16);
    EXPECT_EQ (s.bar, 0);
    EXPECT_EQ (s.rangeStart, 0);
    EXPECT_EQ (s.rangeEnd, 0);
    EXPECT_EQ (s.swing, 0);
    EXPECT_EQ (s.midiBank, 0);
    EXPECT_FALSE (s.loopBlock);
    EXPECT_STREQ (s.titleText(), "Empty pattern");

    // The program number and the host and MIDI modes outlive the clearing, and were set to telling
    // values above.
    EXPECT_EQ (s.program, 9);
    EXPECT_FALSE (s.host);
    EXPECT_TRUE (s.midiOnly);
    EXPECT_TRUE (s.padMidi);
}

TEST (PatternLength, SetsBlocksAndKeepsSelectionInside)
{
    Sequence s;
    setPatternLength (s, 100);
    s.bar = 6;
    s.rangeStart = 90;
    s.rangeEnd = 100;
    // 37 steps are 2 * 16 + 5, so 3 blocks with 5 steps in the last. Bar 6 falls to the last
    // block, 2, and both range ends to 37.
    setPatternLength (s, 37);
    EXPECT_EQ (s.count, 3);
    EXPECT_EQ (s.lastBlockSteps, 5);
    EXPECT_EQ (s.bar, 2);
    EXPECT_EQ (s.rangeStart, 37);
    EXPECT_EQ (s.rangeEnd, 37);

    setPatternLength (s, 0);
    EXPECT_EQ (s.length(), 1);
    setPatternLength (s, 5000);
    EXPECT_EQ (s.length(), maxSteps);
    EXPECT_EQ (s.lastBlockSteps, 16);
}
} // namespace

#include "EditingFixture.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

struct SelectionState : Editing
{
};

// The setters keep every value in its range, whatever the caller computed.
TEST_F (SelectionState, SettersClampToTheirRanges)
{
    const std::tuple<int, int> rows[] { { -5, 0 }, { 0, 0 }, { 7, 7 }, { 15, 15 }, { 16, 15 }, { 1000, 15 } };
    for (const auto& [given, pad] : rows)
    {
        session.setSelectedPad (given);
        EXPECT_EQ (session.selectedPad(), pad) << given;
        session.setSelectedStep (given);
        EXPECT_EQ (session.selectedStep(), pad) << given; // a step of the block, 0..15 like the pads
    }
    session.setSelectedTrack (-1);
    EXPECT_EQ (session.selectedTrack(), 0);
    session.setSelectedTrack (maxTracks + 3);
    EXPECT_EQ (session.selectedTrack(), maxTracks - 1);
    session.setView ((EditSession::View) 9);
    EXPECT_EQ (session.view(), EditSession::View::audio);
    session.setView ((EditSession::View) -2);
    EXPECT_EQ (session.view(), EditSession::View::steps);
}

// A track beyond the pattern is allowed by the setter but not by refresh().
TEST_F (SelectionState, RefreshKeepsTheSelectionInsideThePattern)
{
    makePattern (3, 20); // the second block has 4 steps
    session.selectBlock (1);
    session.setSelectedTrack (9);
    session.setSelectedStep (12);
    session.refresh();
    EXPECT_EQ (session.selectedTrack(), 2);
    EXPECT_EQ (session.selectedStep(), 3);
}
} // namespace

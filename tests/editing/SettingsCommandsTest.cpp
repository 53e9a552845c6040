/*
 * Tests the session commands for recording, swing, pad MIDI and track cycles, and how refresh
 * repairs a selection. The setting commands push a history entry before they change the pattern,
 * so undo takes them back one at a time, the latest first. In the pads view the cycle goes to the
 * track of the selected pad, which may have to be created.
 */
#include "EditingFixture.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

struct SettingsCommands : Editing
{
};

TEST_F (SettingsCommands, ArmingRecordsSoTheOverdubCanBeUndone)
{
    makePattern (2, 16);
    session.toggleRecording();
    EXPECT_TRUE (processor.transport().recordArmed.load());
    EXPECT_EQ (session.undoStack().size(), 1u);
    session.toggleRecording(); // disarming records nothing
    EXPECT_FALSE (processor.transport().recordArmed.load());
    EXPECT_EQ (session.undoStack().size(), 1u);
}

TEST_F (SettingsCommands, SwingPadMidiAndCycleAreRecorded)
{
    makePattern (3, 32);
    // Swing stops at 100, so 140 is stored as 100.
    session.setSwing (140);
    EXPECT_EQ (pattern().swing, 100);
    session.togglePadMidi();
    EXPECT_TRUE (pattern().padMidi);
    session.setSelectedTrack (2);
    session.setTrackCycle (5);
    EXPECT_EQ (pattern().cycle[2], 5);
    EXPECT_EQ (session.undoStack().size(), 3u);

    // The cycle was set last and is undone first, back to 0, which means no cycle.
    session.historyMove (false);
    EXPECT_EQ (pattern().cycle[2], 0);
    session.historyMove (false);
    EXPECT_FALSE (pattern().padMidi);
}

TEST_F (SettingsCommands, TrackCycleInThePadsViewCreatesThePadTracks)
{
    makePattern (2, 16);
    session.setView (EditSession::View::pads);
    session.setSelectedPad (6);
    // Pad 6 needs track 6, so the pattern grows from 2 to 7 tracks, and the new ones take the
    // default pad sounds.
    session.setTrackCycle (3);
    const auto s = pattern();
    EXPECT_EQ (s.tracks, 7);
    EXPECT_EQ (s.lanes[4], defaultPadLanes[4]);
    EXPECT_EQ (s.cycle[6], 3);
}

TEST_F (SettingsCommands, RefreshKeepsTheSelectionInsideThePattern)
{
    makePattern (3, 20);
    // Position 19 is step 3 of the second block, the last step of a 20-step pattern. Step 12 of
    // that block, set below, would be position 28.
    session.selectAt (2, 19);
    EXPECT_EQ (session.selectedStep(), 3);
    session.setSelectedTrack (9);
    session.setSelectedStep (12);
    session.setView (EditSession::View::midi);
    session.refresh();
    EXPECT_EQ (session.selectedTrack(), 2);
    EXPECT_EQ (session.selectedStep(), 3); // position 19 is the last one
    EXPECT_EQ (session.view(), EditSession::View::midi);

    // Without tracks refresh does not keep the MIDI view and goes back to the steps.
    session.clearAll();
    session.setView (EditSession::View::midi);
    session.refresh();
    EXPECT_EQ (session.view(), EditSession::View::steps);
    EXPECT_EQ (session.selectedTrack(), 0);
}
} // namespace

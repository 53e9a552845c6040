/*
 * Drives the undo and redo stacks of the edit session against a real processor. A change becomes
 * undoable when pushHistory is called before it, and historyMove then walks back with false and
 * forward with true. An entry covers more than the pattern: the selected track and the mixer
 * values come back with it. Loading a program, saving a preset and opening one empty both stacks.
 */
#include "EditingFixture.h"
#include "support/TempFolder.h"

#include "clips/AudioRegion.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

// Mixer values are compared with a tolerance of 0.001, while the tests compare pattern data
// exactly.
void expectRowNear (const MixerRow& actual, const MixerRow& expected, const char* what)
{
    for (int j = 0; j < mixerParameterCount; ++j)
        EXPECT_NEAR (actual[(size_t) j], expected[(size_t) j], 1.0e-3)
            << what << ", " << mixerParameterOrder[(size_t) j];
}

struct History : Editing
{
    // One recorded edit that changes the swing to a value naming it.
    void recordedSwing (int value)
    {
        // The push has to come before the edit, because undo returns to the state held at the
        // push. The other way round it would restore the value just written.
        session.pushHistory (0, 0);
        processor.edit ([value] (Sequence& s) { s.swing = value; });
    }
};

TEST_F (History, KeepsOnlyTheLast48Edits)
{
    makePattern (2, 16);
    // Edit n is recorded with the swing of edit n - 1. After 50 edits the 48 entries left belong
    // to edits 3 to 50, and the oldest of them holds swing 2.
    for (int i = 1; i <= 50; ++i)
        recordedSwing (i);
    EXPECT_EQ (session.undoStack().size(), 48u);

    for (int i = 0; i < 48; ++i)
        session.historyMove (false);
    EXPECT_EQ (pattern().swing, 2); // the state before edit 3: edits 1 and 2 fell off
    EXPECT_FALSE (session.canUndo());

    // With the undo stack empty the call must change neither the pattern nor the redo stack.
    session.historyMove (false); // the 49th undo
    EXPECT_EQ (pattern().swing, 2);
    EXPECT_EQ (session.redoStack().size(), 48u);
}

TEST_F (History, UndoRedoWalkBothWays)
{
    makePattern (2, 16);
    recordedSwing (10);
    recordedSwing (20);

    session.historyMove (false);
    EXPECT_EQ (pattern().swing, 10);
    session.historyMove (false);
    EXPECT_EQ (pattern().swing, 0);
    session.historyMove (true);
    session.historyMove (true);
    EXPECT_EQ (pattern().swing, 20);
    EXPECT_FALSE (session.canRedo());
    EXPECT_EQ (session.undoStack().size(), 2u);
}

TEST_F (History, NewEditAfterUndoKillsRedo)
{
    makePattern (2, 16);
    recordedSwing (10);
    session.historyMove (false);
    ASSERT_TRUE (session.canRedo());

    // The new edit starts from swing 0 and drops the undone 10, so the redo below finds nothing
    // and leaves 30 in place.
    recordedSwing (30);
    EXPECT_FALSE (session.canRedo());
    session.historyMove (true);
    EXPECT_EQ (pattern().swing, 30);
}

TEST_F (History, UndoRestoresStepsPagesAndSelection)
{
    makePattern (3, 32);
    // Position 20 is index 4 of page 1, the cell the edit below switches off.
    hit (1, 20);
    const auto before = pattern();
    // Track 2 is selected when the entry is recorded and track 0 when it is undone, so a selection
    // of 2 afterwards can come only from the history.
    session.setSelectedTrack (2);
    session.pushHistory (0, 0);
    processor.edit ([] (Sequence& s) {
        // The copy in before still refers to this page. Taking it for writing must yield a
        // separate page, or the hit would vanish from the recorded state as well.
        s.pageForWrite (1)[1][4].on = false;
        s.tracks = 2;
    });
    session.setSelectedTrack (0);

    session.historyMove (false);
    const auto after = pattern();
    EXPECT_EQ (after.tracks, 3);
    EXPECT_TRUE (after.stepAt (1, 20).on);
    EXPECT_EQ (after.pages[1], before.pages[1]); // the very page, shared
    EXPECT_EQ (after.revisions, before.revisions);
    EXPECT_EQ (session.selectedTrack(), 2);
    EXPECT_GT (link.refreshes, 0);
    ASSERT_FALSE (link.revealedRows.empty());
    EXPECT_EQ (link.revealedRows.back(), 2);
}

TEST_F (History, UndoWhileArmedDisarmsRecording)
{
    makePattern (2, 16);
    recordedSwing (10);
    processor.setRecording (true);
    session.historyMove (false);
    EXPECT_FALSE (processor.transport().recordArmed.load());
}

TEST_F (History, UndoAndRedoOfATrackDeletionBringTheMixerBack)
{
    makePattern (8, 16);
    // Track t gets its hit on step t and its own mixer mark, so a row that returns to the wrong
    // slot is noticed.
    for (int t = 0; t < 8; ++t)
    {
        hit (t, t);
        markMixer (t, t);
    }
    auto clip = std::make_shared<AudioRegion>();
    processor.edit ([clip] (Sequence& s) {
        s.regions[2] = clip;
        s.cycle[2] = 5;
        s.lanes[2] = 6;
    });
    std::vector<MixerRow> rows;
    for (int t = 0; t < 8; ++t)
        rows.push_back (mixerRow (t));

    session.setSelectedTrack (2);
    // A move by 0 deletes the selected track.
    session.moveOrRemoveTrack (0);
    ASSERT_EQ (pattern().tracks, 7);
    // Eight rows are read although seven tracks remain, so the mixer values of the freed slot are
    // also compared after the redo.
    std::vector<MixerRow> shifted;
    for (int t = 0; t < 8; ++t)
        shifted.push_back (mixerRow (t));

    session.historyMove (false);
    auto s = pattern();
    EXPECT_EQ (s.tracks, 8);
    EXPECT_EQ (s.regions[2], clip);
    EXPECT_EQ (s.lanes[2], 6);
    EXPECT_EQ (s.cycle[2], 5);
    EXPECT_TRUE (s.stepAt (2, 2).on);
    for (int t = 0; t < 8; ++t)
        expectRowNear (mixerRow (t), rows[(size_t) t], "after undo");
    EXPECT_EQ (session.selectedTrack(), 2);

    session.historyMove (true);
    s = pattern();
    EXPECT_EQ (s.tracks, 7);
    EXPECT_EQ (s.regions[2], nullptr);
    EXPECT_TRUE (s.stepAt (2, 3).on); // old track 4 moved into its place
    for (int t = 0; t < 8; ++t)
        expectRowNear (mixerRow (t), shifted[(size_t) t], "after redo");
}

TEST_F (History, MixerRowsAreRestoredAsHostNotifiedChanges)
{
    makePattern (2, 16);
    // Counts what a host would be told: the index of a changed parameter and the start of a
    // gesture.
    struct Listener : juce::AudioProcessorListener
    {
        std::vector<int> changed;
        int gestures = 0;
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            changed.push_back (index);
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    } listener;

    setMixerValue (1, 2, -12.0f);
    session.pushHistory (1, 2);
    setMixerValue (1, 2, -30.0f);
    // The listener is added after both values are set, so it hears the undo alone. That has to be
    // one change inside one gesture, going from -30 back to -12.
    processor.addListener (&listener);
    session.historyMove (false);
    processor.removeListener (&listener);

    EXPECT_NEAR (mixerValue (1, 2), -12.0f, 1.0e-3);
    EXPECT_EQ (listener.changed.size(), 1u); // only the value that differed
    EXPECT_EQ (listener.gestures, 1);
}

TEST_F (History, FullLoadsAndPresetFilesEmptyTheHistory)
{
    const auto folder = quarntest::uniqueTempFolder ("quarn-history");
    ASSERT_TRUE (folder.isDirectory());

    // Two edits and one undo leave an entry on both stacks, so the checks below cannot pass on a
    // stack that was empty anyway. A failing ASSERT in here leaves the lambda, not the test.
    auto record = [this] {
        recordedSwing (10);
        recordedSwing (20);
        session.historyMove (false);
        ASSERT_TRUE (session.canUndo() && session.canRedo());
    };

    record();
    session.loadProgram (1);
    EXPECT_FALSE (session.canUndo() || session.canRedo());

    record();
    const auto saved = session.savePreset (folder.getChildFile ("groove"));
    ASSERT_TRUE (saved.ok);
    EXPECT_FALSE (session.canUndo() || session.canRedo());

    record();
    // Opens the file that the save reported, which need not be the path it was asked for.
    ASSERT_TRUE (session.openPreset (saved.file).ok);
    EXPECT_FALSE (session.canUndo() || session.canRedo());
    // An unchanged version shows that an undo without entries does not even count as an edit.
    const int version = processor.getVersion();
    session.historyMove (false); // nothing to undo
    EXPECT_EQ (processor.getVersion(), version);

    record();
    EXPECT_FALSE (session.openPreset (folder.getChildFile ("missing.quarn")).ok);
    EXPECT_TRUE (session.canUndo()); // a failed open keeps it
    folder.deleteRecursively();
}
} // namespace

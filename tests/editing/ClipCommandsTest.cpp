/*
 * Tests the session's audio clip commands with small WAV files written to a temporary folder. A
 * track is an audio track when its entry in regions is set, and the region in turn points to its
 * media, which may be null. Regions are shared between snapshots, history and clipboard, so edits
 * must swap in a new region, and the tests compare pointers to prove it. Importing is covered both
 * directly and in two stages, with beginAudioChoice before the file is picked and audioChosen
 * after it.
 */
#include "EditingFixture.h"

#include "clips/AudioRegion.h"
#include "clips/ClipFiles.h"
#include "clips/ClipImport.h"
#include "clips/RegionEdits.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

struct ClipCommands : Editing
{
    quarn::testing::TempFolder temp;

    juce::File clipFile (const char* name, int seconds)
    {
        // 8000 samples for each second match the rate of 8000 Hz below, so the clip plays for
        // exactly the given seconds.
        const auto audio = quarn::testing::makeAudio (1, 8000 * seconds);
        return temp.write (name, quarn::testing::encode ("wav", audio, 8000.0));
    }

    void setTempo (float bpm) { processor.setParameterNotifyingHost ("bpm", bpm); }
};

TEST_F (ClipCommands, NewAudioTrackIsAnEmptyClipWithDefaultMixer)
{
    makePattern (3, 16);
    // Leaves marked mixer values in the row the new track will take. The check against the
    // defaults then proves that the row was reset.
    markMixer (3, 5);
    session.newAudioTrack();

    const auto s = pattern();
    ASSERT_EQ (s.tracks, 4);
    ASSERT_NE (s.regions[3], nullptr);
    EXPECT_EQ (s.regions[3]->media, nullptr);
    EXPECT_EQ (s.regions[3]->gain, 1.0f);
    EXPECT_EQ (s.lanes[3], 0);
    EXPECT_EQ (mixerRow (3), defaultRow (3));
    EXPECT_EQ (session.selectedTrack(), 3);
    EXPECT_EQ (session.view(), EditSession::View::audio);
    EXPECT_EQ (link.revealedRows.back(), 3);

    session.historyMove (false);
    EXPECT_EQ (pattern().tracks, 3);
    // Undo also restores the mixer row: marking 5 gives 5 - 12 = -7 as its first value.
    EXPECT_NEAR (mixerValue (3, 0), markRow (5)[0], 1.0e-3);
}

TEST_F (ClipCommands, ATenSecondFileAt120BpmLengthensThePatternTo80Steps)
{
    makePattern (2, 16);
    setTempo (120.0f);
    session.importAudio (clipFile ("ten.wav", 10), true);

    const auto s = pattern();
    EXPECT_EQ (s.tracks, 3);
    ASSERT_NE (s.regions[2], nullptr);
    ASSERT_NE (s.regions[2]->media, nullptr);
    // At 120 BPM a beat lasts 0.5 s and a step, a quarter of it, 0.125 s. 10 / 0.125 = 80 steps.
    EXPECT_EQ (s.length(), 80);
    EXPECT_EQ (session.selectedTrack(), 2);
    EXPECT_EQ (session.view(), EditSession::View::audio);
    EXPECT_EQ (link.statusTexts.back(), "");

    // A single undo takes back both the new track and the longer pattern.
    session.historyMove (false);
    EXPECT_EQ (pattern().tracks, 2);
    EXPECT_EQ (pattern().length(), 16);
}

TEST_F (ClipCommands, ReplacingKeepsTheStartStep)
{
    makePattern (2, 64);
    setTempo (120.0f);
    session.importAudio (clipFile ("one.wav", 1), true);
    session.editClip ([] (AudioRegion& r) { r.at = 12; });
    ASSERT_EQ (pattern().regions[2]->at, 12);

    // Holding the old region keeps it alive, so its address cannot be reused and the pointer
    // comparison below is reliable.
    const auto old = pattern().regions[2];
    // Passing false replaces the clip of the selected track, which the first import left at 2.
    session.importAudio (clipFile ("two.wav", 2), false);
    const auto s = pattern();
    EXPECT_EQ (s.tracks, 3);
    EXPECT_NE (s.regions[2], old);
    EXPECT_EQ (s.regions[2]->at, 12);
}

TEST_F (ClipCommands, AFileThatIsNoAudioShowsItsErrorAndChangesNothing)
{
    makePattern (2, 16);
    juce::MemoryBlock junk ("not audio at all", 16);
    const int version = processor.getVersion();
    session.importAudio (temp.write ("junk.wav", junk), true);
    EXPECT_EQ (pattern().tracks, 2);
    // The view switches to audio even though the import fails.
    EXPECT_EQ (session.view(), EditSession::View::audio);
    ASSERT_FALSE (link.statusTexts.empty());
    EXPECT_FALSE (link.statusTexts.back().isEmpty());
    EXPECT_FALSE (session.canUndo());
    EXPECT_EQ (processor.getVersion(), version);
}

TEST_F (ClipCommands, A257thTrackIsRefused)
{
    makePattern (256, 16);
    session.importAudio (clipFile ("one.wav", 1), true);
    session.newAudioTrack();
    EXPECT_EQ (pattern().tracks, 256);
    // Both calls are refused, but exactly one status text arrives.
    EXPECT_EQ (link.statusTexts, std::vector<juce::String> { "The pattern already has 256 tracks." });
    EXPECT_FALSE (session.canUndo());
}

TEST_F (ClipCommands, AReplacementForATrackLeftWhileChoosingIsRefused)
{
    makePattern (2, 16);
    session.importAudio (clipFile ("one.wav", 1), true);
    session.importAudio (clipFile ("two.wav", 1), true);
    session.setSelectedTrack (2);
    // The choice remembers its destination from now on, and audioChosen compares that with the
    // selection at the time the file arrives.
    const auto choice = session.beginAudioChoice (false);
    EXPECT_FALSE (choice.newTrack);

    session.setSelectedTrack (3); // the user picked another track meanwhile
    // The snapshot's region pointers show whether any clip was replaced.
    const auto before = pattern().regions;
    session.audioChosen (choice, clipFile ("three.wav", 1));
    EXPECT_EQ (link.statusTexts.back(), "The destination track changed. Select it again.");
    EXPECT_EQ (pattern().regions, before);

    session.setSelectedTrack (2);
    // The same choice works again once track 2 is selected. It replaces the clip in place, so the
    // count stays at 4.
    session.audioChosen (choice, clipFile ("three.wav", 1));
    EXPECT_NE (pattern().regions[2], before[2]);
    EXPECT_EQ (pattern().tracks, 4);
}

TEST_F (ClipCommands, ChoosingForASoundTrackAddsATrack)
{
    makePattern (2, 16);
    session.setSelectedTrack (1);
    // A sound track has no clip to replace, so the request becomes a new track. The later change
    // of selection then does not matter.
    const auto choice = session.beginAudioChoice (false);
    EXPECT_TRUE (choice.newTrack);
    session.setSelectedTrack (0);
    session.audioChosen (choice, clipFile ("one.wav", 1));
    EXPECT_EQ (pattern().tracks, 3);
}

TEST_F (ClipCommands, ClipEditsWorkOnACopyAndUndoBringsTheOldRegionBack)
{
    makePattern (1, 16);
    session.importAudio (clipFile ("one.wav", 1), true);
    const auto original = pattern().regions[1];

    // Records the state before the edit, so that one undo leads back to it.
    session.pushHistory (0, 0);
    session.editClip (regionEdits::toggleReverse);
    const auto edited = pattern().regions[1];
    EXPECT_NE (edited, original);
    EXPECT_TRUE (edited->reverse);
    EXPECT_FALSE (original->reverse);
    // Reversing is a flag of the region, so the new region can go on sharing the audio data.
    EXPECT_EQ (edited->media, original->media);

    session.historyMove (false);
    // Undo brings back the very same region object, not an equal one.
    EXPECT_EQ (pattern().regions[1], original);
}

TEST_F (ClipCommands, AWholeAudioTrackPastesWithItsClip)
{
    // The row clipboard outlives a single session, so it is emptied here and again at the end to
    // keep tests independent.
    rowClipboard() = {};
    makePattern (1, 16);
    session.importAudio (clipFile ("one.wav", 1), true);
    // Command 50 copies the whole track and 53 pastes it. With track 0 selected, the copy lands at
    // 1 and the original moves on to 2.
    ASSERT_TRUE (session.clipboardCommand (50));
    session.setSelectedTrack (0);
    ASSERT_TRUE (session.clipboardCommand (53));
    const auto s = pattern();
    EXPECT_EQ (s.tracks, 3);
    EXPECT_EQ (s.regions[1], s.regions[2]); // the region is shared, not duplicated
    rowClipboard() = {};
}
} // namespace

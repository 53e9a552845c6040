/*
 * Tests the commands that copy, insert, move, delete and clear whole tracks, and those that change
 * their sounds. A track's data lies in several places under one index: steps, lane, cycle and
 * audio region in the pattern, and a row of mixer values in the processor. The tests mark the
 * tracks differently and check that these parts move together and that undo brings them back.
 * Copied tracks go through rowClipboard, which sessions share.
 */
#include "EditingFixture.h"

#include "clips/AudioRegion.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

struct TrackCommands : Editing
{
    // The clipboard outlives a session, so it is emptied before and after each test; otherwise a
    // row copied in one test could be pasted in the next.
    void SetUp() override { rowClipboard() = {}; }
    void TearDown() override { rowClipboard() = {}; }

    void expectMixerNear (int track, const MixerRow& expected)
    {
        const auto actual = mixerRow (track);
        for (int j = 0; j < mixerParameterCount; ++j)
            EXPECT_NEAR (actual[(size_t) j], expected[(size_t) j], 1.0e-3)
                << "track " << track + 1 << " " << mixerParameterOrder[(size_t) j];
    }
};

TEST_F (TrackCommands, StepsOnlyCopyOfACycledTrackUnrollsOverThePattern)
{
    makePattern (2, 32);
    hit (0, 0, 110);
    hit (0, 2, 70);
    processor.edit ([] (Sequence& s) { s.cycle[0] = 3; });

    // Command 51 copies the steps alone, 50 the whole track, 52 cuts and 53 pastes. A lane of -1
    // marks a row that has steps but no sound.
    ASSERT_TRUE (session.clipboardCommand (51));
    EXPECT_EQ (rowClipboard().row.lane, -1);
    session.setSelectedTrack (1);
    ASSERT_TRUE (session.clipboardCommand (53));

    const auto s = pattern();
    // The repeats are written out as real steps, so the target needs no cycle: hits at 0 and 2
    // come back at 3 and 5, and so on to the end.
    EXPECT_EQ (s.cycle[1], 0);
    EXPECT_EQ (s.tracks, 2);
    for (int p = 0; p < 32; ++p)
        EXPECT_EQ (s.stepAt (1, p), s.stepAt (0, p)) << "position " << p;
    EXPECT_TRUE (s.stepAt (1, 30).on); // 30 % 3 == 0
    EXPECT_EQ (s.pages[2], nullptr);   // blocks beyond the pattern were default and stay unwritten
}

TEST_F (TrackCommands, StepsOnlyIsRefusedForAudioTracks)
{
    makePattern (2, 16);
    processor.edit ([] (Sequence& s) { s.regions[1] = std::make_shared<AudioRegion>(); });
    session.setSelectedTrack (1);
    // An audio track is refused both as the source of a steps-only copy and, below, as the target
    // of a paste.
    EXPECT_FALSE (session.clipboardCommand (51));
    session.setSelectedTrack (0);
    ASSERT_TRUE (session.clipboardCommand (51));
    session.setSelectedTrack (1);
    EXPECT_FALSE (session.clipboardCommand (53));
    EXPECT_FALSE (session.canUndo());
}

TEST_F (TrackCommands, CutNeedsTwoTracks)
{
    makePattern (1, 16);
    // The only track cannot be cut, and the refused command must leave the clipboard empty too.
    EXPECT_FALSE (session.clipboardCommand (52));
    EXPECT_EQ (pattern().tracks, 1);
    EXPECT_FALSE (rowClipboard().hasContent);

    makePattern (2, 16);
    hit (1, 5);
    session.setSelectedTrack (1);
    ASSERT_TRUE (session.clipboardCommand (52));
    EXPECT_EQ (pattern().tracks, 1);
    // Index 1 no longer exists after the cut, so the selection falls back to the track before it.
    EXPECT_EQ (session.selectedTrack(), 0);
    EXPECT_TRUE (rowClipboard().row.steps[0][5].on);
}

TEST_F (TrackCommands, PasteOfAWholeTrackStopsAt256)
{
    struct Case
    {
        int tracks;
        bool pasted;
    };
    // Starting from 255 the paste fills the last free slot. Starting from 256 the copy still works
    // but the paste is refused, and the count stays at 256.
    for (const auto& c : { Case { 255, true }, Case { 256, false } })
    {
        makePattern (c.tracks, 16);
        session.setSelectedTrack (10);
        hit (10, 3);
        ASSERT_TRUE (session.clipboardCommand (50));
        EXPECT_EQ (session.clipboardCommand (53), c.pasted) << c.tracks;
        const auto s = pattern();
        EXPECT_EQ (s.tracks, 256) << c.tracks;
        if (c.pasted)
        {
            // A whole track is inserted below the selected one: copied from 10, it lands at 11.
            EXPECT_TRUE (s.stepAt (11, 3).on);
            EXPECT_EQ (session.selectedTrack(), 11);
        }
    }
}

TEST_F (TrackCommands, ClipboardCarriesAWholeTrackToAnotherInstance)
{
    makePattern (2, 16);
    hit (1, 7);
    auto clip = std::make_shared<AudioRegion>();
    processor.edit ([clip] (Sequence& s) {
        s.regions[1] = clip;
        s.cycle[1] = 8;
    });
    markMixer (1, 9);
    const auto copiedMixer = mixerRow (1);
    session.setSelectedTrack (1);
    ASSERT_TRUE (session.clipboardCommand (50));

    // A second processor with its own session shows that the row travels through the shared
    // clipboard and not through the first session.
    Processor other { quarn::testing::editingBank() };
    quarn::testing::RecordingLink otherLink;
    EditSession otherSession { other, otherLink };
    otherSession.setSelectedTrack (0);
    ASSERT_TRUE (rowClipboard().hasContent);
    ASSERT_TRUE (otherSession.clipboardCommand (53));

    const auto s = other.snapshot();
    EXPECT_EQ (s.tracks, 7);
    // The same region object is expected, not a copy of its contents.
    EXPECT_EQ (s.regions[1], clip);
    EXPECT_EQ (s.cycle[1], 8);
    EXPECT_TRUE (s.stepAt (1, 7).on);
    // The parameter ids count tracks from 1, so number 2 belongs to track index 1, where the row
    // was pasted.
    for (int j = 0; j < mixerParameterCount; ++j)
        EXPECT_NEAR (
            other.getState().getRawParameterValue (params::trackId (mixerParameterOrder[(size_t) j], 2))->load(),
            copiedMixer[(size_t) j], 1.0e-3);
    EXPECT_EQ (otherLink.auditions, std::vector<int> { 1 });
}

TEST_F (TrackCommands, DuplicateGoesLast)
{
    makePattern (5, 16);
    hit (1, 9);
    markMixer (1, 4);
    const auto row = mixerRow (1);
    session.setSelectedTrack (1);
    session.addTrack (3, true);

    const auto s = pattern();
    EXPECT_EQ (s.tracks, 6);
    // The copy keeps the sound of track 1; the 3 passed to addTrack is not used as its lane.
    EXPECT_EQ (s.lanes[5], s.lanes[1]);
    EXPECT_TRUE (s.stepAt (5, 9).on);
    // Slot 2, directly below the source, has not received the hit, so the copy was not inserted
    // there.
    EXPECT_FALSE (s.stepAt (2, 9).on);
    expectMixerNear (5, row);
    EXPECT_EQ (session.selectedTrack(), 5);
}

TEST_F (TrackCommands, InsertShiftsTracksAndMixerUpAndUndoPutsThemBack)
{
    makePattern (3, 16);
    for (int t = 0; t < 3; ++t)
    {
        hit (t, t);
        markMixer (t, t);
    }
    std::vector<MixerRow> rows;
    // A fourth row is read although the pattern has three tracks. The insertion pushes values into
    // that slot, and undo has to restore it as well.
    for (int t = 0; t < 4; ++t)
        rows.push_back (mixerRow (t));

    session.insertTrack (1, 4);
    auto s = pattern();
    EXPECT_EQ (s.tracks, 4);
    EXPECT_EQ (s.lanes[1], 4);
    EXPECT_FALSE (s.stepAt (1, 1).on);
    EXPECT_TRUE (s.stepAt (2, 1).on);
    EXPECT_TRUE (s.stepAt (3, 2).on);
    // The new track starts with default mixer values instead of those of the track it pushed up.
    expectMixerNear (1, defaultRow (1));
    expectMixerNear (2, rows[1]);
    expectMixerNear (3, rows[2]);
    EXPECT_EQ (link.auditions, std::vector<int> { 1 });
    EXPECT_EQ (link.revealedRows.back(), 1);

    session.historyMove (false);
    s = pattern();
    EXPECT_EQ (s.tracks, 3);
    for (int t = 0; t < 4; ++t)
        expectMixerNear (t, rows[(size_t) t]);
}

TEST_F (TrackCommands, InsertRefusesStepsOnlyRowsAndBadPositions)
{
    makePattern (3, 16);
    // A row without a sound cannot become a track. The calls below fail on a position past the
    // end, a negative one and an unknown sound, and none of them may leave a history entry.
    session.insertRow (1, CopiedRow {}); // lane -1
    session.insertTrack (5, 1);
    session.insertTrack (-1, 1);
    session.insertTrack (1, 99); // no such sound
    EXPECT_EQ (pattern().tracks, 3);
    EXPECT_FALSE (session.canUndo());
}

TEST_F (TrackCommands, DeletingTrackOneOfThreeShiftsEverything)
{
    makePattern (3, 16);
    auto clip = std::make_shared<AudioRegion>();
    processor.edit ([clip] (Sequence& s) {
        s.regions[2] = clip;
        s.cycle[1] = 6;
        s.lanes[1] = 5;
    });
    for (int t = 0; t < 3; ++t)
    {
        // The hits lie on steps 4, 5 and 6. After the deletion slot 0 must have its hit on 5 and
        // slot 1 on 6.
        hit (t, 4 + t);
        markMixer (t, t + 3);
    }
    const auto second = mixerRow (1), third = mixerRow (2);

    session.setSelectedTrack (0);
    session.moveOrRemoveTrack (0);
    const auto s = pattern();
    EXPECT_EQ (s.tracks, 2);
    EXPECT_EQ (s.lanes[0], 5);
    EXPECT_EQ (s.cycle[0], 6);
    EXPECT_EQ (s.regions[1], clip);
    EXPECT_TRUE (s.stepAt (0, 5).on);
    EXPECT_TRUE (s.stepAt (1, 6).on);
    expectMixerNear (0, second);
    expectMixerNear (1, third);
    // The last slot is no longer part of the pattern, yet its mixer values have to return to the
    // defaults, or the next track added there could inherit them.
    expectMixerNear (2, defaultRow (2));
    // The freed slot is clean.
    EXPECT_EQ (s.regions[2], nullptr);
    EXPECT_EQ (s.lanes[2], 0);
    EXPECT_EQ (s.cycle[2], 0);
    EXPECT_FALSE (s.pageAt (0)[2][6].on);
    EXPECT_EQ (session.selectedTrack(), 0);
}

TEST_F (TrackCommands, MovesKeepTheOthersInOrder)
{
    struct Case
    {
        int from, delta;
        std::vector<int> order; // old track index now at each slot
    };
    // The track is taken out and put back delta slots away, and those in between close up: moving
    // 4 by -3 puts it in slot 1 and shifts 1, 2 and 3 one slot up.
    const Case cases[] = {
        { 1, 1, { 0, 2, 1, 3, 4 } },
        { 3, -1, { 0, 1, 3, 2, 4 } },
        { 0, 4, { 1, 2, 3, 4, 0 } },
        { 4, -3, { 0, 4, 1, 2, 3 } },
    };
    for (const auto& c : cases)
    {
        makePattern (5, 16);
        for (int t = 0; t < 5; ++t)
        {
            hit (t, t);
            markMixer (t, t);
        }
        std::vector<MixerRow> rows;
        for (int t = 0; t < 5; ++t)
            rows.push_back (mixerRow (t));

        session.setSelectedTrack (c.from);
        session.moveOrRemoveTrack (c.delta);
        const auto s = pattern();
        EXPECT_EQ (session.selectedTrack(), c.from + c.delta);
        for (int slot = 0; slot < 5; ++slot)
        {
            const int old = c.order[(size_t) slot];
            // Old track t is known by its hit on step t, its lane 1 + t and its mixer row. All
            // three must arrive in the same slot.
            EXPECT_TRUE (s.stepAt (slot, old).on) << "from " << c.from << " slot " << slot;
            EXPECT_EQ (s.lanes[(size_t) slot], 1 + old);
            expectMixerNear (slot, rows[(size_t) old]);
        }
        // The second block was unwritten before the move and must not get a page because of it.
        EXPECT_EQ (s.pages[1], nullptr);
    }
}

TEST_F (TrackCommands, MoveAndDeleteNeedTwoTracksAndATarget)
{
    makePattern (1, 16);
    // A pattern keeps its last track, so this deletion is refused.
    session.moveOrRemoveTrack (0);
    EXPECT_EQ (pattern().tracks, 1);
    makePattern (3, 16);
    session.setSelectedTrack (2);
    // The last track cannot move further down, nor, below, the first one further up. Neither
    // attempt may be recorded.
    session.moveOrRemoveTrack (1);
    session.setSelectedTrack (0);
    session.moveOrRemoveTrack (-1);
    EXPECT_FALSE (session.canUndo());
}

TEST_F (TrackCommands, PadTwelveOnAFourTrackPatternGrowsTheTracks)
{
    makePattern (4, 16);
    // Pad 12 needs 13 tracks. Slots 4 to 11 are filled with the default pad sounds, and slot 12
    // takes the assigned one.
    session.assignPad (12, 5);
    const auto s = pattern();
    EXPECT_EQ (s.tracks, 13);
    for (int t = 4; t < 12; ++t)
        EXPECT_EQ (s.lanes[(size_t) t], defaultPadLanes[(size_t) t]) << t;
    EXPECT_EQ (s.lanes[12], 5);
    EXPECT_EQ (s.lanes[3], 4); // existing tracks keep their sounds
    EXPECT_EQ (session.selectedTrack(), 12);
    EXPECT_EQ (session.selectedPad(), 12);
    EXPECT_EQ (link.auditions, std::vector<int> { 12 });
    EXPECT_TRUE (session.canUndo());
}

TEST_F (TrackCommands, PadAssignmentTurnsAnAudioTrackIntoASoundTrack)
{
    makePattern (4, 16);
    processor.edit ([] (Sequence& s) { s.regions[2] = std::make_shared<AudioRegion>(); });
    // A track holds either audio or a sound, so the region has to go when the pad gets lane 6.
    session.assignPad (2, 6);
    EXPECT_EQ (pattern().regions[2], nullptr);
    EXPECT_EQ (pattern().lanes[2], 6);

    session.assignPad (3, 999); // not a sound
    EXPECT_EQ (pattern().lanes[3], 4);
}

TEST_F (TrackCommands, ReplaceSoundRecordsOnlyAChange)
{
    makePattern (3, 16);
    // Choosing the sound the track already has still plays it, but must not add an undo step that
    // changes nothing.
    session.replaceSound (1, 2); // the same sound
    EXPECT_FALSE (session.canUndo());
    EXPECT_EQ (link.auditions, std::vector<int> { 1 });

    session.replaceSound (1, 5);
    EXPECT_EQ (pattern().lanes[1], 5);
    EXPECT_TRUE (session.canUndo());

    processor.edit ([] (Sequence& s) { s.regions[2] = std::make_shared<AudioRegion>(); });
    // Unlike a pad assignment, this leaves an audio track as it is, so its lane stays 3.
    session.replaceSound (2, 5);
    EXPECT_EQ (pattern().lanes[2], 3);
}

TEST_F (TrackCommands, ClearStepsKeepsTracksAndClearAllEmptiesEverything)
{
    makePattern (3, 32);
    hit (1, 20);
    processor.edit ([] (Sequence& s) {
        s.cycle[1] = 9;
        s.swing = 30;
    });
    markMixer (1, 7);
    // Recording is armed so that the check below can show that clearing the steps disarms it.
    processor.setRecording (true);

    session.clearSteps();
    auto s = pattern();
    EXPECT_FALSE (processor.transport().recordArmed.load());
    EXPECT_EQ (s.tracks, 3);
    EXPECT_EQ (s.cycle[1], 9);
    EXPECT_FALSE (s.stepAt (1, 20).on);
    // Cleared blocks go back to null pages, which read as default steps.
    for (const auto& page : s.pages)
        EXPECT_EQ (page, nullptr);

    // Read after the steps were cleared, which leaves the mixer alone. Clearing everything resets
    // it, and undo must bring this row back.
    const auto seven = mixerRow (1);
    session.clearAll();
    s = pattern();
    EXPECT_EQ (s.tracks, 0);
    EXPECT_EQ (s.length(), 16);
    EXPECT_EQ (s.swing, 0);
    EXPECT_STREQ (s.titleText(), "Empty pattern");
    expectMixerNear (1, defaultRow (1));
    EXPECT_EQ (session.selectedTrack(), 0);

    // One undo takes back the full clear alone, so the three tracks return while the steps cleared
    // before it stay cleared.
    session.historyMove (false);
    EXPECT_EQ (pattern().tracks, 3);
    expectMixerNear (1, seven);
}

TEST_F (TrackCommands, ClearStepsSilencesTheAudioCopy)
{
    makePattern (2, 16);
    hit (0, 0);
    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;
    processor.prepareToPlay (48000.0, 64);
    // The audio side has its own copy of the pattern, which is looked at after a block has been
    // processed. The first block shows that the hit had arrived there, so its absence after the
    // second one is due to the clear.
    processor.processBlock (buffer, midi);
    ASSERT_TRUE (processor.audioCopy().stepAt (0, 0).on);

    session.clearSteps();
    processor.processBlock (buffer, midi);
    EXPECT_FALSE (processor.audioCopy().stepAt (0, 0).on);
}
} // namespace

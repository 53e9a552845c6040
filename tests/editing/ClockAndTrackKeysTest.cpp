/*
 * Covers three small command groups that work on the processor: choosing the clock, choosing the
 * MIDI bank, and the track keys. Each returns whether it applied, and a refused command must leave
 * the pattern as it was. Clock and bank choices change the pattern without adding to the undo
 * history.
 */
#include "EditingFixture.h"

#include "clips/AudioRegion.h"
#include "editing/ClockCommands.h"
#include "editing/CopiedRow.h"
#include "editing/TrackKeys.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

TEST_F (Editing, ClockChoicesStopThenChangeTheClockInOneEdit)
{
    struct Case
    {
        int choice;
        bool host, midiOnly;
    };
    for (const auto& c : { Case { 1, false, false }, Case { 2, true, false }, Case { 3, false, true } })
    {
        processor.play();
        // Read after play(), so the + 1 below counts just the edit made by the choice. Both clock
        // flags have to change within that one edit.
        const int version = processor.getVersion();
        ASSERT_TRUE (chooseClock (processor, c.choice));
        EXPECT_FALSE (processor.transport().playing.load());
        EXPECT_EQ (processor.getVersion(), version + 1);
        EXPECT_EQ (pattern().host, c.host);
        EXPECT_EQ (pattern().midiOnly, c.midiOnly);
        EXPECT_EQ ((int) currentClock (processor), c.choice);
    }
    EXPECT_FALSE (session.canUndo());
    processor.play();
    EXPECT_FALSE (chooseClock (processor, 0)); // dismissed: the transport keeps running
    EXPECT_FALSE (chooseClock (processor, 4));
    EXPECT_TRUE (processor.transport().playing.load());
}

TEST_F (Editing, MidiBanksExistForTheTracksThereAre)
{
    makePattern (31, 16);
    // 31 tracks are enough for bank 2 but not for bank 3. A refused choice keeps the bank set
    // before.
    EXPECT_TRUE (chooseMidiBank (processor, 2));
    EXPECT_EQ (pattern().midiBank, 2);
    EXPECT_FALSE (chooseMidiBank (processor, 3));
    EXPECT_FALSE (chooseMidiBank (processor, -1));
    EXPECT_EQ (pattern().midiBank, 2);
    EXPECT_FALSE (session.canUndo());
}

// A key whose command cannot run reports so, and the pattern stays as it was.
TEST_F (Editing, TrackKeysThatDoNotApplyTravelOn)
{
    rowClipboard() = {};
    struct Case
    {
        int tracks;
        TrackKey key;
        bool handled;
    };
    // The last remaining track can be neither cut nor removed, paste needs a filled clipboard, 256
    // tracks leave no room for a duplicate, and without tracks there is nothing to copy.
    const Case cases[] = {
        { 1, TrackKey::cut, false },          { 1, TrackKey::remove, false },     { 1, TrackKey::paste, false },
        { 256, TrackKey::duplicate, false },  { 2, TrackKey::duplicate, true },   { 2, TrackKey::remove, true },
        { 2, TrackKey::copyStepsOnly, true }, { 0, TrackKey::copyEntire, false },
    };
    for (const auto& c : cases)
    {
        makePattern (c.tracks, 16);
        const int before = pattern().tracks;
        SCOPED_TRACE (juce::String (c.tracks) + " tracks, key " + juce::String ((int) c.key));
        EXPECT_EQ (trackKeyCommand (session, processor, c.key), c.handled);
        if (! c.handled)
            EXPECT_EQ (pattern().tracks, before);
        // A copy made by one case must not give a later one something to paste.
        rowClipboard() = {};
    }
}

TEST_F (Editing, StepsOnlyCopyOfAnAudioTrackIsRefused)
{
    makePattern (2, 16);
    // A region without media is enough to make this an audio track.
    processor.edit ([] (Sequence& s) { s.regions[0] = std::make_shared<AudioRegion>(); });
    rowClipboard() = {};
    EXPECT_FALSE (trackKeyCommand (session, processor, TrackKey::copyStepsOnly));
    // The refusal must come before anything is stored in the clipboard.
    EXPECT_FALSE (rowClipboard().hasContent);
    EXPECT_TRUE (trackKeyCommand (session, processor, TrackKey::copyEntire));
    EXPECT_TRUE (rowClipboard().hasContent);
    rowClipboard() = {};
}
} // namespace

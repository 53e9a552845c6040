/*
 * Exercises the clip panel's copy, cut, paste, delete and trim, and the window arithmetic behind
 * them. The fixture gives the panel callbacks onto a plain pattern and logs each undo point and
 * edit, so the tests can check their order as well as the result. Sample values encode their
 * position in the source clip, which shows where spliced audio came from. useClip has to run
 * before region() is read, since that dereferences the track's clip.
 */
#include "ClipFiles.h"
#include "clips/ClipClipboard.h"
#include "clips/ClipSplice.h"
#include "clips/RegionEdits.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// Sample i holds (i + 1) / 100000, the same in each channel. The + 1 keeps sample 0 apart from
// silence, and a reading of 101e-5 can only be sample 100.
std::shared_ptr<const ClipMedia> countingClip (int channels, int length, double rate)
{
    return makeClip (makeAudio (channels, length, [] (int, int i) { return (float) (i + 1) / 100000.0f; }), rate);
}

// A panel over a plain pattern whose track 1 holds a clip.
struct PanelFixture : ::testing::Test
{
    Sequence pattern;
    int edits = 0;
    juce::String calls; // "u" for an undo point, "e" for an edit, in order
    // The callbacks read the pattern, edit a region and take an undo point. Reading returns a
    // copy, so the panel changes the pattern only through the edit callback. That one goes to
    // track 1 whatever panel.track says, so the tests keep the panel on that track.
    ClipPanelModel panel { PatternAccess { [this] { return pattern; },
                                           [this] (const std::function<void (AudioRegion&)>& change) {
                                               ++edits;
                                               calls << "e";
                                               editRegion (pattern, 1, change);
                                           },
                                           [this] { calls << "u"; } } };

    void useClip (std::shared_ptr<const ClipMedia> media)
    {
        // Put straight into the pattern, past the callbacks, so setting up a clip adds nothing to
        // edits or calls.
        auto region = std::make_shared<AudioRegion>();
        setMedia (*region, std::move (media));
        pattern.regions[1] = region;
        panel.track = 1;
    }
    const AudioRegion& region() const { return *pattern.regions[1]; }
};

TEST (RemapWindow, MovesTheWindowWithADeletion)
{
    struct Case
    {
        int cutStart, cutEnd, inserted, delta, wantFirst, wantEnd;
    };
    // The window is 2000..6000 throughout. A cut of 1000..3000 catches its start, which moves to
    // the cut at 1000, while the end shifts by the delta to 4000. A cut of 5000..8000 catches the
    // end, which moves to 5000. A cut after the window changes nothing, and one around it puts
    // both ends on 1000.
    const Case cases[] = {
        { 1000, 3000, 0, -2000, 1000, 4000 }, // cut across the start
        { 5000, 8000, 0, -3000, 2000, 5000 }, // cut across the end
        { 0, 1000, 0, -1000, 1000, 5000 },    // cut before the window
        { 7000, 8000, 0, -1000, 2000, 6000 }, // cut after it
        { 3000, 4000, 0, -1000, 2000, 5000 }, // cut inside it
        { 1000, 7000, 0, -6000, 1000, 1000 }, // cut around it (clamped later)
        { 3000, 3000, 500, 500, 2000, 6500 }, // paste inside
        { 2000, 2000, 500, 500, 2000, 6500 }, // paste at the start stays outside
    };
    for (const auto& c : cases)
    {
        AudioRegion r;
        r.first = 2000;
        r.end = 6000;
        remapWindow (r, c.cutStart, c.cutEnd, c.inserted, c.delta);
        EXPECT_EQ (r.first, c.wantFirst) << c.cutStart << ".." << c.cutEnd;
        EXPECT_EQ (r.end, c.wantEnd) << c.cutStart << ".." << c.cutEnd;
    }
}

TEST_F (PanelFixture, CopyConfirmsTheLengthInSeconds)
{
    useClip (countingClip (1, 96000, 48000.0));
    // 73000 - 1000 = 72000 samples, which at 48 kHz is 1.5 s.
    panel.selectionStart = 1000;
    panel.selectionEnd = 73000;
    ASSERT_TRUE (panel.copySelection());
    EXPECT_EQ (panel.status, "Copied 1.500 s of audio.");
    // The clipboard refers to the same media with a range; no samples are copied.
    EXPECT_EQ (panel.clipboard.media, region().media);
    EXPECT_EQ (panel.clipboard.from, 1000);
    EXPECT_EQ (panel.clipboard.to, 73000);
    EXPECT_EQ (edits, 0);

    // An empty selection is refused.
    panel.selectionEnd = panel.selectionStart;
    EXPECT_FALSE (panel.copySelection());
}

TEST_F (PanelFixture, DeleteRemapsTheWindowAndLeavesAnEmptySelection)
{
    useClip (countingClip (1, 10000, 48000.0));
    panel.applyRegionEdit ([] (AudioRegion& r) {
        r.first = 2000;
        r.end = 6000;
        r.gain = 2.0f;
    });
    const auto oldMedia = region().media;
    // The ends are put in order first, so this removes 1000..3000 and leaves 8000 of 10000
    // samples. The window's start at 2000 lies in the cut and moves to 1000, and its end goes from
    // 6000 to 4000.
    panel.selectionStart = 3000;
    panel.selectionEnd = 1000; // dragged right to left
    ASSERT_TRUE (panel.deleteSelection());
    EXPECT_EQ (region().media->length(), 8000);
    // A splice builds a new clip and leaves the old one as it was. The gain of 2 has to survive
    // that swap, although setMedia on its own would reset it to 1.
    EXPECT_NE (region().media, oldMedia);
    EXPECT_EQ (region().first, 1000);
    EXPECT_EQ (region().end, 4000);
    EXPECT_EQ (region().gain, 2.0f);
    EXPECT_EQ (panel.cursor, 1000);
    EXPECT_EQ (panel.selectionStart, 1000);
    EXPECT_EQ (panel.selectionEnd, 1000);
}

TEST_F (PanelFixture, PasteAtTheCursorInsertsBeforeItAndSelectsTheInsertion)
{
    useClip (countingClip (1, 4000, 48000.0));
    panel.selectionStart = 0;
    panel.selectionEnd = 500;
    ASSERT_TRUE (panel.copySelection());
    // With the selection empty, the paste goes in at the cursor.
    panel.selectionStart = panel.selectionEnd = 0;
    panel.cursor = 1000;
    ASSERT_TRUE (panel.pasteAudio());
    EXPECT_EQ (region().media->length(), 4500);
    // Sample 999 is untouched, 1000 is the first copied sample, and the sample that used to be at
    // 1000 now follows the 500 inserted ones at 1500.
    EXPECT_FLOAT_EQ (region().media->audio.getSample (0, 999), 1000e-5f);
    EXPECT_FLOAT_EQ (region().media->audio.getSample (0, 1000), 1e-5f);
    EXPECT_FLOAT_EQ (region().media->audio.getSample (0, 1500), 1001e-5f);
    EXPECT_EQ (panel.selectionStart, 1000);
    EXPECT_EQ (panel.selectionEnd, 1500);
    EXPECT_EQ (region().end, 4500);
}

TEST_F (PanelFixture, CutCopiesThenDeletesAndTheClipboardKeepsTheOldClip)
{
    useClip (countingClip (1, 4000, 48000.0));
    const auto original = region().media;
    panel.selectionStart = 100;
    panel.selectionEnd = 300;
    ASSERT_TRUE (panel.cutSelection());
    EXPECT_EQ (region().media->length(), 3800);
    // The clipboard still holds the uncut clip, so the 200 samples taken out can be pasted later.
    EXPECT_EQ (panel.clipboard.media, original);

    // The clipboard survives a change of track and clip.
    useClip (countingClip (1, 100, 48000.0));
    panel.selectionStart = panel.selectionEnd = panel.cursor = 50;
    ASSERT_TRUE (panel.pasteAudio());
    // 100 samples plus the 200 from the clipboard. Sample 50 is the first pasted one, sample 100
    // of the earlier clip, hence 101e-5.
    EXPECT_EQ (region().media->length(), 300);
    EXPECT_FLOAT_EQ (region().media->audio.getSample (0, 50), 101e-5f);
}

TEST_F (PanelFixture, AFailedSpliceChangesNothingButTheStatus)
{
    useClip (countingClip (1, 1000, 48000.0));
    const auto before = pattern.regions[1];
    // Deleting 1..1000 would leave a single sample, which is refused as too short.
    panel.selectionStart = 1;
    panel.selectionEnd = 1000;
    EXPECT_FALSE (panel.deleteSelection());
    EXPECT_EQ (panel.status, clipMessages::tooShort);
    // Compares pointers, so even an equal copy of the region would fail. The empty call log shows
    // that the splice has to succeed before an undo point is taken.
    EXPECT_EQ (pattern.regions[1], before);
    EXPECT_EQ (panel.selectionStart, 1);
    EXPECT_EQ (panel.selectionEnd, 1000);
    EXPECT_EQ (edits, 0);
    EXPECT_EQ (calls, "");
}

TEST_F (PanelFixture, EveryChangeTakesOneUndoPointJustBeforeIt)
{
    useClip (countingClip (1, 4000, 48000.0));
    panel.selectionStart = 100;
    panel.selectionEnd = 300;
    ASSERT_TRUE (panel.copySelection());
    EXPECT_EQ (calls, ""); // a copy changes nothing
    ASSERT_TRUE (panel.cutSelection());
    EXPECT_EQ (calls, "ue");
    // The paste leaves its insertion selected, and that is what the delete on the next line
    // removes. Each of the four changes adds one "ue".
    ASSERT_TRUE (panel.pasteAudio());
    ASSERT_TRUE (panel.deleteSelection());
    ASSERT_TRUE (panel.applyRegionEdit ([] (AudioRegion& r) { r.loop = true; }));
    EXPECT_EQ (calls, "ueueueue");
}

TEST_F (PanelFixture, CommandsWithoutTheirPreconditionDoNothing)
{
    // Track 1 has no clip yet, so the selection alone is not enough for these commands.
    panel.track = 1;
    panel.selectionEnd = 100;
    EXPECT_FALSE (panel.copySelection());
    EXPECT_FALSE (panel.deleteSelection());
    EXPECT_FALSE (panel.trimToSelection());
    useClip (countingClip (1, 1000, 48000.0));
    EXPECT_FALSE (panel.pasteAudio()); // empty clipboard
    EXPECT_EQ (edits, 0);
    // These refusals are silent, unlike a failed splice, which sets the status.
    EXPECT_TRUE (panel.status.isEmpty());

    // The selection made before the clip arrived still stands, so the trim now works and ends the
    // window at 100.
    ASSERT_TRUE (panel.trimToSelection());
    EXPECT_EQ (region().end, 100);
}
} // namespace

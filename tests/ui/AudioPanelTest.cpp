/*
 * Tests how the audio panel turns clicks, drags, keys, field values and file choices into edits of
 * the selected track's clip. Most tests load a ramp clip, act on the panel and then check the
 * region in the processor, the panel's own view and selection, and the number of undo entries.
 * Selecting, copying, zooming and scrolling must leave the clip and the undo stack alone, while a
 * completed edit adds one entry. Sample positions in the gestures are chosen with the handles in
 * mind, since a press close to a handle moves it instead of starting a selection.
 */
#include "AudioPanelFixture.h"

#include "clips/ClipSplice.h"
#include "support/ProcessorAccess.h"
#include "ui/ClipMenu.h"

namespace
{
using namespace quarn;
using namespace quarn::testing;

TEST_F (AudioPanelTest, WithoutAClipOnlyTheTrackButtonsWork)
{
    useClips (nullptr); // track 2: an audio track without a clip
    EXPECT_FALSE (panel.hasMedia());
    for (auto* name : { "Audition", "Reverse", "Loop clip", "Normalize", "Reset edits", "-", "+", "Fit", "Edit range",
                        "Trim to selection" })
        EXPECT_FALSE (button (name).isEnabled()) << name;
    EXPECT_TRUE (button ("+ Audio track").isEnabled());
    EXPECT_TRUE (button ("Load clip").isEnabled());
    for (int i = 0; i < clipFields::count; ++i)
        EXPECT_FALSE (panel.field (i).isVisible());

    // Every gesture is ignored.
    const auto before = processor.getVersion();
    // Covers the whole pointer sequence, then wheel, menu and keys. The version number would show
    // an edit even if it left no undo entry.
    press (300.0f);
    dragTo (500.0f);
    release (500.0f);
    panel.mouseWheelMove (mouseAt (300.0f, viewY()), juce::MouseWheelDetails { 0.0f, 1.0f, false, false, false });
    for (int id = 1; id <= 8; ++id)
        panel.menuCommand (id);
    EXPECT_FALSE (panel.clipboardKey (juce::KeyPress ('v', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_EQ (processor.getVersion(), before);
    EXPECT_TRUE (session.undoStack().empty());
    EXPECT_EQ (panel.selectionStart(), panel.selectionEnd());
}

TEST_F (AudioPanelTest, LoadClipNeedsRoomOrATrackWithARegion)
{
    processor.edit ([] (Sequence& s) {
        s.tracks = maxTracks;
        s.regions[0] = nullptr;
    });
    // Calls the panel directly, with no region and no room for a new track, so a loaded clip would
    // have nowhere to go.
    panel.updateClipPanel (nullptr, 0, false);
    EXPECT_FALSE (button ("+ Audio track").isEnabled());
    EXPECT_FALSE (button ("Load clip").isEnabled());
    // A region without media is enough: the clip can go into the existing track.
    panel.updateClipPanel (std::make_shared<AudioRegion>(), 0, false);
    EXPECT_TRUE (button ("Load clip").isEnabled());
}

TEST_F (AudioPanelTest, WithAClipTheFieldsShowItsValuesWithoutEditing)
{
    useClips (rampClip (2, 48000));
    ASSERT_TRUE (panel.hasMedia());
    EXPECT_FALSE (button ("Trim to selection").isEnabled()); // nothing selected yet
    EXPECT_TRUE (button ("Reverse").isEnabled());
    const int versionBefore = processor.getVersion();
    // Changes the region behind the panel's back, so the fields have to follow. The version may
    // rise by this one edit only; a field that reported its new value as user input would raise it
    // again.
    processor.edit ([] (Sequence& s) {
        auto r = std::make_shared<AudioRegion> (*s.regions[2]);
        r->at = 7;
        r->first = 4800;
        r->end = 24000;
        r->fadeIn = 480;
        r->gain = 0.0f;
        r->reverse = true;
        s.regions[2] = r;
    });
    session.refresh();
    EXPECT_EQ (processor.getVersion(), versionBefore + 1); // showing the values edited nothing
    EXPECT_TRUE (session.undoStack().empty());
    // The fields use other units than the region. Step 7 counts from zero and shows as 8, sample
    // 4800 at 48 kHz is 0.1 s, and 480 samples of fade are 10 ms.
    EXPECT_EQ (panel.field (0).getValue(), 8.0);
    EXPECT_NEAR (panel.field (1).getValue(), 0.1, 1e-9);
    EXPECT_NEAR (panel.field (2).getValue(), 0.5, 1e-9);
    EXPECT_NEAR (panel.field (3).getValue(), 10.0, 1e-9);
    // The fade can be no longer than the window: 24000 - 4800 = 19200 samples, which is 400 ms.
    EXPECT_NEAR (panel.field (3).getMaximum(), 400.0, 1e-9);
    // A gain of zero has no finite decibel value, so it shows as the field's floor.
    EXPECT_EQ (panel.field (5).getValue(), -60.0);
    EXPECT_EQ (panel.field (5).getTextFromValue (panel.field (5).getValue()), "-60.0");
    EXPECT_EQ (panel.field (1).getTextFromValue (panel.field (1).getValue()), "0.1000");
    EXPECT_TRUE (button ("Reverse").getToggleState());
    EXPECT_FALSE (button ("Loop clip").getToggleState());
}

TEST_F (AudioPanelTest, EachButtonAndFieldEditRecordsOneUndoPoint)
{
    useClips (rampClip (1, 48000));
    const auto original = region();
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::function<bool (const AudioRegion&)> done;
    };
    // The steps run in order on the same clip and their effects add up, so the reset at the end
    // has something to clear. It must keep the start step, which still reads 4 there. In samples
    // and factors, 20 ms is 960, -6 dB is about 0.501, and the ramp's peak of 0.48 needs a gain of
    // about 2.08 to reach full scale.
    const Step steps[] = {
        { "Reverse", [&] { click ("Reverse"); }, [] (const AudioRegion& r) { return r.reverse; } },
        { "Loop clip", [&] { click ("Loop clip"); }, [] (const AudioRegion& r) { return r.loop; } },
        { "Normalize", [&] { click ("Normalize"); }, [] (const AudioRegion& r) { return r.gain > 1.5f; } },
        { "fade in", [&] { panel.field (3).setValue (20.0, juce::sendNotificationSync); },
          [] (const AudioRegion& r) { return r.fadeIn == 960; } },
        { "gain", [&] { panel.field (5).setValue (-6.0, juce::sendNotificationSync); },
          [] (const AudioRegion& r) { return std::abs (r.gain - 0.501187f) < 1e-5f; } },
        { "start step", [&] { panel.field (0).setValue (5.0, juce::sendNotificationSync); },
          [] (const AudioRegion& r) { return r.at == 4; } },
        { "Reset edits", [&] { click ("Reset edits"); },
          [] (const AudioRegion& r) { return ! r.reverse && ! r.loop && r.gain == 1.0f && r.at == 4; } },
    };
    for (const auto& step : steps)
    {
        // Taken again for each step, so a step that records twice or not at all is named in the
        // failure.
        const auto entries = session.undoStack().size();
        step.act();
        EXPECT_EQ (session.undoStack().size(), entries + 1) << step.what;
        EXPECT_TRUE (step.done (*region())) << step.what;
    }
    // Undoing everything must bring back the very same region object, because the comparison below
    // is between pointers and not contents.
    while (session.canUndo())
        session.historyMove (false);
    EXPECT_EQ (region(), original);
}

TEST_F (AudioPanelTest, TheGainFieldFloorSilencesTheClip)
{
    useClips (rampClip (1, 4800));
    panel.field (5).setValue (-60.0, juce::sendNotificationSync);
    EXPECT_EQ (region()->gain, 0.0f);
    EXPECT_EQ (panel.field (5).getValue(), -60.0);
    // Just above the floor the usual formula applies again: 10 to the power -59.9 / 20 is about
    // 0.00101, small but not zero.
    panel.field (5).setValue (-59.9, juce::sendNotificationSync);
    EXPECT_NEAR (region()->gain, std::pow (10.0f, -59.9f / 20.0f), 1e-7f);
}

TEST_F (AudioPanelTest, AHandleDragRecordsOnceAndInStopsOneSampleBeforeOut)
{
    useClips (rampClip (1, 805)); // one sample per pixel
    const auto entries = session.undoStack().size();
    // Close enough to grab the handle. The undo entry is made on the press, before anything has
    // moved.
    press (xOf (0) + 5.0f); // 5 px right of IN
    EXPECT_EQ (session.undoStack().size(), entries + 1);
    // The handle goes to the pointer itself: the 5 pixel offset of the press is not carried along,
    // so the start becomes 200 and not 195.
    dragTo (xOf (200));
    EXPECT_EQ (region()->first, 200);
    dragTo (xOf (300));
    // Out of reach on purpose. The start is held at 805 - 1 = 804, so the window keeps at least
    // one sample.
    dragTo (xOf (805) + 40.0f); // past OUT
    release (xOf (805) + 40.0f);
    EXPECT_EQ (region()->first, 804);
    EXPECT_EQ (region()->end, 805);
    EXPECT_EQ (session.undoStack().size(), entries + 1); // one entry for the whole drag
    EXPECT_EQ (panel.selectionStart(), panel.selectionEnd());

    // A single undo skips the stops at 200 and 300 and returns to 0. It also moves the start
    // handle away from the end handle, so the next press can only take the end.
    session.historyMove (false);
    EXPECT_EQ (region()->first, 0);

    press (xOf (805) - 3.0f); // OUT
    // The same limit from the other side: with the start at 0, the end stops at 1.
    dragTo (xOf (0) - 20.0f);
    release (xOf (0) - 20.0f);
    EXPECT_EQ (region()->end, 1);
    EXPECT_EQ (region()->first, 0);
}

TEST_F (AudioPanelTest, APressAwayFromTheHandlesSelectsAndEnablesTrim)
{
    useClips (rampClip (1, 8050)); // ten samples per pixel
    // At ten samples per pixel, 12 pixels is sample 120, and it is far enough from the start
    // handle to begin a selection.
    press (xOf (0) + 12.0f);
    EXPECT_TRUE (session.undoStack().empty());
    dragTo (xOf (3000));
    // Turning back shrinks the selection, which follows the last position and not the furthest
    // one.
    dragTo (xOf (2000));
    release (xOf (2000));
    EXPECT_EQ (panel.selectionStart(), 120);
    EXPECT_EQ (panel.selectionEnd(), 2000);
    EXPECT_TRUE (button ("Trim to selection").isEnabled());

    // Dragging right to left selects the same way round.
    select (5000, 4000);
    EXPECT_EQ (panel.selectionStart(), 4000);
    EXPECT_EQ (panel.selectionEnd(), 5000);

    // The trim uses up the selection, so its button goes off again. It is the only undo entry, as
    // none of the selecting above recorded one.
    click ("Trim to selection");
    EXPECT_EQ (region()->first, 4000);
    EXPECT_EQ (region()->end, 5000);
    EXPECT_EQ (panel.selectionStart(), panel.selectionEnd());
    EXPECT_FALSE (button ("Trim to selection").isEnabled());
    EXPECT_EQ (session.undoStack().size(), 1u);
}

TEST_F (AudioPanelTest, TheViewStaysAcrossThePanelsOwnEditsAndResetsForAnotherClip)
{
    useClips (rampClip (1, 100000), rampClip (2, 5000));
    // Zooming in halves the span around its centre: 100000 samples become 50000, from 25000 to
    // 75000.
    click ("+");
    EXPECT_EQ (panel.viewRange(), (clipView::SampleSpan { 25000, 75000 }));
    select (30000, 40000);
    // 10000 samples at 48 kHz last 0.208 s.
    panel.menuCommand (clipMenu::copy);
    EXPECT_EQ (panel.statusText(), "Copied 0.208 s of audio.");
    // An edit that keeps the same audio must not reset the view or the selection, although the
    // panel receives a new region.
    click ("Loop clip");
    EXPECT_EQ (panel.viewRange(), (clipView::SampleSpan { 25000, 75000 }));
    EXPECT_EQ (panel.selectionEnd(), 40000);

    // One argument, so this selects track 3. Its clip is a different one, and view, selection,
    // cursor and status text all start afresh.
    select (3);
    EXPECT_EQ (panel.shownTrack(), 3);
    EXPECT_EQ (panel.viewRange(), (clipView::SampleSpan { 0, 5000 }));
    EXPECT_EQ (panel.selectionStart(), panel.selectionEnd());
    EXPECT_EQ (panel.cursor(), 0);
    EXPECT_TRUE (panel.statusText().isEmpty());
    // The clipboard stays, so "Paste audio" is still offered.
    EXPECT_FALSE (panel.clipboard().isEmpty());
    const auto items = clipMenu::items (false, ! panel.clipboard().isEmpty());
    EXPECT_TRUE (items[2].enabled);
    EXPECT_EQ (items[2].text, "Paste audio");
    EXPECT_FALSE (items[0].enabled);
}

TEST_F (AudioPanelTest, CutPasteAndDeleteAreUndoneToTheExactBytes)
{
    useClips (rampClip (2, 6000));
    // The auto makes a copy. The later comparisons need the bytes as they were, whatever happens
    // to the clip.
    const auto original = bytes();

    select (1000, 2000);
    ASSERT_TRUE (panel.clipboardKey (juce::KeyPress ('x', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_EQ (region()->media->length(), 5000);
    const auto afterCut = bytes();
    EXPECT_EQ (session.undoStack().size(), 1u);

    // Press and release at the same point set the cursor, and the paste goes in there: 5000 + 1000
    // samples, with 3000 to 4000 selected.
    select (3000, 3000); // a cursor, no selection
    ASSERT_TRUE (panel.clipboardKey (juce::KeyPress ('v', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_EQ (region()->media->length(), 6000);
    EXPECT_EQ (panel.selectionStart(), 3000); // the pasted audio is selected
    EXPECT_EQ (panel.selectionEnd(), 4000);
    const auto afterPaste = bytes();

    // Deletes the audio just pasted, relying on the paste having selected it.
    ASSERT_TRUE (panel.clipboardKey (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (region()->media->length(), 5000);
    const auto afterDelete = bytes();
    EXPECT_EQ (session.undoStack().size(), 3u);

    // Walks back through the three edits and forward again, comparing whole blocks, so audio that
    // was merely the right length would not pass.
    session.historyMove (false);
    EXPECT_EQ (bytes(), afterPaste);
    session.historyMove (false);
    EXPECT_EQ (bytes(), afterCut);
    session.historyMove (false);
    EXPECT_EQ (bytes(), original);
    session.historyMove (true);
    EXPECT_EQ (bytes(), afterCut);
    session.historyMove (true);
    EXPECT_EQ (bytes(), afterPaste);
    session.historyMove (true);
    EXPECT_EQ (bytes(), afterDelete);
}

TEST_F (AudioPanelTest, ClipboardKeysNeedTheirCommandToRun)
{
    useClips (rampClip (1, 4000));
    // The return value says whether the panel used the key; false leaves it for other handlers.
    EXPECT_FALSE (panel.clipboardKey (juce::KeyPress ('c', juce::ModifierKeys::commandModifier, 0))); // no selection
    EXPECT_FALSE (panel.clipboardKey (juce::KeyPress ('v', juce::ModifierKeys::commandModifier, 0))); // no clipboard
    select (100, 200);
    // An added shift makes it a different shortcut, even though a selection is now there to copy.
    EXPECT_FALSE (panel.clipboardKey (
        juce::KeyPress ('c', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (panel.clipboardKey (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0)));
    // Copying is accepted but changes no audio, so the undo stack stays empty.
    EXPECT_TRUE (panel.clipboardKey (juce::KeyPress ('c', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_TRUE (session.undoStack().empty());
}

TEST_F (AudioPanelTest, SpliceErrorsAppearInTheStatusLine)
{
    useClips (rampClip (1, 805));
    // Moves the start handle to sample 300. The press at sample 1 would otherwise land on it and
    // drag it instead of selecting.
    panel.field (1).setValue (300.0 / 48000.0, juce::sendNotificationSync); // the handles out of the way
    // Counted after the field edit, which recorded an entry of its own.
    const auto entries = session.undoStack().size();
    // Removing 1 to 805 would leave a single sample. The splice refuses, so the length and the
    // undo stack stay as they were.
    select (1, 805);
    panel.menuCommand (clipMenu::remove);
    EXPECT_EQ (panel.statusText(), clipMessages::tooShort);
    EXPECT_EQ (region()->media->length(), 805);
    EXPECT_EQ (session.undoStack().size(), entries);
    const auto image = render();
    // The status line is drawn (text pixels inside its box).
    bool inked = false;
    for (int y = 515; y < 551 && ! inked; ++y)
        for (int x = 10; x < 400 && ! inked; ++x)
            inked = image.getPixelAt (x, y).getAlpha() > 0;
    EXPECT_TRUE (inked);
}

TEST_F (AudioPanelTest, TheChooserIsAskedWithoutBlockingAndATrackChangeRefusesIt)
{
    TempFolder folder;
    // A real encoded file, because the import has to decode it.
    const auto file = folder.write ("hit.wav", encode ("wav", makeAudio (1, 4800), 48000.0));
    useClips (rampClip (1, 4800), rampClip (1, 4800));
    const auto tracksBefore = processor.snapshot().tracks;

    // The click only stores the request and returns; nothing is loaded until the test calls the
    // stored callback.
    click ("Load clip");
    ASSERT_EQ (opened.size(), 1u);
    EXPECT_EQ (opened[0].title, "Choose an audio clip");
    EXPECT_EQ (opened[0].patterns, "*.wav;*.aif;*.aiff;*.flac;*.ogg;*.mp3");
    // The request was made for track 2, so an answer after the selection has moved is refused and
    // neither clip is replaced.
    select (3); // the user moves on while the chooser is open
    opened[0].chosen (file);
    EXPECT_EQ (panel.statusText(), clipMessages::destinationChanged);
    EXPECT_EQ (region (2)->media->name, "ramp.wav");

    click ("+ Audio track");
    ASSERT_EQ (opened.size(), 2u);
    // This request makes its own track, so it succeeds. With 4 tracks before, the new one has
    // index 4 and becomes the one shown.
    opened[1].chosen (file);
    EXPECT_EQ (processor.snapshot().tracks, tracksBefore + 1);
    EXPECT_EQ (panel.shownTrack(), tracksBefore);
    EXPECT_EQ (region (tracksBefore)->media->name, "hit.wav");
}

TEST_F (AudioPanelTest, ADroppedFileReplacesTheShownClip)
{
    TempFolder folder;
    const auto file = folder.write ("drop.wav", encode ("wav", makeAudio (2, 4800), 48000.0));
    useClips (rampClip (1, 4800));
    // Only one clip fits in a track, so a drag of two files is turned down before the drop.
    EXPECT_FALSE (panel.isInterestedInFileDrag ({ "a.wav", "b.wav" }));
    EXPECT_TRUE (panel.isInterestedInFileDrag ({ file.getFullPathName() }));
    const auto tracksBefore = processor.snapshot().tracks;
    panel.filesDropped ({ file.getFullPathName() }, 100, 200);
    EXPECT_EQ (processor.snapshot().tracks, tracksBefore);
    EXPECT_EQ (region()->media->name, "drop.wav");
    EXPECT_EQ (session.undoStack().size(), 1u);
}

TEST_F (AudioPanelTest, AChooserAnswerAfterTheEditorClosedDoesNothing)
{
    useClips (rampClip (1, 4800));
    std::function<void (const juce::File&)> late;
    {
        // Declared before the chooser that writes to it, so it is still there when the chooser is
        // destroyed at the end of the scope.
        std::vector<ScriptedFileRequest::Open> requests;
        auto request = std::make_unique<ScriptedFileRequest>();
        request->opened = &requests;
        ClipChooser gone { session, std::move (request) };
        gone.chooseAudio (true);
        // Copied out, so the callback outlives both the request list and the chooser.
        late = requests.at (0).chosen;
    }
    const auto version = processor.getVersion();
    // The callback has to notice that its chooser is gone. Not even a message about the file that
    // does not exist may reach the surface.
    late (juce::File ("/nonexistent/clip.wav"));
    EXPECT_EQ (processor.getVersion(), version);
    EXPECT_TRUE (surface.statusTexts.empty());
}

TEST_F (AudioPanelTest, TheWheelScrollsAndCtrlZoomsAtThePointer)
{
    useClips (rampClip (1, 80500));
    const auto wheel = [] (float dx, float dy) { return juce::MouseWheelDetails { dx, dy, false, false, false }; };
    // One wheel unit with the command key keeps three quarters of the span: 80500 x 0.75 = 60375.
    panel.mouseWheelMove (mouseAt (xOf (20000), viewY(), juce::ModifierKeys::commandModifier), wheel (0.0f, 1.0f));
    EXPECT_EQ (panel.viewRange().length(), 60375);
    const auto zoomed = panel.viewRange();
    // Half a unit scrolls a tenth of the visible span: 6037.5 samples, rounded to 6038.
    panel.mouseWheelMove (mouseAt (400.0f, viewY()), wheel (0.0f, -0.5f));
    EXPECT_EQ (panel.viewRange().start, zoomed.start + 6038);
    // The horizontal half unit undoes the scroll exactly; if the large vertical value counted, the
    // view would end up elsewhere.
    panel.mouseWheelMove (mouseAt (400.0f, viewY()), wheel (0.5f, -100.0f)); // deltaX wins
    EXPECT_EQ (panel.viewRange().start, zoomed.start);
    panel.mouseWheelMove (mouseAt (400.0f, 20.0f), wheel (0.0f, 5.0f)); // outside the view
    EXPECT_EQ (panel.viewRange().start, zoomed.start);
    click ("Fit");
    EXPECT_EQ (panel.viewRange(), (clipView::SampleSpan { 0, 80500 }));
}

TEST_F (AudioPanelTest, AuditionStartsOrStopsThisTracksOneShot)
{
    useClips (rampClip (1, 4800));
    // Pretends that this track's one-shot is already sounding, so the click has to ask for a stop.
    quarn::ProcessorTestAccess::display (processor).clipDisplayTrack = 2;
    click ("Audition");
    EXPECT_TRUE (processor.transport().clipStopRequest.load());
    // The button's lit state comes from the displayed playback and not from the click, so it
    // changes only when followPlayback() runs.
    panel.followPlayback();
    EXPECT_TRUE (button ("Audition").getToggleState());
    // With -1 no track is shown as playing, and the button goes out on the next update.
    quarn::ProcessorTestAccess::display (processor).clipDisplayTrack = -1;
    panel.followPlayback();
    EXPECT_FALSE (button ("Audition").getToggleState());
}
} // namespace

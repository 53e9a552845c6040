/*
 * Tests menus, shortcut keys, preset dialogs and the MIDI clip drag with the windows they would
 * open replaced by callbacks. A menu is opened, its model and result function are captured, and
 * the test passes an item's number to that function when it likes, even after the pattern has
 * changed or the Surface is gone. Pad keys need one step more, since a hit is counted only once a
 * block has been processed. Effects are read from processor snapshots, the header's buttons and
 * the session's history.
 */
#include "SurfaceFixture.h"

#include "document/PresetFile.h"
#include "support/MouseEvents.h"
#include "support/TempFolder.h"
#include "ui/ClipHandle.h"
#include "ui/SurfaceKeys.h"
#include "ui/SurfaceMenus.h"

namespace
{
using namespace quarn;

// Owns a temporary folder for as long as the object lives; the destructor deletes it with
// everything inside. Files needed after that have to be copied out first.
struct Folder
{
    juce::File dir = quarntest::uniqueTempFolder ("surface-menus");
    ~Folder() { dir.deleteRecursively(); }
    juce::File file (const juce::String& name) const { return dir.getChildFile (name); }
};

// Menus open into a recorder instead of a window: a test chooses later.
struct SurfaceMenusTest : quarn::testing::SurfaceTest
{
    SurfaceMenusTest()
    {
        // The result function is moved into choose instead of being called, so the menu counts as
        // open until the test calls it. Opening another menu replaces both stored values.
        menus().show = [this] (const MenuModel& model, SurfaceMenus::Target, std::function<void (int)> result) {
            shown = model;
            choose = std::move (result);
        };
        // Needed before padHits can process blocks; 256 matches the buffer used there.
        processor.prepareToPlay (48000.0, 256);
    }

    SurfaceMenus& menus() { return surface.menuCommands(); }
    SurfaceKeys& keys() { return surface.keyboard(); }

    // Pad hits the audio thread took from the queue.
    int padHits (int pad)
    {
        // Each call processes one block and returns the pad's running total, not the hits of that
        // block. A second call without a new hit gives the same number.
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return processor.display().padHitCounts[(size_t) pad].load();
    }

    MenuModel shown;
    // Empty until a menu has opened, so a test has to open one before calling it.
    std::function<void (int)> choose;
};

TEST_F (SurfaceMenusTest, AnEditMenuResultAfterAHostProgramChangeDoesNothing)
{
    makePattern (3, 16);
    session().selectAt (1, 0);
    menus().editMenu (std::nullopt);
    ASSERT_TRUE (choose);
    processor.setCurrentProgram (4); // the host, while the menu is open
    // Taken after the program change, so any difference from the later snapshot can only come from
    // the menu's result.
    const auto before = processor.snapshot();
    choose (32); // "Reverse"
    const auto after = processor.snapshot();
    EXPECT_EQ (after.program, before.program);
    EXPECT_TRUE (after.stepAt (1, 0) == before.stepAt (1, 0));
    EXPECT_FALSE (session().canUndo());

    menus().editMenu (std::nullopt); // the same choice on a current menu works
    choose (42);                     // move the selected track up
    EXPECT_TRUE (session().canUndo());
}

TEST_F (SurfaceMenusTest, AResultAfterTheSurfaceIsGoneIsDropped)
{
    // A second Surface on the fixture's processor, so that it can be destroyed while the processor
    // lives on to be inspected.
    auto other = std::make_unique<Surface> (processor, [] {});
    std::function<void (int)> later;
    other->menuCommands().show = [&later] (const MenuModel&, SurfaceMenus::Target, std::function<void (int)> r) {
        later = std::move (r);
    };
    other->menuCommands().clockMenu();
    // The callback is held by the test, outside the Surface, and so outlives it. Result 3 is the
    // one that turns midiOnly on in the next test, which makes the flag staying false proof that
    // it was dropped.
    other.reset();
    ASSERT_TRUE (later);
    later (3); // must not touch the destroyed Surface
    EXPECT_FALSE (processor.snapshot().midiOnly);
}

TEST_F (SurfaceMenusTest, IncomingMidiOnlyStopsAndDisablesTheTransport)
{
    processor.play();
    menus().clockMenu();
    // Read after playback has started and the menu is open, so the count covers the choice alone.
    // Stopping the transport and setting the clock must together cost one version.
    const int version = processor.getVersion();
    choose (3);
    EXPECT_EQ (processor.getVersion(), version + 1); // one edit
    EXPECT_FALSE (processor.transport().playing.load());
    EXPECT_EQ (surface.header.sync.getButtonText(), "MIDI only");
    EXPECT_FALSE (surface.header.play.isEnabled());
    EXPECT_FALSE (surface.header.stop.isEnabled());
    EXPECT_FALSE (surface.header.pause.isEnabled());
    EXPECT_FALSE (session().canUndo()); // a clock setting is no pattern edit

    menus().clockMenu();
    choose (1);
    EXPECT_EQ (surface.header.sync.getButtonText(), "Internal");
    EXPECT_TRUE (surface.header.play.isEnabled());
}

TEST_F (SurfaceMenusTest, TheMidiBankMenuSetsTheBank)
{
    // Forty tracks give three banks, as 16 + 16 + 8 would, so the last one is only partly filled.
    makePattern (40, 16);
    menus().clockMenu();
    const auto* banks = findSubMenu (shown, "MIDI input bank");
    ASSERT_NE (banks, nullptr);
    EXPECT_EQ (banks->children.size(), 3u);
    choose (102);
    EXPECT_EQ (processor.snapshot().midiBank, 2);
}

TEST_F (SurfaceMenusTest, PadKeysPlayOncePerPress)
{
    session().setView (EditSession::View::pads);
    const juce::KeyPress q ('q');
    EXPECT_TRUE (keys().keyPressed (q));
    EXPECT_TRUE (keys().keyPressed (q)); // auto-repeat of the held key
    EXPECT_EQ (padHits (8), 1);
    EXPECT_EQ (session().selectedPad(), 8);

    // Letting go is what arms the key again. Without this call the next press would still count as
    // a repeat of the held key.
    keys().keyStateChanged(); // Q is up (nothing is down in a test)
    EXPECT_TRUE (keys().keyPressed (q));
    EXPECT_EQ (padHits (8), 2);

    session().setView (EditSession::View::steps); // the same key elsewhere is no pad
    keys().keyStateChanged();
    EXPECT_FALSE (keys().keyPressed (q));
    // This call processes another block, so a hit queued by mistake in the steps view would show
    // up as 3.
    EXPECT_EQ (padHits (8), 2);
}

TEST_F (SurfaceMenusTest, SpaceIsConsumedEvenWhenItCannotPlay)
{
    // Space starts, then pauses. Returning true tells JUCE that the key is used up, so it doesn't
    // travel on to a parent component, even in the MIDI-only case below where nothing starts.
    EXPECT_TRUE (keys().keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_TRUE (processor.transport().playing.load());
    EXPECT_TRUE (keys().keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_TRUE (processor.transport().paused.load());

    processor.stop();
    processor.edit ([] (Sequence& s) { s.midiOnly = true; });
    // The edit went straight to the processor, so the session has to be told to read the pattern
    // again before the key is handled.
    session().refresh();
    EXPECT_TRUE (keys().keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_FALSE (processor.transport().playing.load());
}

TEST_F (SurfaceMenusTest, HistoryAndTrackKeys)
{
    makePattern (3, 16);
    session().selectAt (2, 0);
    // JUCE's command modifier is Ctrl on Windows and Linux and Cmd on macOS, so the test follows
    // each platform's shortcut.
    const auto ctrl = juce::ModifierKeys::commandModifier;
    EXPECT_TRUE (keys().keyPressed (juce::KeyPress (juce::KeyPress::upKey, juce::ModifierKeys::altModifier, 0)));
    EXPECT_EQ (processor.snapshot().lanes[1], 2); // moved up
    EXPECT_TRUE (keys().keyPressed (juce::KeyPress ('z', ctrl, 0)));
    EXPECT_EQ (processor.snapshot().lanes[1], 1);
    EXPECT_TRUE (keys().keyPressed (juce::KeyPress ('y', ctrl, 0)));
    EXPECT_EQ (processor.snapshot().lanes[1], 2);

    makePattern (1, 16);
    const juce::KeyPress deleteTrack (juce::KeyPress::backspaceKey, ctrl | juce::ModifierKeys::shiftModifier, 0);
    EXPECT_FALSE (keys().keyPressed (deleteTrack)); // the only track stays, the key travels on
    EXPECT_EQ (processor.snapshot().tracks, 1);
}

struct PresetDialogsTest : SurfaceMenusTest
{
    PresetDialogsTest()
    {
        // The chooser answers at once, inside the call, with whatever answer holds. Set answer
        // before choosing from the file menu; an empty File stands for a cancelled dialog.
        dialogs().choose = [this] (bool saving, const juce::File& folder, PresetDialogs::Chosen chosen) {
            asked.push_back ({ saving, folder });
            chosen (answer);
        };
        dialogs().warn = [this] (const juce::String& m) { warnings.add (m); };
    }

    PresetDialogs& dialogs() { return menus().presets; }

    Folder folder;
    juce::File answer;
    std::vector<std::pair<bool, juce::File>> asked;
    juce::StringArray warnings;
};

TEST_F (PresetDialogsTest, SavingAsTextWritesAQuarnFileAndClearsHistory)
{
    makePattern (2, 16);
    session().toggleLoopBlock(); // one history entry
    ASSERT_TRUE (session().canUndo());
    answer = folder.file ("groove.txt");
    menus().fileMenu();
    choose (1);
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_TRUE (asked[0].first);
    EXPECT_EQ (asked[0].second, presetsFolder());
    // The chosen name ended in .txt, yet the file gets the .quarn ending and the title is the name
    // without any ending.
    EXPECT_TRUE (folder.file ("groove.quarn").existsAsFile());
    EXPECT_FALSE (folder.file ("groove.txt").exists());
    EXPECT_EQ (juce::String (processor.snapshot().titleText()), "groove");
    EXPECT_FALSE (session().canUndo());
    EXPECT_TRUE (warnings.isEmpty());
}

TEST_F (PresetDialogsTest, ABadFileWarnsAndChangesNothing)
{
    makePattern (2, 16);
    session().toggleLoopBlock();
    answer = folder.file ("bad.quarn");
    answer.replaceWithText ("not a preset at all");
    // The loop edit above made one history entry. A failed open has to keep both the pattern and
    // that entry, unlike a save, which clears the history.
    const auto before = processor.snapshot();
    menus().fileMenu();
    choose (2);
    EXPECT_EQ (warnings, juce::StringArray ("The preset could not be opened."));
    EXPECT_EQ (processor.snapshot().tracks, before.tracks);
    EXPECT_EQ (processor.snapshot().loopBlock, before.loopBlock);
    EXPECT_TRUE (session().canUndo());

    answer = juce::File(); // cancelled
    menus().fileMenu();
    choose (2);
    // Still the one warning from the bad file: cancelling is not a failure.
    EXPECT_EQ (warnings.size(), 1);
}

// A press at (10, 10) and a move to (10 + dx, 10).
juce::MouseEvent dragEvent (juce::Component& c, float dx)
{
    // The press point stays at (10, 10) whatever dx is, so the handle can measure the distance.
    // The last argument is true only for a real move.
    return quarntest::mouseEvent (c, { 10.0f + dx, 10.0f }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                  1, { 10.0f, 10.0f }, dx != 0.0f);
}

TEST (ClipHandle, ADragBuildsTheClipOnceAndIsNoClick)
{
    ClipHandle handle;
    handle.setBounds (0, 0, 99, 26);
    int builds = 0, clicks = 0, drags = 0, warnings = 0;
    Folder folder;
    const auto clip = folder.file ("clip.mid");
    clip.replaceWithText ("MThd");
    handle.makeClip = [&] {
        ++builds;
        return clip;
    };
    handle.startFileDrag = [&] (const juce::File& f, std::function<void()>) {
        ++drags;
        // True tells the handle that the drag was taken on; comparing with clip also checks which
        // file it passed.
        return f == clip;
    };
    handle.warnDragFailed = [&] { ++warnings; };
    handle.onClick = [&] { ++clicks; };

    handle.mouseDown (dragEvent (handle, 0));
    handle.mouseDrag (dragEvent (handle, 4)); // within the threshold: still a click
    EXPECT_EQ (builds, 0);
    // Five pixels is past the threshold, so the clip is built here. The move to 30 belongs to the
    // same gesture and must not build or drag again.
    handle.mouseDrag (dragEvent (handle, 5));
    handle.mouseDrag (dragEvent (handle, 30));
    handle.mouseUp (dragEvent (handle, 30));
    EXPECT_EQ (builds, 1);
    EXPECT_EQ (drags, 1);
    EXPECT_EQ (clicks, 0);
    EXPECT_EQ (warnings, 0);

    // A press and release within the threshold is the button's own click
    // (which needs the pointer over a real window to fire).
    handle.mouseDown (dragEvent (handle, 0));
    handle.mouseUp (dragEvent (handle, 2));
    EXPECT_FALSE (handle.draggedThisGesture());
    EXPECT_EQ (builds, 1);

    handle.makeClip = [&] {
        ++builds;
        return juce::File(); // the clip could not be written
    };
    // With an empty file the gesture warns once and skips startFileDrag, so drags keeps its old
    // count. It is no click either, and the button must not stay pressed.
    handle.mouseDown (dragEvent (handle, 0));
    handle.mouseDrag (dragEvent (handle, 10));
    handle.mouseUp (dragEvent (handle, 10));
    EXPECT_EQ (warnings, 1);
    EXPECT_EQ (drags, 1);
    EXPECT_EQ (clicks, 0);
    EXPECT_EQ (handle.getState(), juce::Button::buttonNormal);
}

TEST_F (SurfaceMenusTest, TheDraggedClipIsTheDisplayedPattern)
{
    makePattern (2, 16);
    processor.edit ([] (Sequence& s) { s.pageForWrite (0)[0][0].on = true; });
    session().refresh();
    const auto first = menus().makeMidiClip();
    ASSERT_TRUE (first.existsAsFile());
    // Asking twice without an edit has to give the same path.
    EXPECT_EQ (menus().makeMidiClip(), first); // same pattern, same file
    juce::MidiFile read;
    juce::FileInputStream in (first);
    ASSERT_TRUE (read.readFrom (in));
    EXPECT_EQ (read.getNumTracks(), 3); // conductor and two tracks
}
} // namespace

/*
 * Tests the host that creates the groove browser between an editor and its surface, using plain
 * components for both but a real Processor and EditSession. Opening selects the processor's
 * current program and disables the surface; closing enables it again and refreshes through the
 * link. A load then either replaces the whole program and clears the history, or transfers the
 * rhythm as one undoable edit. The preview tests render on a second thread, so starting,
 * restarting and tearing down a player happen against live rendering.
 */
#include "BrowserFixture.h"
#include "PreviewProbe.h"
#include "core/Processor.h"
#include "editing/EditSession.h"
#include "library/Programs.h"
#include "library/RhythmTransfer.h"
#include "ui/GrooveBrowserHost.h"
#include "ui/PanelFixture.h"
#include "ui/Skin.h"

namespace quarn::uitest
{
namespace
{
    using quarntest::RenderingThread;

    // Steps of every track over the whole pattern.
    std::vector<Step> stepsOf (const Sequence& s)
    {
        // Track by track, so with 16 steps, step 3 of track 1 is element 19. Comparing two such
        // lists also notices a changed number of tracks or steps.
        std::vector<Step> steps;
        for (int t = 0; t < s.tracks; ++t)
            for (int i = 0; i < s.length(); ++i)
                steps.push_back (s.stepAt (t, i));
        return steps;
    }

    // An editor-like parent with a Surface-like child, a real processor on
    // the embedded catalogue and the host between them.
    struct GrooveBrowserHostTest : ::testing::Test
    {
        static void TearDownTestSuite() { SharedBank::release(); }

        juce::File root = quarntest::uniqueTempFolder ("groove-host");
        Processor processor { SharedBank::reference() };
        // Declared before the session that is built on it, so it is destroyed after it.
        QuietLink link;
        EditSession session { processor, link };
        juce::Component editor, surface;
        // Its factory goes into the host, so the probe has to outlive the host and is declared
        // first.
        quarntest::PreviewProbe probe;
        std::unique_ptr<GrooveBrowserHost> host;

        GrooveBrowserHostTest()
        {
            processor.setRateAndBufferSizeDetails (48000.0, 512);
            processor.prepareToPlay (48000.0, 512);
            editor.setBounds (0, 0, 1280, 800);
            surface.setBounds (0, 0, 1280, 800);
            // The editor doesn't own the surface: both are members, and the surface, declared
            // second, is destroyed first.
            editor.addAndMakeVisible (surface);
            host = std::make_unique<GrooveBrowserHost> (processor, editor, surface, session,
                                                        root.getChildFile ("Favourite grooves"), probe.factory());
            // Placed before a browser exists: the host has to remember the bounds and apply them
            // when open() creates it.
            host->place (surface.getBounds(), {});
        }

        ~GrooveBrowserHostTest() override
        {
            // The host goes first, while the components and session it was built on still exist
            // and before its favourites folder is deleted.
            host.reset();
            root.deleteRecursively();
        }

        GrooveBrowser& browser() { return *host->getBrowser(); }
    };

    TEST_F (GrooveBrowserHostTest, OpeningCreatesTheBrowserOnceOverADisabledSurface)
    {
        EXPECT_EQ (host->getBrowser(), nullptr);
        // Changed before opening, so the check for 140 shows that open() reads the current
        // program.
        processor.setCurrentProgram (140);
        host->open();
        auto* first = host->getBrowser();
        ASSERT_NE (first, nullptr);
        EXPECT_EQ (first->getParentComponent(), &editor);
        EXPECT_TRUE (first->isVisible());
        EXPECT_EQ (first->getBounds(), surface.getBounds());
        EXPECT_FALSE (surface.isEnabled());
        EXPECT_EQ (first->getSelectedProgram(), 140);
        EXPECT_TRUE (first->isRhythmOnlyAllowed());

        // The text is a marker: finding it again after reopening proves that the browser kept its
        // state.
        browser().search.setText ("house", false);
        browser().close();
        EXPECT_TRUE (surface.isEnabled());
        EXPECT_GT (link.refreshes, 0);
        host->open();
        EXPECT_EQ (host->getBrowser(), first); // kept, with its filters
        EXPECT_EQ (browser().search.getText(), "house");
    }

    TEST_F (GrooveBrowserHostTest, TheBrowserTakesTheSurfacesLook)
    {
        ui::Skin skin;
        surface.setLookAndFeel (&skin);
        host->open();
        EXPECT_EQ (&browser().getLookAndFeel(), &skin);
        EXPECT_EQ (&browser().search.getLookAndFeel(), &skin);
        // The skin is a local and dies before the fixture's members, so the browser has to go and
        // the surface has to let go of it first.
        host.reset();
        surface.setLookAndFeel (nullptr);
    }

    TEST_F (GrooveBrowserHostTest, RhythmOnlyNeedsATrackWithoutAClip)
    {
        processor.edit ([] (Sequence& s) {
            s.tracks = 2;
            // A region turns a track into a clip track, so neither of the two tracks is left to
            // take a rhythm.
            for (int t = 0; t < 2; ++t)
                s.regions[(size_t) t] = std::make_shared<AudioRegion>();
        });
        host->open();
        EXPECT_FALSE (browser().isRhythmOnlyAllowed());
        browser().close();
        // The other way to have no usable track is to have none at all. The browser is closed and
        // reopened because the permission is worked out on opening.
        processor.edit ([] (Sequence& s) { s.tracks = 0; });
        host->open();
        EXPECT_FALSE (browser().isRhythmOnlyAllowed());
    }

    TEST_F (GrooveBrowserHostTest, EscapeWhilePreviewingLeavesThePatternAndTransportAlone)
    {
        const auto before = processor.snapshot();
        RenderingThread thread (processor, 512);
        host->open();
        browser().list.selectRow (268);
        browser().setPreview (true);
        ASSERT_TRUE (host->getPreview().hasPlayer());
        EXPECT_TRUE (thread.soundsWithin (400));

        // The key arrives as if typed in the search box, so Escape must work while that box has
        // the focus.
        EXPECT_TRUE (browser().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey), &browser().search));
        EXPECT_FALSE (browser().isVisible());
        EXPECT_FALSE (host->getPreview().hasPlayer());
        EXPECT_TRUE (surface.isEnabled());
        EXPECT_TRUE (thread.silentAfter (4, 8));

        const auto after = processor.snapshot();
        EXPECT_EQ (after.program, before.program);
        EXPECT_EQ (after.lanes, before.lanes);
        // Selecting and previewing program 268 must leave no trace in the pattern, so program,
        // lanes and steps are compared with the copy taken at the start.
        EXPECT_EQ (stepsOf (after), stepsOf (before));
        EXPECT_FALSE (processor.transport().playing.load());
        EXPECT_FALSE (processor.transport().paused.load());
    }

    TEST_F (GrooveBrowserHostTest, LoadPresetLoadsTheWholeProgramAndClearsTheHistory)
    {
        // Puts an entry in the history, as otherwise the check for an empty undo stack would pass
        // without a load.
        session.pushHistory (0, 0);
        host->open();
        browser().list.selectRow (140);
        browser().setPreview (true);
        browser().load (false);
        EXPECT_FALSE (host->getPreview().hasPlayer());
        EXPECT_EQ (processor.snapshot().program, 140);
        // The tempo parameter has to follow the program as well, not just the pattern.
        EXPECT_EQ (processor.getState().getRawParameterValue ("bpm")->load(), programCatalogue().tempo (140));
        EXPECT_TRUE (session.undoStack().empty());
        EXPECT_TRUE (surface.isEnabled());
    }

    TEST_F (GrooveBrowserHostTest, RhythmOnlyTransfersTheStepsAsOneUndoableEdit)
    {
        const auto before = processor.snapshot();
        auto expected = before;
        // The expected result is made by running the same transfer on a copy. The assertion after
        // it makes sure that the transfer changes something, or a load that did nothing would
        // pass.
        transferRhythm (expected, buildProgramSequence (268, processor.getBank()), processor.getBank());
        ASSERT_NE (stepsOf (expected), stepsOf (before));

        host->open();
        browser().list.selectRow (268);
        browser().load (true);
        const auto after = processor.snapshot();
        EXPECT_EQ (after.program, before.program);
        EXPECT_EQ (after.lanes, before.lanes);
        EXPECT_EQ (stepsOf (after), stepsOf (expected));
        EXPECT_EQ (session.undoStack().size(), 1u);
        // Passing false steps back, and one step must restore the steps from before the load.
        session.historyMove (false);
        EXPECT_EQ (stepsOf (processor.snapshot()), stepsOf (before));
    }

    TEST_F (GrooveBrowserHostTest, ARateChangeWhilePreviewingRestartsThePreview)
    {
        // Held by pointer so the test can end one thread and start another at the new rate.
        auto thread = std::make_unique<RenderingThread> (processor, 512);
        host->open();
        browser().setPreview (true);
        ASSERT_TRUE (thread->soundsWithin (400));
        // Rendering has to stop before prepareToPlay(), which must not run at the same time as the
        // audio callback.
        thread->stop();
        processor.setRateAndBufferSizeDetails (96000.0, 512);
        processor.prepareToPlay (96000.0, 512);
        thread = std::make_unique<RenderingThread> (processor, 512);

        // Called by hand, so the test needn't wait for a real timer. The poll has to replace the
        // 48000 Hz player with one at 96000 Hz.
        browser().timerCallback(); // the progress poll notices
        EXPECT_EQ (host->getPreview().getPlayer()->getSampleRate(), 96000.0);
        EXPECT_TRUE (thread->soundsWithin (800));
    }

    TEST_F (GrooveBrowserHostTest, DestroyingTheEditorWhilePreviewingDetachesFirst)
    {
        RenderingThread thread (processor, 512);
        // Lets the probe watch this thread while a player is destroyed. The pointer is cleared at
        // the end because the thread is a local, while the probe belongs to the fixture.
        probe.host = &thread;
        host->open();
        browser().setPreview (true);
        ASSERT_TRUE (thread.soundsWithin (400));
        host.reset(); // the host closes the editor: no close callback runs
        // The player must be detached from rendering before it is deleted, or the audio thread
        // could still be inside it.
        EXPECT_FALSE (probe.renderedWhileDying.load());
        EXPECT_TRUE (thread.silentAfter (4, 8));
        probe.host = nullptr;
    }
} // namespace
} // namespace quarn::uitest

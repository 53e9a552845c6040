/*
 * Runs a real Editor on a real Processor and checks how the groove browser takes over the Surface.
 * Ctrl+F, the browse button and browse() lead to the same browser, which the editor's grooves
 * object creates on first use, lays over the Surface and keeps after closing. While it shows, the
 * Surface is disabled, and a load has to reach both the processor and the Surface. The fixture
 * gives a test its own processor, editor and temporary folder, and the shared bank is released
 * once the suite ends.
 */
#include "BrowserFixture.h"
#include "RenderingThread.h"
#include "core/Processor.h"
#include "ui/Editor.h"

namespace quarn::uitest
{
namespace
{
    using quarntest::RenderingThread;

    struct EditorGrooveBrowser : ::testing::Test
    {
        static void TearDownTestSuite() { SharedBank::release(); }

        // Members are destroyed in reverse order, so the editor must stay declared after the
        // processor it was built on.
        juce::File root = quarntest::uniqueTempFolder ("editor-grooves");
        Processor processor { SharedBank::reference() };
        std::unique_ptr<Editor> editor;

        EditorGrooveBrowser()
        {
            processor.setRateAndBufferSizeDetails (48000.0, 512);
            processor.prepareToPlay (48000.0, 512);
            editor = std::make_unique<Editor> (processor);
            // Favourites are redirected into the temporary folder before a test can open the
            // browser, so the tests neither read nor write the user's own.
            editor->getGrooves().setFavouritesFolder (root.getChildFile ("Favourite grooves"));
            editor->setSize (1920, 800);
        }

        ~EditorGrooveBrowser() override
        {
            // The editor goes before its folder is deleted, so nothing in it can still be using
            // files there.
            editor.reset();
            root.deleteRecursively();
        }
    };

    TEST_F (EditorGrooveBrowser, CtrlFOpensTheBrowserOverTheSurface)
    {
        EXPECT_EQ (editor->getGrooves().getBrowser(), nullptr);
        EXPECT_TRUE (editor->keyPressed (juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0)));
        auto* browser = editor->getGrooves().getBrowser();
        ASSERT_NE (browser, nullptr);
        EXPECT_TRUE (browser->isVisible());
        EXPECT_FALSE (editor->getSurface().isEnabled());
        EXPECT_EQ (browser->getBounds(), editor->getSurface().getBounds());
        EXPECT_EQ (browser->getSelectedProgram(), processor.snapshot().program);
        // A shortcut the editor doesn't know must return false, so that the key can travel on.
        EXPECT_FALSE (editor->keyPressed (juce::KeyPress ('g', juce::ModifierKeys::commandModifier, 0)));

        // Closing hides the browser and doesn't delete it, which is why the pointer can still be
        // asked for its visibility below.
        browser->close();
        EXPECT_TRUE (editor->getSurface().isEnabled());
        EXPECT_FALSE (browser->isVisible());
    }

    TEST_F (EditorGrooveBrowser, TheSurfaceLeavesCtrlFToTheEditorInEveryView)
    {
        const juce::KeyPress ctrlF ('f', juce::ModifierKeys::commandModifier, 0);
        auto& surface = editor->getSurface();
        using View = EditSession::View;
        for (auto view : { View::steps, View::midi, View::pads, View::audio })
        {
            surface.switchView (view);
            EXPECT_FALSE (surface.keyPressed (ctrlF)) << (int) view; // a key the Surface leaves goes to its parent
        }
        EXPECT_TRUE (editor->keyPressed (ctrlF));
        EXPECT_TRUE (editor->getGrooves().getBrowser()->isVisible());
    }

    TEST_F (EditorGrooveBrowser, CtrlFOverTheAboutBoxOpensNothing)
    {
        editor->showAbout();
        // The key counts as handled although nothing opens: the browser isn't even created while
        // the about box is up.
        EXPECT_TRUE (editor->keyPressed (juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0)));
        EXPECT_EQ (editor->getGrooves().getBrowser(), nullptr);
        editor->closeAbout();
        EXPECT_TRUE (editor->getSurface().isEnabled());
    }

    TEST_F (EditorGrooveBrowser, TheBrowseButtonOpensItAndResizingPlacesIt)
    {
        editor->getSurface().header.browse.triggerClick();
        // triggerClick() posts a message instead of calling the handler, so without this pump the
        // browser would still be null.
        dispatchPendingMessages();
        auto* browser = editor->getGrooves().getBrowser();
        ASSERT_NE (browser, nullptr);
        EXPECT_TRUE (browser->isVisible());

        editor->setSize (1024, 640); // scaled by 0.8, like the Surface
        // Bounds are compared before the transform: 1024 / 0.8 gives the width of 1280 expected
        // below.
        EXPECT_EQ (browser->getBounds(), editor->getSurface().getBounds());
        EXPECT_EQ (browser->getBounds().getWidth(), 1280);
        EXPECT_TRUE (browser->getTransform() == editor->getSurface().getTransform());
    }

    TEST_F (EditorGrooveBrowser, LoadingFromTheBrowserRefreshesTheSurface)
    {
        editor->browse();
        auto& browser = *editor->getGrooves().getBrowser();
        // With no filter set, row and program number coincide, so row 268 is program 268.
        browser.list.selectRow (268);
        browser.load (false);
        EXPECT_EQ (processor.snapshot().program, 268);
        EXPECT_EQ (editor->getSurface().displayed().program, 268);
        EXPECT_TRUE (editor->getSurface().isEnabled());
    }

    TEST_F (EditorGrooveBrowser, DestroyingTheEditorWhilePreviewingStopsThePreviewFirst)
    {
        // A local of the test, so it is gone before the fixture tears down the processor it
        // renders.
        RenderingThread thread (processor, 512);
        editor->browse();
        auto& browser = *editor->getGrooves().getBrowser();
        browser.list.selectRow (140);
        browser.setPreview (true);
        ASSERT_TRUE (editor->getGrooves().getPreview().hasPlayer());
        ASSERT_TRUE (thread.soundsWithin (400));

        editor.reset(); // the host closes the window mid-preview
        EXPECT_TRUE (thread.silentAfter (4, 8));
        // The preview plays without the transport, so stopping it must not leave the transport
        // running either.
        EXPECT_FALSE (processor.transport().playing.load());
    }
} // namespace
} // namespace quarn::uitest

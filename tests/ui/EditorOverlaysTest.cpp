/*
 * Checks the panels that open over or inside the Surface, and the look they share with it. The
 * about panel is driven through a whole Editor, while the Euclidean dialog is opened through the
 * session's block menu and then found in the Surface's component tree. Button handlers are called
 * directly, so their effects can be checked on the next line without a message loop.
 */
#include "ui/SurfaceFixture.h"

#include "ui/Editor.h"
#include "ui/EuclideanEditor.h"
#include "ui/Skin.h"

namespace quarn::testing
{
namespace
{
    // Searches depth first in child order and returns the first match, or null when the tree holds
    // none. A child is tested before its own descendants, and the parent itself is never a
    // candidate.
    template <typename Type>
    Type* findChild (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* found = dynamic_cast<Type*> (child))
                return found;
            if (auto* deeper = findChild<Type> (*child))
                return deeper;
        }
        return nullptr;
    }
} // namespace

TEST_F (SurfaceTest, EveryChildDrawsWithTheSkin)
{
    ASSERT_NE (dynamic_cast<ui::Skin*> (&surface.getLookAndFeel()), nullptr);
    // Addresses are compared, so a child with a second Skin of its own would fail too.
    for (auto* child : surface.getChildren())
        EXPECT_EQ (&child->getLookAndFeel(), &surface.getLookAndFeel()) << child->getName();
    EXPECT_EQ (surface.header.play.getProperties()["transport"].toString(), "Play");
    EXPECT_EQ ((int) surface.bottom.undo.getProperties()["historyDirection"], -1);
    EXPECT_EQ ((int) surface.bottom.redo.getProperties()["historyDirection"], 1);
    EXPECT_TRUE (surface.tabs.chain.getProperties().contains ("toolbar"));
}

TEST (EditorOverlays, AboutDisablesTheSurfaceUntilItCloses)
{
    Processor processor;
    Editor editor (processor);
    editor.setSize (1280, 800);
    auto& surface = editor.getSurface();
    auto* about = editor.getAboutPanel();
    ASSERT_NE (about, nullptr);
    EXPECT_FALSE (about->isVisible());
    EXPECT_EQ (&about->getLookAndFeel(), &surface.getLookAndFeel());

    surface.header.about.onClick();
    EXPECT_TRUE (about->isVisible());
    EXPECT_FALSE (surface.isEnabled());

    about->closeButton().onClick();
    EXPECT_FALSE (about->isVisible());
    EXPECT_TRUE (surface.isEnabled());
}

TEST_F (SurfaceTest, EuclideanDialogAppliesToTheTrackItOpenedFor)
{
    makePattern (3, 16);
    session().setSelectedTrack (1);
    session().refresh();
    // Result 35 opens the Euclidean dialog. It is handed back together with what openMenu()
    // returned, so the session can tie the answer to that menu.
    session().blockMenuResult (session().openMenu(), 35);
    auto* dialog = findChild<EuclideanEditor> (surface);
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->cycleLength(), 16);
    dialog->hitsSlider().setValue (4, juce::sendNotificationSync);
    dialog->applyButton().onClick();
    const auto s = processor.snapshot();
    // Filling 16 steps has to count as one edit, so a single undo takes the whole fill back.
    EXPECT_EQ (session().undoStack().size(), 1u);
    int hits = 0;
    for (int p = 0; p < 16; ++p)
        hits += s.stepAt (1, p).on ? 1 : 0;
    EXPECT_EQ (hits, 4);
}

TEST_F (SurfaceTest, StaleEuclideanResultChangesNothing)
{
    makePattern (3, 16);
    session().blockMenuResult (session().openMenu(), 35);
    auto* dialog = findChild<EuclideanEditor> (surface);
    ASSERT_NE (dialog, nullptr);
    processor.setCurrentProgram (2); // the host moves on while the dialog is open
    // Taken after the program change, which may raise the version itself; from here on only the
    // apply could move it.
    const int version = processor.getVersion();
    dialog->applyButton().onClick();
    EXPECT_EQ (processor.getVersion(), version);
    EXPECT_TRUE (session().undoStack().empty());
}
} // namespace quarn::testing

/*
 * Owns the Surface and the two overlays, and keeps all three on the same bounds and transform
 * whenever the window is resized. The Surface comes first, because the about box borrows its look
 * and the groove browser host is built on it and its session. While the about box is open the
 * Surface is disabled, and that flag also blocks browsing by key.
 */
#include "ui/Editor.h"

#include "core/Processor.h"
#include "library/Favourites.h"
#include "ui/Drawing.h"
#include "ui/EditorSizing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace quarn
{
namespace
{
    std::optional<juce::Rectangle<int>> mainDisplayArea()
    {
        if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
            return display->userArea;
        return std::nullopt;
    }
} // namespace

Editor::Editor (Processor& p) : juce::AudioProcessorEditor (p), processor (p)
{
    surface = std::make_unique<Surface> (p, [this] { showAbout(); });
    surface->onBrowse = [this] { browse(); };
    addAndMakeVisible (*surface);

    about = std::make_unique<AboutPanel> ([this] { closeAbout(); });
    about->setLookAndFeel (&surface->getLookAndFeel()); // beside the Surface, with its look
    addChildComponent (*about);
    grooves = std::make_unique<GrooveBrowserHost> (p, *this, *surface, surface->session(), favouritesFolder());

    // Sizing the window runs resized(), which uses all three children, so they have to exist by
    // now.
    setResizable (true, true);
    setResizeLimits (ui::editorMinWidth, ui::editorMinHeight, ui::editorMaxWidth, ui::editorMaxHeight);
    const auto size = ui::initialEditorSize (mainDisplayArea());
    setSize (size.x, size.y);
}

Editor::~Editor()
{
    // The look is borrowed from the Surface, so the about box lets go of it before the members are
    // destroyed.
    about->setLookAndFeel (nullptr);
    // The audio thread may be rendering the groove preview: it goes first.
    grooves->stopPreview();
}

void Editor::paint (juce::Graphics& g)
{
    g.fillAll (ui::windowBackground);
}

void Editor::resized()
{
    const auto placement = ui::placeSurface (getWidth(), getHeight());
    // A window without a usable size keeps the previous placement.
    if (! placement.valid)
        return;
    surface->setBounds (placement.bounds);
    surface->setTransform (placement.transform);
    placeOverlay (*about);
    grooves->place (surface->getLocalBounds(), surface->getTransform());
}

void Editor::placeOverlay (juce::Component& overlay)
{
    overlay.setBounds (surface->getLocalBounds());
    overlay.setTransform (surface->getTransform());
}

void Editor::browse()
{
    grooves->open();
}

bool Editor::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0))
        return false;
    // Only from the Surface: over the about box (which disables it) nothing opens.
    if (surface->isEnabled())
        browse();
    // The key counts as handled even when the browser stays closed.
    return true;
}

void Editor::showAbout()
{
    surface->setEnabled (false);
    about->setVisible (true);
    about->toFront (true);
    about->grabKeyboardFocus();
}

void Editor::closeAbout()
{
    // Enabled first, since a disabled component cannot take the keyboard focus.
    surface->setEnabled (true);
    about->setVisible (false);
    surface->focusWorkArea();
}
} // namespace quarn

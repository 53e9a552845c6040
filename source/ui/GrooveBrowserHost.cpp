/*
 * Connects the groove browser to the processor, the preview player and the editing session. The
 * first open creates the browser and wires its callbacks; each open disables the surface and
 * passes in the current pattern's program. When the browser hides itself, closed gives the surface
 * back, and for a load this happens before the session is asked to change the pattern.
 */
#include "ui/GrooveBrowserHost.h"

#include "core/Processor.h"
#include "editing/EditSession.h"
#include "ui/GrooveBrowser.h"

namespace quarn
{
GrooveBrowserHost::GrooveBrowserHost (Processor& p, juce::Component& editorComponent, juce::Component& surfaceComponent,
                                      EditSession& editSession, juce::File favouritesFolder,
                                      GroovePreviewPlayer::Factory previewFactory)
    : processor (p),
      editor (editorComponent),
      surface (surfaceComponent),
      session (editSession),
      folder (std::move (favouritesFolder)),
      preview (p, std::move (previewFactory))
{
}

GrooveBrowserHost::~GrooveBrowserHost()
{
    stopPreview();
    browser.reset();
}

void GrooveBrowserHost::stopPreview()
{
    preview.close();
}

void GrooveBrowserHost::setFavouritesFolder (const juce::File& favouritesFolder)
{
    jassert (browser == nullptr); // the browser keeps the folder it was made with
    folder = favouritesFolder;
}

void GrooveBrowserHost::create()
{
    browser = std::make_unique<GrooveBrowser> (processor.getBank(), folder);
    browser->onPreview = [this] (int program) { preview.preview (program); };
    browser->previewPosition = [this] { return preview.position(); };
    browser->onClose = [this] { closed(); };
    browser->onLoad = [this] (int program, bool rhythmOnly) { load (program, rhythmOnly); };
    // Added hidden; openBrowser makes it visible.
    editor.addChildComponent (*browser);
    // The Surface carries the editor's look; the browser lies beside it, not inside.
    if (&surface.getLookAndFeel() != &editor.getLookAndFeel())
        browser->setLookAndFeel (&surface.getLookAndFeel());
    // The editor may have been laid out before the browser existed, so the bounds and transform
    // remembered by place are applied now.
    place (placedBounds, placedTransform);
}

void GrooveBrowserHost::open()
{
    if (browser == nullptr)
        create();
    surface.setEnabled (false);
    // One snapshot serves both arguments, so the program and the track check describe the same
    // pattern.
    const auto pattern = processor.snapshot();
    browser->openBrowser (pattern.program, anySoundTrack (pattern));
}

// A track with a null region counts as a sound track. If every track has a region, or there are no
// tracks, the result is false and the browser's rhythm-only button stays disabled.
bool GrooveBrowserHost::anySoundTrack (const Sequence& pattern)
{
    for (int t = 0; t < pattern.tracks; ++t)
        if (pattern.regions[(size_t) t] == nullptr)
            return true;
    return false;
}

void GrooveBrowserHost::place (juce::Rectangle<int> bounds, juce::AffineTransform transform)
{
    placedBounds = bounds;
    placedTransform = transform;
    if (browser != nullptr)
    {
        browser->setBounds (bounds);
        browser->setTransform (transform);
    }
}

void GrooveBrowserHost::closed()
{
    preview.close();
    // Must come before the focus call below, since a disabled child component can't take the
    // keyboard focus.
    surface.setEnabled (true);
    session.refresh();
    surface.grabKeyboardFocus();
}

void GrooveBrowserHost::load (int program, bool rhythmOnly)
{
    if (rhythmOnly)
        session.rhythmOnly (program);
    else
        session.loadProgram (program);
}
} // namespace quarn

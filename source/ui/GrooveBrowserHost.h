#pragma once

#include "ui/GroovePreviewPlayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace quarn
{
class EditSession;
class GrooveBrowser;
class Processor;
struct Sequence;

// The editor's side of the groove browser: it creates the browser on the
// first browse and keeps it (with its filters) for the editor's life, lays it
// over the Surface, disables the Surface while it shows, plays previews
// through a private second processor and loads through the editing session.
class GrooveBrowserHost
{
public:
    GrooveBrowserHost (Processor& processor, juce::Component& editor, juce::Component& surface, EditSession& session,
                       juce::File favouritesFolder, GroovePreviewPlayer::Factory previewFactory = {});
    // Stops the preview before anything else goes: the audio thread may be
    // rendering it.
    ~GrooveBrowserHost();

    // Opens the browser over the Surface (the "Browse" button, Ctrl+F).
    void open();
    // The Surface's bounds and transform, for the browser (on every resize).
    void place (juce::Rectangle<int> bounds, juce::AffineTransform transform);
    // Detaches and destroys the preview player.
    void stopPreview();
    // Another favourites folder, before the first browse (tools use their own).
    void setFavouritesFolder (const juce::File& favouritesFolder);

    GrooveBrowser* getBrowser() const noexcept { return browser.get(); }
    GroovePreviewPlayer& getPreview() noexcept { return preview; }

private:
    void create();
    void closed();
    void load (int program, bool rhythmOnly);
    static bool anySoundTrack (const Sequence& pattern);

    Processor& processor;
    juce::Component& editor;
    juce::Component& surface;
    EditSession& session;
    juce::File folder;
    GroovePreviewPlayer preview;
    std::unique_ptr<GrooveBrowser> browser;
    juce::Rectangle<int> placedBounds;
    juce::AffineTransform placedTransform;

    JUCE_DECLARE_NON_COPYABLE (GrooveBrowserHost)
};
} // namespace quarn

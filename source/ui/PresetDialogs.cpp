/*
 * Runs the preset dialogs: save() and open() share run(), which asks for a file through choose,
 * and chosen() hands the answer to the session. The constructor fills choose and warn with the
 * native versions, which can be replaced before a dialog is opened.
 */
#include "ui/PresetDialogs.h"

#include "document/PresetFile.h"
#include "editing/EditSession.h"

namespace quarn
{
PresetDialogs::PresetDialogs (EditSession& s) : session (s)
{
    choose = [this] (bool saving, const juce::File& folder, Chosen done) {
        showNativeChooser (saving, folder, std::move (done));
    };
    warn = [] (const juce::String& message) {
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "Quarn Lab", message);
    };
}

PresetDialogs::~PresetDialogs()
{
    *alive = false;
}

void PresetDialogs::save()
{
    run (true);
}

void PresetDialogs::open()
{
    run (false);
}

void PresetDialogs::run (bool saving)
{
    const auto folder = presetsFolder();
    folder.createDirectory(); // a failure shows up as a failed write
    // The callback holds only a weak pointer, so it does not keep the flag alive; after
    // destruction lock() fails and this is not touched.
    std::weak_ptr<bool> stillHere = alive;
    choose (saving, folder, [this, saving, stillHere] (const juce::File& file) {
        if (auto here = stillHere.lock(); here != nullptr && *here)
            chosen (saving, file);
    });
}

void PresetDialogs::chosen (bool saving, const juce::File& file)
{
    if (file == juce::File())
        return; // cancelled
    const auto result = saving ? session.savePreset (file) : session.openPreset (file);
    if (! result.ok && warn)
        warn (result.message);
}

void PresetDialogs::showNativeChooser (bool saving, const juce::File& folder, Chosen done)
{
    // Kept in a member because the chooser must outlive launchAsync(), which returns before the
    // user has picked a file.
    chooser = std::make_unique<juce::FileChooser> (saving ? saveTitle : openTitle, folder, "*.quarn", true);
    const int flags = juce::FileBrowserComponent::canSelectFiles
                    | (saving ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting
                              : juce::FileBrowserComponent::openMode);
    chooser->launchAsync (flags, [done = std::move (done)] (const juce::FileChooser& fc) { done (fc.getResult()); });
}
} // namespace quarn

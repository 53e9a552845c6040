#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace quarn
{
class EditSession;

// "Save preset..." and "Open preset...": an asynchronous file chooser in the
// presets folder, the file work through the edit session (which clears the
// history and refreshes on success) and the "Quarn Lab" warning on failure.
class PresetDialogs
{
public:
    explicit PresetDialogs (EditSession& session);
    ~PresetDialogs();

    void save();
    void open();

    // Seams of the operating system, replaced by tests. `choose` calls back with
    // the chosen file, or an empty File when cancelled; the callback may come
    // after this object is gone, and then does nothing.
    using Chosen = std::function<void (const juce::File&)>;
    std::function<void (bool saving, const juce::File& folder, Chosen chosen)> choose;
    std::function<void (const juce::String& message)> warn;

    static constexpr const char* saveTitle = "Save Quarn Lab preset";
    static constexpr const char* openTitle = "Open Quarn Lab preset";

private:
    void run (bool saving);
    void chosen (bool saving, const juce::File& file);
    void showNativeChooser (bool saving, const juce::File& folder, Chosen chosen);

    EditSession& session;
    std::unique_ptr<juce::FileChooser> chooser;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};
} // namespace quarn

#pragma once

#include "document/Sequence.h"
#include "library/GrooveSearch.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <set>
#include <vector>

namespace quarn
{
struct Bank;
class ProgramCatalogue;

// The overlay that finds a factory program: search, bank and favourite
// filters, a results list, a details card with the program's kit and steps,
// a preview at the program's own tempo and the two ways of loading it. What
// previewing and loading do is up to the owner, through the callbacks. It is
// created hidden and kept, so its filters last between openings.
class GrooveBrowser : public juce::Component, public juce::ListBoxModel, public juce::KeyListener, public juce::Timer
{
public:
    GrooveBrowser (const Bank& bank, juce::File favouritesFolder);
    ~GrooveBrowser() override;

    // Full load (false) or rhythm only (true) of a program.
    std::function<void (int program, bool rhythmOnly)> onLoad;
    // Preview a program, or stop with -1.
    std::function<void (int program)> onPreview;
    // The preview's play position in steps, -1 without a preview.
    std::function<float()> previewPosition;
    // The browser hid itself.
    std::function<void()> onClose;

    // Shows the browser with the current program selected when it passes the
    // filters; favourites are read afresh.
    void openBrowser (int currentProgram, bool rhythmOnlyAllowed);

    // Actions of the buttons and keys.
    void refilter();
    void selectResultRow (int row);
    void setPreview (bool on);
    void load (bool rhythmOnly);
    void close();
    void clearAllFilters();
    void toggleFavourite (int program);
    // Ctrl+F: focus the search field with its text selected.
    void focusSearch();

    // State, for painting and the tests.
    const std::vector<int>& getResults() const noexcept { return results; }
    int getSelectedProgram() const noexcept { return selectedProgram; }
    bool isPreviewing() const noexcept { return previewing; }
    int getPreviewProgress() const noexcept { return previewProgress; }
    bool isRhythmOnlyAllowed() const noexcept { return rhythmOnlyAllowed; }
    const juce::String& getStatusMessage() const noexcept { return statusMessage; }
    const std::set<int>& getFavourites() const noexcept { return favourites; }
    const GrooveSearchIndex& getIndex() const noexcept { return index; }
    const ProgramCatalogue& getCatalogue() const noexcept { return catalogue; }
    const Bank& getBank() const noexcept { return bank; }
    // The selected program's pattern, or nullptr without a selection.
    const Sequence* getDetails() const noexcept { return selectedProgram >= 0 ? &detailSequence : nullptr; }

    // juce::Component
    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    // juce::KeyListener (the search field)
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;

    // juce::ListBoxModel
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& e) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent& e) override;
    void returnKeyPressed (int lastRowSelected) override;

    // juce::Timer: the preview's progress at 24 Hz.
    void timerCallback() override;

    static constexpr int previewHz = 24;
    static constexpr int tooltipDelay = 550; // ms, as on the Surface

    juce::TextEditor search { "Find grooves" };
    juce::ComboBox bankFilter { "Groove bank" };
    juce::TextButton previewButton { "Preview" }, favouritesButton { "Favourites" }, clearButton { "Clear filters" },
        closeButton { "Close" }, loadButton { "Load preset" }, rhythmButton { "Rhythm only" };
    juce::ListBox list { "Groove results" };
    // Its own tips: the Surface's would show beneath this overlay.
    juce::TooltipWindow tooltips { this, tooltipDelay };

private:
    void buildControls();
    void connectControls();
    bool handleKey (const juce::KeyPress& key);
    void moveSelection (int delta);
    void showDetails (int program);
    void enableActions();

    const Bank& bank;
    const ProgramCatalogue& catalogue;
    const juce::File folder;
    const GrooveSearchIndex index;

    std::vector<int> results;
    std::set<int> favourites;
    int selectedProgram = -1;
    int previewProgress = 0;
    bool updating = false;
    bool rhythmOnlyAllowed = false;
    bool previewing = false;
    // The details start with no program, so that program 0's are built too.
    Sequence detailSequence;
    int detailProgram = -1;
    juce::String statusMessage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrooveBrowser)
};
} // namespace quarn

/*
 * Turns filter input into a list of program numbers, keeps one of them selected and hands previews
 * and loads to the owner's callbacks. Filter changes go through refilter, while clicks and arrow
 * keys arrive by the list's selection callback; both end in selectResultRow, which updates the
 * details, a running preview and the buttons. openBrowser sets the current program and the
 * rhythm-only flag before it refilters, because both are read on that path. Closing and loading
 * stop the preview and hide the overlay before onClose is called.
 */
#include "ui/GrooveBrowser.h"

#include "library/Bank.h"
#include "library/Favourites.h"
#include "library/Programs.h"
#include "ui/Fonts.h"
#include "ui/GrooveBrowserLayout.h"
#include "ui/GrooveBrowserPainting.h"
#include "ui/Palette.h"

#include <algorithm>

namespace quarn
{
namespace
{
    const char* const searchPlaceholder = "Find a groove, style, machine, instrument or BPM";
    const char* const previewTip =
        "Hear the selected preset at its own tempo. Up and Down switch grooves. Close returns to your pattern.";
    const char* const loadTip = "Replace the entire pattern, kit, mix and tempo with the factory preset.";
    const char* const rhythmTip =
        "Copy the rhythm to your instruments and selected range. Undo restores the previous notes.";
} // namespace

// The bank is held by reference and must outlive the browser. The search index is built once from
// the catalogue and bank members, so those must stay declared ahead of it.
GrooveBrowser::GrooveBrowser (const Bank& catalogueBank, juce::File favouritesFolder)
    : bank (catalogueBank),
      catalogue (programCatalogue()),
      folder (std::move (favouritesFolder)),
      index (buildGrooveSearchIndex (catalogue, bank))
{
    setName ("Groove browser");
    setOpaque (true);
    setWantsKeyboardFocus (true);
    buildControls();
    connectControls();
    enableActions();
}

// The list keeps a plain pointer to this object as its model and is destroyed after results, so it
// is detached before the rows go.
GrooveBrowser::~GrooveBrowser()
{
    search.removeKeyListener (this);
    list.setModel (nullptr);
}

void GrooveBrowser::buildControls()
{
    search.setTextToShowWhenEmpty (searchPlaceholder, ui::textDim);
    search.setFont (ui::uiFont (ui::searchFieldDesignSize));
    search.setIndents (12, 7);
    // A key listener sees keys before the text editor does, so Up and Down move the list selection
    // instead of the caret.
    search.addKeyListener (this);

    bankFilter.addItem ("All banks", 1);
    const auto& banks = catalogue.bankNames();
    // JUCE keeps id 0 for no selection and All banks has id 1, so bank 0 gets id 2 and bank 3 gets
    // id 5.
    for (int b = 0; b < banks.size(); ++b)
        bankFilter.addItem (banks[b], b + 2);
    bankFilter.setSelectedId (1, juce::dontSendNotification);

    previewButton.setTooltip (previewTip);
    favouritesButton.setClickingTogglesState (true);
    loadButton.setTooltip (loadTip);
    rhythmButton.setTooltip (rhythmTip);

    list.setModel (this);
    list.setRowHeight (grooveLayout::rowHeight);
    list.setColour (juce::ListBox::backgroundColourId, ui::backgroundDeep);

    for (juce::Component* c :
         std::initializer_list<juce::Component*> { &search, &bankFilter, &previewButton, &favouritesButton,
                                                   &clearButton, &closeButton, &loadButton, &rhythmButton, &list })
        addAndMakeVisible (c);
}

void GrooveBrowser::connectControls()
{
    search.onTextChange = [this] { refilter(); };
    search.onReturnKey = [this] { load (false); };
    search.onEscapeKey = [this] { close(); };
    bankFilter.onChange = [this] { refilter(); };
    favouritesButton.onClick = [this] { refilter(); };
    clearButton.onClick = [this] { clearAllFilters(); };
    previewButton.onClick = [this] { setPreview (! previewing); };
    closeButton.onClick = [this] { close(); };
    loadButton.onClick = [this] { load (false); };
    rhythmButton.onClick = [this] { load (true); };
}

void GrooveBrowser::openBrowser (int currentProgram, bool allowRhythmOnly)
{
    rhythmOnlyAllowed = allowRhythmOnly;
    selectedProgram = currentProgram;
    statusMessage.clear();
    favourites = loadFavourites (folder);
    // The search field can take the focus only while it is showing, so this comes before
    // focusSearch.
    setVisible (true);
    toFront (false);
    refilter();
    focusSearch();
}

void GrooveBrowser::focusSearch()
{
    search.grabKeyboardFocus();
    search.selectAll();
}

void GrooveBrowser::refilter()
{
    const GrooveFilter filter { search.getText(), bankFilter.getSelectedId(), favouritesButton.getToggleState() };
    results = filterPrograms (index, filter, favourites);

    const int row = rowAfterRefilter (results, selectedProgram);
    // The same row can stay selected while another program moves into it, say program 9 in place
    // of program 5 in row 0, and the list then reports no change. So its callbacks are muted here
    // and selectResultRow is called once by hand, after the flag is cleared.
    updating = true;
    list.updateContent();
    if (row >= 0)
        list.selectRow (row);
    else
        list.deselectAllRows();
    updating = false;
    selectResultRow (row);
}

void GrooveBrowser::selectResultRow (int row)
{
    if (updating)
        return;
    const int program = row >= 0 && row < (int) results.size() ? results[(size_t) row] : -1;
    // Compared before selectedProgram is overwritten: a refilter that keeps the program leaves a
    // running preview alone, another program restarts it and an empty selection stops it.
    const bool changed = program != selectedProgram;
    selectedProgram = program;
    if (program >= 0)
        showDetails (program);
    if (previewing && changed)
        setPreview (program >= 0);
    enableActions();
    repaint();
}

// Keeps the last pattern built, so refiltering with the same program selected doesn't build it
// again.
void GrooveBrowser::showDetails (int program)
{
    if (program == detailProgram)
        return;
    detailSequence = catalogue.buildSequence (program, bank);
    detailProgram = program;
}

void GrooveBrowser::enableActions()
{
    const bool selected = selectedProgram >= 0;
    previewButton.setEnabled (selected);
    loadButton.setEnabled (selected);
    rhythmButton.setEnabled (selected && rhythmOnlyAllowed);
}

// A request with nothing selected counts as switching off. When the program changes during a
// preview, the owner gets the new number without a -1 in between.
void GrooveBrowser::setPreview (bool on)
{
    on = on && selectedProgram >= 0;
    previewing = on;
    previewButton.setToggleState (on, juce::dontSendNotification);
    previewButton.setButtonText (on ? "Stop preview" : "Preview");
    previewProgress = 0;
    if (onPreview != nullptr)
        onPreview (on ? selectedProgram : -1);
    if (on)
        startTimerHz (previewHz);
    else
        stopTimer();
    repaint();
}

void GrooveBrowser::load (bool rhythmOnly)
{
    if (selectedProgram < 0 || (rhythmOnly && ! rhythmOnlyAllowed))
        return;
    // Noted before the callbacks run. onClose comes before onLoad, so GrooveBrowserHost has
    // enabled the surface and refreshed the session by the time it loads the program.
    const int program = selectedProgram;
    if (previewing)
        setPreview (false);
    setVisible (false);
    if (onClose != nullptr)
        onClose();
    if (onLoad != nullptr)
        onLoad (program, rhythmOnly);
}

void GrooveBrowser::close()
{
    if (previewing)
        setPreview (false);
    setVisible (false);
    if (onClose != nullptr)
        onClose();
}

void GrooveBrowser::clearAllFilters()
{
    // The three filters are reset without notifications, so the list is filtered once, by the call
    // below.
    search.setText ({}, false);
    favouritesButton.setToggleState (false, juce::dontSendNotification);
    bankFilter.setSelectedId (1, juce::dontSendNotification);
    refilter();
    focusSearch();
}

void GrooveBrowser::toggleFavourite (int program)
{
    // The member hides the free function, hence the quarn:: prefix. The results are not filtered
    // again here, so a program that loses its star stays listed until the next refilter.
    statusMessage = quarn::toggleFavourite (folder, program, favourites);
    list.updateContent();
    list.repaint();
    repaint();
}

// ---------------------------------------------------------------------------
// Keys

bool GrooveBrowser::keyPressed (const juce::KeyPress& key)
{
    return handleKey (key);
}

bool GrooveBrowser::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return handleKey (key);
}

bool GrooveBrowser::handleKey (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        close();
        return true;
    }
    if (key == juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0))
    {
        focusSearch();
        return true;
    }
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey)
    {
        moveSelection (key == juce::KeyPress::upKey ? -1 : 1);
        return true;
    }
    return false;
}

void GrooveBrowser::moveSelection (int delta)
{
    if (results.empty())
        return;
    // With no row selected getSelectedRow gives -1, so Down leads to row 0 and Up to -2, clamped
    // to 0. Empty results have to leave earlier, as the upper bound would be -1.
    const int row = std::clamp (list.getSelectedRow() + delta, 0, (int) results.size() - 1);
    list.selectRow (row);
}

// ---------------------------------------------------------------------------
// Results list

int GrooveBrowser::getNumRows()
{
    return (int) results.size();
}

void GrooveBrowser::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    // JUCE may ask for rows past the end of the list, so the row is checked first.
    if (row >= 0 && row < (int) results.size())
        paintGrooveRow (g, *this, row, results[(size_t) row], width, height, selected);
}

void GrooveBrowser::selectedRowsChanged (int lastRowSelected)
{
    selectResultRow (lastRowSelected);
}

void GrooveBrowser::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    // Only the first click of a double-click counts, so the star flips once. An x of 42 is still
    // in the star column, 43 is not.
    if (row >= 0 && row < (int) results.size() && e.getNumberOfClicks() == 1 && grooveLayout::inStarColumn (e.x))
        toggleFavourite (results[(size_t) row]);
}

void GrooveBrowser::listBoxItemDoubleClicked (int row, const juce::MouseEvent& e)
{
    if (row >= 0 && row < (int) results.size() && ! grooveLayout::inStarColumn (e.x))
        load (false);
}

void GrooveBrowser::returnKeyPressed (int)
{
    load (false);
}

// ---------------------------------------------------------------------------
// Preview progress, painting and layout

void GrooveBrowser::timerCallback()
{
    // Visible rather than showing: the poll also keeps a preview at a changed
    // sample rate going while the window is minimised.
    if (! isVisible() || previewPosition == nullptr)
        return;
    const int progress = grooveLayout::progressFor (previewPosition(), detailSequence.length());
    if (progress == previewProgress)
        return;
    previewProgress = progress;
    // Only the bar's strip is invalidated, which lets paintGrooveBrowser skip the text on a
    // progress tick.
    repaint (grooveLayout::progressBarIn (getWidth()));
}

void GrooveBrowser::paint (juce::Graphics& g)
{
    paintGrooveBrowser (g, *this);
}

void GrooveBrowser::resized()
{
    using namespace grooveLayout;
    // Negative when the overlay is narrower than the block: a width of 1000 gives -96, cutting
    // both sides equally. Members such as results and close hide the layout's names, so those are
    // qualified below.
    const int a = blockLeft (getWidth());
    search.setBounds (searchField.translated (a, 0));
    bankFilter.setBounds (grooveLayout::bankFilter.translated (a, 0));
    favouritesButton.setBounds (grooveLayout::favourites.translated (a, 0));
    clearButton.setBounds (clearFilters.translated (a, 0));
    previewButton.setBounds (grooveLayout::preview.translated (a, 0));
    closeButton.setBounds (grooveLayout::close.translated (a, 0));
    list.setBounds (grooveLayout::results.translated (a, 0));
    rhythmButton.setBounds (rhythmOnly.translated (a, 0));
    loadButton.setBounds (grooveLayout::load.translated (a, 0));
}
} // namespace quarn

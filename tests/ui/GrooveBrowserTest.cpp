/*
 * Opens the groove browser for a program, acts on it through its controls, keys and list
 * callbacks, then compares the results, the selection and the calls it made outward. BrowserRig
 * supplies the shared state: position is what the browser polls during a preview, events and
 * previews record its calls in order, and folder holds the star files. Filters set the results,
 * the results decide the selection, and the selection decides what preview and load act on.
 * Unfiltered, the 421 programs sit in rows equal to their numbers.
 */
#include "BrowserFixture.h"
#include "library/Favourites.h"
#include "library/Programs.h"

namespace quarn::uitest
{
namespace
{
    using Events = std::vector<juce::String>;

    int rowOf (const GrooveBrowser& b, int program)
    {
        const auto& r = b.getResults();
        const auto found = std::find (r.begin(), r.end(), program);
        return found == r.end() ? -1 : (int) (found - r.begin());
    }

    struct GrooveBrowserControls : BrowserRig
    {
    };

    TEST_F (GrooveBrowserControls, NamesTextsAndTooltips)
    {
        auto& b = *browser;
        EXPECT_EQ (b.getName(), "Groove browser");
        EXPECT_TRUE (b.isOpaque());
        EXPECT_TRUE (b.getWantsKeyboardFocus());
        EXPECT_FALSE (b.isVisible()); // created hidden

        EXPECT_EQ (b.search.getName(), "Find grooves");
        EXPECT_EQ (b.search.getTextToShowWhenEmpty(), "Find a groove, style, machine, instrument or BPM");
        EXPECT_EQ (b.bankFilter.getName(), "Groove bank");
        // Item 0 has id 1, since JUCE keeps id 0 for no selection, and the banks follow: bank
        // index i sits at item i + 1 with id i + 2. Twenty-three items are thus "All banks" and 22
        // banks.
        ASSERT_EQ (b.bankFilter.getNumItems(), 23);
        EXPECT_EQ (b.bankFilter.getItemText (0), "All banks");
        EXPECT_EQ (b.bankFilter.getItemId (0), 1);
        EXPECT_EQ (b.bankFilter.getItemText (1), "Quarn Originals");
        EXPECT_EQ (b.bankFilter.getItemId (2), 3);
        EXPECT_EQ (b.bankFilter.getItemText (2), "Genre bases");
        EXPECT_EQ (b.bankFilter.getItemText (22), "Drum Machines");
        EXPECT_EQ (b.bankFilter.getSelectedId(), 1);

        const std::pair<juce::TextButton*, const char*> buttons[] = {
            { &b.previewButton, "Preview" }, { &b.favouritesButton, "Favourites" }, { &b.clearButton, "Clear filters" },
            { &b.closeButton, "Close" },     { &b.loadButton, "Load preset" },      { &b.rhythmButton, "Rhythm only" },
        };
        for (const auto& [button, text] : buttons)
        {
            EXPECT_EQ (button->getName(), text);
            EXPECT_EQ (button->getButtonText(), text);
        }
        EXPECT_TRUE (b.favouritesButton.getClickingTogglesState());
        EXPECT_EQ (b.previewButton.getTooltip(),
                   "Hear the selected preset at its own tempo. Up and Down switch grooves. "
                   "Close returns to your pattern.");
        EXPECT_EQ (b.loadButton.getTooltip(),
                   "Replace the entire pattern, kit, mix and tempo with the factory preset.");
        EXPECT_EQ (b.rhythmButton.getTooltip(),
                   "Copy the rhythm to your instruments and selected range. Undo restores the previous notes.");

        // Tips show above the overlay, not under it with the Surface's.
        EXPECT_EQ (b.tooltips.getParentComponent(), &b);

        EXPECT_EQ (b.list.getName(), "Groove results");
        EXPECT_EQ (b.list.getRowHeight(), 44);
        EXPECT_EQ (b.list.findColour (juce::ListBox::backgroundColourId), juce::Colour (0xff090e1b));
    }

    TEST_F (GrooveBrowserControls, ContentIsCentredInA1192PixelBlock)
    {
        // The 44 is the left margin at a width of 1280: (1280 - 1192) / 2. At 1920 the margin
        // becomes 364, so the search field moves from x 71 to x 391 while sizes and vertical
        // positions stay the same.
        EXPECT_EQ (browser->search.getBounds(), juce::Rectangle<int> (44 + 27, 98, 550, 39));
        EXPECT_EQ (browser->list.getBounds(), juce::Rectangle<int> (44 + 27, 195, 617, 484));
        EXPECT_EQ (browser->loadButton.getBounds(), juce::Rectangle<int> (44 + 924, 703, 241, 42));
        browser->setBounds (0, 0, 1920, 800);
        const int a = (1920 - 1192) / 2;
        const std::pair<juce::Component*, juce::Rectangle<int>> placed[] = {
            { &browser->search, { 27, 98, 550, 39 } },
            { &browser->bankFilter, { 591, 98, 244, 39 } },
            { &browser->favouritesButton, { 847, 98, 169, 39 } },
            { &browser->clearButton, { 1028, 98, 137, 39 } },
            { &browser->previewButton, { 858, 34, 185, 43 } },
            { &browser->closeButton, { 1059, 38, 106, 35 } },
            { &browser->list, { 27, 195, 617, 484 } },
            { &browser->rhythmButton, { 685, 703, 225, 42 } },
            { &browser->loadButton, { 924, 703, 241, 42 } },
        };
        for (const auto& [component, bounds] : placed)
            EXPECT_EQ (component->getBounds(), bounds.translated (a, 0)) << component->getName();
    }

    struct GrooveBrowserOpening : BrowserRig
    {
    };

    TEST_F (GrooveBrowserOpening, SelectsTheCurrentProgramWhenItPassesElseTheFirstResult)
    {
        browser->openBrowser (140, true);
        EXPECT_TRUE (browser->isVisible());
        EXPECT_EQ (browser->getResults().size(), 421u);
        EXPECT_EQ (browser->getSelectedProgram(), 140);
        EXPECT_EQ (selectedRow(), 140);
        ASSERT_NE (browser->getDetails(), nullptr);
        EXPECT_EQ (browser->getDetails()->program, 140);
        browser->close();

        type ("chicago floor");
        // Only program 13 passes the search text, so the request for 200 cannot be met and row 0
        // is taken instead.
        browser->openBrowser (200, true);
        EXPECT_EQ (browser->getResults(), std::vector<int> { 13 });
        EXPECT_EQ (browser->getSelectedProgram(), 13);
        EXPECT_EQ (selectedRow(), 0);
    }

    TEST_F (GrooveBrowserOpening, ProgramZerosDetailsAreBuilt)
    {
        // Zero is a real program and -1 stands for none. Treating 0 as empty, or taking its
        // details as already built, would show up here as a null or as a sequence that differs
        // from a fresh build.
        browser->openBrowser (0, true);
        ASSERT_NE (browser->getDetails(), nullptr);
        const auto expected = buildProgramSequence (0, SharedBank::get());
        EXPECT_EQ (browser->getDetails()->tracks, expected.tracks);
        EXPECT_EQ (browser->getDetails()->lanes, expected.lanes);
        EXPECT_EQ (browser->getDetails()->stepAt (0, 0), expected.stepAt (0, 0));
    }

    TEST_F (GrooveBrowserOpening, FavouritesOnWithNoneSavedListsNothingAndDisablesTheActions)
    {
        browser->openBrowser (13, true);
        EXPECT_TRUE (browser->previewButton.isEnabled());
        EXPECT_TRUE (browser->rhythmButton.isEnabled());
        browser->favouritesButton.setToggleState (true, juce::sendNotificationSync);
        EXPECT_TRUE (browser->getResults().empty());
        EXPECT_EQ (browser->getSelectedProgram(), -1);
        EXPECT_EQ (browser->getDetails(), nullptr);
        EXPECT_FALSE (browser->previewButton.isEnabled());
        EXPECT_FALSE (browser->loadButton.isEnabled());
        EXPECT_FALSE (browser->rhythmButton.isEnabled());

        // The disabled buttons are bypassed here: the methods themselves have to refuse when no
        // program is selected. Neither load may report a close or a load; the one event left is
        // the stop, preview -1.
        browser->load (false);
        browser->load (true);
        browser->setPreview (true);
        EXPECT_FALSE (browser->isPreviewing());
        EXPECT_EQ (events, (Events { "preview -1" }));
    }

    TEST_F (GrooveBrowserOpening, FavouritesAreReadAfreshOnEveryOpening)
    {
        star (140, "1");
        // White space around the 1 does not matter, so program 7 counts as starred, while the 0
        // below leaves 300 out.
        star (7, " 1\n");
        star (300, "0");
        // No notification is sent, so no click handler filters the list; the opening has to take
        // up both the toggle and the files.
        browser->favouritesButton.setToggleState (true, juce::dontSendNotification);
        browser->openBrowser (140, true);
        EXPECT_EQ (browser->getResults(), (std::vector<int> { 7, 140 }));
        EXPECT_EQ (browser->getSelectedProgram(), 140);
        browser->close();

        // Written while the browser is closed: a set kept from the first opening would still miss
        // 300.
        star (300, "1");
        browser->openBrowser (140, true);
        EXPECT_EQ (browser->getResults(), (std::vector<int> { 7, 140, 300 }));
    }

    TEST_F (GrooveBrowserOpening, FiltersPersistBetweenOpenings)
    {
        browser->openBrowser (13, true);
        type ("techno");
        // "All banks" comes first and ids start at 1, so a bank's id is its index plus 2. A name
        // that is not found would give -1 + 2 = 1, which is "All banks".
        const int techno = bankNames().indexOf ("Techno") + 2;
        browser->bankFilter.setSelectedId (techno, juce::sendNotificationSync);
        const auto filtered = browser->getResults();
        ASSERT_FALSE (filtered.empty());
        EXPECT_LT (filtered.size(), 421u);
        browser->close();

        browser->openBrowser (13, false);
        EXPECT_EQ (browser->search.getText(), "techno");
        EXPECT_EQ (browser->bankFilter.getSelectedId(), techno);
        EXPECT_EQ (browser->getResults(), filtered);
        EXPECT_EQ (browser->getSelectedProgram(), filtered.front());
        EXPECT_FALSE (browser->rhythmButton.isEnabled()); // the new flag
    }

    TEST_F (GrooveBrowserOpening, ClearFiltersResetsAllThreeAndKeepsTheSelection)
    {
        browser->openBrowser (13, true);
        type ("house");
        browser->bankFilter.setSelectedId (5, juce::sendNotificationSync);
        browser->favouritesButton.setToggleState (true, juce::sendNotificationSync);
        browser->list.selectRow (0);
        // With nothing starred, the favourites filter has emptied the list and the selection is
        // lost, so this half can only check the resets. The second opening searches without that
        // filter and shows that 13 stays selected, at row 13 of the full list.
        browser->clearAllFilters();
        EXPECT_EQ (browser->search.getText(), "");
        EXPECT_FALSE (browser->favouritesButton.getToggleState());
        EXPECT_EQ (browser->bankFilter.getSelectedId(), 1);
        EXPECT_EQ (browser->getResults().size(), 421u);

        browser->openBrowser (13, true);
        type ("chicago");
        browser->clearButton.onClick();
        EXPECT_EQ (browser->getSelectedProgram(), 13);
        EXPECT_EQ (selectedRow(), 13);
    }

    TEST_F (GrooveBrowserOpening, TypingRefiltersAndTheSelectionSurvivesWhenListed)
    {
        browser->openBrowser (13, true);
        type ("house 124");
        // The expectation comes from filterPrograms itself, given the text, the bank id (1 is "All
        // banks") and the favourites flag, so this checks the wiring of the controls and not the
        // matching rules.
        const auto expected = filterPrograms (browser->getIndex(), { "house 124", 1, false }, {});
        EXPECT_EQ (browser->getResults(), expected);
        EXPECT_EQ (browser->getSelectedProgram(), 13);
        EXPECT_EQ (selectedRow(), rowOf (*browser, 13));
        // The hyphen must not matter: "hi-hat" finds what "hihat" finds.
        type ("hi-hat");
        EXPECT_EQ (browser->getResults(), filterPrograms (browser->getIndex(), { "hihat", 1, false }, {}));
        type ("zzzz nothing");
        EXPECT_EQ (browser->getSelectedProgram(), -1);
    }

    struct GrooveBrowserKeys : BrowserRig
    {
    };

    TEST_F (GrooveBrowserKeys, UpAndDownWhilePreviewingSwitchThePreview)
    {
        browser->openBrowser (13, true);
        browser->setPreview (true);
        EXPECT_TRUE (browser->isPreviewing());
        EXPECT_EQ (browser->previewButton.getButtonText(), "Stop preview");
        EXPECT_TRUE (browser->previewButton.getToggleState());
        EXPECT_TRUE (browser->isTimerRunning());

        EXPECT_TRUE (press (juce::KeyPress::downKey));
        EXPECT_EQ (browser->getSelectedProgram(), 14);
        EXPECT_TRUE (press (juce::KeyPress::downKey));
        EXPECT_TRUE (press (juce::KeyPress::upKey));
        // From 13, the keys down, down, up select 14, 15, 14. A switch goes straight to the next
        // program; a stop between two grooves would appear here as -1.
        EXPECT_EQ (previews, (std::vector<int> { 13, 14, 15, 14 }));
        EXPECT_TRUE (browser->isPreviewing());

        // This jump happens while previewing, so the record is cleared after it and holds only
        // what the key at the edge does.
        browser->list.selectRow (0);
        previews.clear();
        EXPECT_TRUE (press (juce::KeyPress::upKey)); // already at the top
        EXPECT_EQ (selectedRow(), 0);
        EXPECT_TRUE (previews.empty());
        // Row 420 is the last of 421: the selection stays there and does not wrap round.
        browser->list.selectRow (420);
        EXPECT_TRUE (press (juce::KeyPress::downKey));
        EXPECT_EQ (selectedRow(), 420);
    }

    TEST_F (GrooveBrowserKeys, ASelectionWithoutAProgramEndsThePreview)
    {
        browser->openBrowser (13, true);
        browser->setPreview (true);
        // Emptying the list clears the selection, and the preview then has to end in full: a final
        // call with -1, the timer stopped and the button text back.
        type ("no such groove anywhere");
        EXPECT_FALSE (browser->isPreviewing());
        EXPECT_EQ (previews.back(), -1);
        EXPECT_FALSE (browser->isTimerRunning());
        EXPECT_EQ (browser->previewButton.getButtonText(), "Preview");
        EXPECT_TRUE (press (juce::KeyPress::downKey)); // handled, nothing to move
        EXPECT_EQ (browser->getSelectedProgram(), -1);
    }

    TEST_F (GrooveBrowserKeys, EscapeStopsThePreviewAndCloses)
    {
        browser->openBrowser (13, true);
        browser->setPreview (true);
        events.clear();
        EXPECT_TRUE (press (juce::KeyPress::escapeKey));
        // The preview is stopped first, then the close is reported. Without a running preview, as
        // in the second half, no preview -1 is sent.
        EXPECT_EQ (events, (Events { "preview -1", "close" }));
        EXPECT_FALSE (browser->isVisible());
        EXPECT_FALSE (browser->isPreviewing());

        // Escape with the focus elsewhere in the browser closes too.
        browser->openBrowser (13, true);
        events.clear();
        EXPECT_TRUE (browser->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_EQ (events, (Events { "close" }));
    }

    TEST_F (GrooveBrowserKeys, CtrlFIsHandledAndTypingIsNot)
    {
        browser->openBrowser (13, true);
        EXPECT_TRUE (press (juce::KeyPress ('f', juce::ModifierKeys::commandModifier, 0)));
        EXPECT_TRUE (press (juce::KeyPress ('F', juce::ModifierKeys::commandModifier, 0)));
        // JUCE passes an unhandled key on; claiming plain letters, Return or Left here could keep
        // them from the search field.
        EXPECT_FALSE (press (juce::KeyPress ('f', {}, 'f')));
        EXPECT_FALSE (press (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_FALSE (press (juce::KeyPress (juce::KeyPress::leftKey)));
        EXPECT_TRUE (events.empty());
    }

    TEST_F (GrooveBrowserKeys, ReturnInTheSearchFieldLoads)
    {
        browser->openBrowser (140, true);
        browser->setPreview (true);
        events.clear();
        browser->search.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // TextEditor reports Return through a posted message, so the load has not happened until
        // the queue is run.
        dispatchPendingMessages();
        EXPECT_EQ (events, (Events { "preview -1", "close", "load 140" }));
        EXPECT_FALSE (browser->isVisible());
    }

    struct GrooveBrowserLoading : BrowserRig
    {
    };

    TEST_F (GrooveBrowserLoading, ButtonsListReturnAndDoubleClickLoad)
    {
        browser->openBrowser (140, true);
        // triggerClick posts its click, so the queue must run before the next opening selects 141;
        // otherwise the click would act on the wrong program.
        browser->loadButton.triggerClick();
        dispatchPendingMessages();
        browser->openBrowser (141, true);
        browser->rhythmButton.triggerClick();
        dispatchPendingMessages();
        browser->openBrowser (142, true);
        browser->returnKeyPressed (selectedRow());
        browser->openBrowser (143, true);
        browser->listBoxItemDoubleClicked (selectedRow(), clickAt (browser->list, 43.0f, 20.0f, 2));
        EXPECT_EQ (events, (Events { "close", "load 140", "close", "load 141 rhythm", "close", "load 142", "close",
                                     "load 143" }));

        // A double click on the star does not load, and toggles nothing.
        events.clear();
        browser->openBrowser (144, true);
        // The click count of 2 stands for the second press of a double click. A count of 1 toggles
        // and this one must not, so a quick double click on the star changes the marker once
        // instead of flipping it back.
        browser->listBoxItemClicked (selectedRow(), clickAt (browser->list, 20.0f, 20.0f, 2));
        browser->listBoxItemDoubleClicked (selectedRow(), clickAt (browser->list, 42.0f, 20.0f, 2));
        EXPECT_TRUE (events.empty());
        EXPECT_TRUE (browser->getFavourites().empty());
    }

    TEST_F (GrooveBrowserLoading, RhythmOnlyNeedsPermission)
    {
        browser->openBrowser (140, false);
        EXPECT_FALSE (browser->rhythmButton.isEnabled());
        EXPECT_TRUE (browser->loadButton.isEnabled());
        // load checks the permission itself, so a direct call past the disabled button is refused
        // and leaves the browser open.
        browser->load (true);
        EXPECT_TRUE (events.empty());
        EXPECT_TRUE (browser->isVisible());
    }

    struct GrooveBrowserFavourites : BrowserRig
    {
    };

    TEST_F (GrooveBrowserFavourites, AClickInTheStarColumnTogglesTheMarker)
    {
        browser->openBrowser (140, true);
        const int row = selectedRow();
        // x = 42 is the last pixel of the star column and x = 43 the first of the name column.
        browser->listBoxItemClicked (row, clickAt (browser->list, 42.0f, 20.0f, 1));
        EXPECT_EQ (browser->getFavourites(), std::set<int> { 140 });
        EXPECT_EQ (folder.getChildFile ("140.star").loadFileAsString(), "1");

        browser->listBoxItemClicked (row, clickAt (browser->list, 43.0f, 20.0f, 1)); // the name column
        EXPECT_EQ (browser->getFavourites(), std::set<int> { 140 });

        // The star of the next row marks 141 although 140 is the selected row. A second click on
        // 140 writes 0 into its file instead of deleting the file.
        browser->listBoxItemClicked (row + 1, clickAt (browser->list, 5.0f, 20.0f, 1));
        browser->listBoxItemClicked (row, clickAt (browser->list, 5.0f, 20.0f, 1));
        EXPECT_EQ (browser->getFavourites(), std::set<int> { 141 });
        EXPECT_EQ (folder.getChildFile ("140.star").loadFileAsString(), "0");
        EXPECT_EQ (browser->getStatusMessage(), "");
        EXPECT_TRUE (events.empty());
    }

    TEST_F (GrooveBrowserFavourites, AFavouriteThatCannotBeWrittenShowsTheStatus)
    {
        // A file where the folder should be: the folder cannot be made.
        ASSERT_TRUE (root.createDirectory().wasOk());
        const auto blocked = root.getChildFile ("blocked");
        ASSERT_TRUE (blocked.replaceWithText ("not a folder"));
        // The favourites path now runs through a plain file, so the write fails without any change
        // to permissions.
        make (blocked.getChildFile ("Favourite grooves"));
        browser->openBrowser (140, true);
        browser->toggleFavourite (140);
        EXPECT_EQ (browser->getStatusMessage(), "Could not save this favourite. Check folder permissions.");
        // The set in memory follows the disk: a failed write leaves 140 unmarked.
        EXPECT_TRUE (browser->getFavourites().empty());

        // The next opening starts without the message.
        browser->close();
        browser->openBrowser (140, true);
        EXPECT_EQ (browser->getStatusMessage(), "");
    }

    TEST_F (GrooveBrowserFavourites, ASuccessfulToggleClearsAnEarlierMessage)
    {
        ASSERT_TRUE (root.createDirectory().wasOk());
        // A file takes the folder's own path, so the first toggle fails and marks nothing. Once it
        // is deleted, the second toggle can create the folder, star 140 and clear the message.
        ASSERT_TRUE (folder.replaceWithText ("in the way"));
        browser->openBrowser (140, true);
        browser->toggleFavourite (140);
        ASSERT_NE (browser->getStatusMessage(), "");
        ASSERT_TRUE (folder.deleteFile());
        browser->toggleFavourite (140);
        EXPECT_EQ (browser->getStatusMessage(), "");
        EXPECT_EQ (browser->getFavourites(), std::set<int> { 140 });
    }

    struct GrooveBrowserProgress : BrowserRig
    {
    };

    TEST_F (GrooveBrowserProgress, TheTimerFollowsThePreviewPosition)
    {
        browser->openBrowser (13, true);
        const int length = browser->getDetails()->length();
        browser->setPreview (true);
        EXPECT_EQ (browser->getTimerInterval(), 1000 / 24);

        // Progress is position / length on a scale of 251. Half gives 125.5, rounded to 126; twice
        // the length is held at 251; a quarter gives 62.75, so 63.
        position = (float) length / 2.0f;
        browser->timerCallback();
        EXPECT_EQ (browser->getPreviewProgress(), 126); // round (125.5)
        position = (float) length * 2.0f;
        browser->timerCallback();
        EXPECT_EQ (browser->getPreviewProgress(), 251);
        position = -1.0f; // no preview player
        browser->timerCallback();
        EXPECT_EQ (browser->getPreviewProgress(), 0);

        position = (float) length / 4.0f;
        // While hidden, the poll must leave the progress alone: it stays at 0 although the
        // position is already a quarter of the way in.
        browser->setVisible (false); // polled only while visible
        browser->timerCallback();
        EXPECT_EQ (browser->getPreviewProgress(), 0);

        browser->setVisible (true);
        browser->timerCallback();
        EXPECT_EQ (browser->getPreviewProgress(), 63);
        // position still holds a quarter here, so the 0 comes from the restart and not from a
        // poll.
        browser->setPreview (true); // a new preview starts at the left
        EXPECT_EQ (browser->getPreviewProgress(), 0);
    }
} // namespace
} // namespace quarn::uitest

/*
 * Checks that menus and command handlers agree: ids are gathered from the built menus and passed
 * to the handlers, which have to accept them, while ids outside the menus are refused. Edit and
 * fill commands go through a session with a ticket from openMenu(); clock and export choices act
 * on the processor or the settings directly.
 */
#include "document/FactoryRhythms.h"
#include "editing/ClockCommands.h"
#include "editing/CommandIds.h"
#include "library/Programs.h"
#include "ui/EditMenus.h"

#include "../editing/EditingFixture.h"

namespace
{
using namespace quarn;
using quarn::testing::Editing;

juce::StringArray rhythmNames()
{
    juce::StringArray names;
    for (const auto& r : factoryRhythms)
        names.add (r.name);
    return names;
}

// Every item a menu can return, in every state that enables a different set.
std::vector<int> editMenuIds()
{
    EditMenuState state;
    state.tracks = 3;
    state.selectedTrack = 1;
    state.canUndo = state.canRedo = true;
    state.count = 2;
    state.blockClipboardFull = true;
    state.rangeSelected = true;
    state.rhythmNames = rhythmNames();
    state.bankNames = bankNames();
    std::vector<int> ids;
    // Two clip states, two row clipboards and two values of atPoint give 8 menus; an id shared
    // between them is kept once.
    for (const auto clip : { false, true })
        for (const auto row : { EditMenuState::RowClipboard::stepsOnly, EditMenuState::RowClipboard::wholeTrack })
            for (const bool atPoint : { false, true })
            {
                state.selectedHasClip = clip;
                state.rowClipboard = row;
                for (int id : choosableIds (editMenu (state, atPoint)))
                    if (std::find (ids.begin(), ids.end(), id) == ids.end())
                        ids.push_back (id);
            }
    return ids;
}

struct MenuCommands : Editing
{
    void SetUp() override
    {
        makePattern (3, 32);
        session.setSelectedTrack (1);
        session.pushHistory (0, 0); // something to undo
        session.copyBlock();
    }
};

// Each id of the Edit and track menus reaches a command (on a fresh ticket:
// a command before it may have changed the pattern).
TEST_F (MenuCommands, EveryEditMenuIdIsHandled)
{
    const auto ids = editMenuIds();
    EXPECT_GT (ids.size(), 40u);
    for (int id : ids)
    {
        // Setting up again gives the next id its undo step, block clipboard and selected track
        // back, since the id before may have used them up.
        SetUp();
        EXPECT_TRUE (session.blockMenuResult (session.openMenu(), id)) << "Edit menu id " << id;
    }
}

TEST_F (MenuCommands, IdsNoMenuEmitsAreNotHandled)
{
    const auto ids = editMenuIds();
    // 999 and 1000 + bankNames().size() lie one step outside the range 1000 to 1000 + size - 1, so
    // an off-by-one at either end would show.
    for (int id : { 0, 5, 9, 23, 29, 36, 37, 39, 45, 49, 54, 89, 91, 999, 1000 + bankNames().size() })
    {
        EXPECT_EQ (std::find (ids.begin(), ids.end(), id), ids.end()) << id;
        EXPECT_FALSE (session.blockMenuResult (session.openMenu(), id)) << "Edit menu id " << id;
    }
    EXPECT_FALSE (session.fillMenuResult (session.openMenu(), 7));
    // Rhythm ids start at firstFillRhythm, so adding the count gives the first id past the last
    // rhythm.
    EXPECT_FALSE (session.fillMenuResult (session.openMenu(), commandIds::firstFillRhythm + factoryRhythmCount));
}

TEST_F (MenuCommands, EveryFillMenuIdIsHandled)
{
    const auto ids = choosableIds (fillMenu ("Kick A", rhythmNames()));
    EXPECT_EQ (ids.size(), 6u + (size_t) factoryRhythmCount);
    for (int id : ids)
        EXPECT_TRUE (session.fillMenuResult (session.openMenu(), id)) << "Fill menu id " << id;
}

TEST_F (MenuCommands, EveryClockMenuIdIsHandled)
{
    makePattern (40, 16);
    for (int id : choosableIds (clockMenu (false, commandIds::internalClock, 40, 0)))
    {
        // Ids from firstMidiBank up are banks, counted from 0 after the subtraction; the lower
        // ones are clock choices.
        const bool handled = id >= commandIds::firstMidiBank
                               ? chooseMidiBank (processor, id - commandIds::firstMidiBank)
                               : chooseClock (processor, id);
        EXPECT_TRUE (handled) << "clock menu id " << id;
    }
}

TEST_F (MenuCommands, EveryExportMenuIdIsHandledAndTheFileMenuHasItsTwo)
{
    MidiClipSettings settings;
    // The ids are collected once, from the default settings, before any choice is applied.
    for (int id : choosableIds (exportMenu (settings)))
        EXPECT_TRUE (applyExportChoice (settings, id)) << "Drag MIDI menu id " << id;
    EXPECT_EQ (choosableIds (fileMenu()), (std::vector<int> { commandIds::savePreset, commandIds::openPreset }));
}
} // namespace

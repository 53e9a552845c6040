/*
 * Checks the editor's menus as plain data, without opening one. Each test fills in a state, builds
 * a menu model from it and looks up entries by id or submenus by title, then compares their text,
 * ticks and enabled flags. The ids are what a choice reports back, so the tests pin them as well
 * as the wording.
 */
#include "ui/EditMenus.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

// Sets only the track numbers and the names; everything else keeps its default, which the timeline
// test relies on for its disabled items.
EditMenuState stateWith (int tracks, int selected = 0)
{
    EditMenuState s;
    s.tracks = tracks;
    s.selectedTrack = selected;
    s.rhythmNames = { "Rhythm A", "Rhythm B" };
    s.bankNames = { "Bank A" };
    return s;
}

// A missing item is reported as a failure of its own, so a test that expects "disabled" cannot
// pass because the item is gone.
bool enabled (const MenuModel& m, int id)
{
    const auto* e = findEntry (m, id);
    EXPECT_NE (e, nullptr) << "no item " << id;
    return e != nullptr && e->enabled;
}

juce::String textOf (const MenuModel& m, int id)
{
    const auto* e = findEntry (m, id);
    return e != nullptr ? e->text : juce::String ("<none>");
}

// The last remaining track can be duplicated but not cut or removed. At 256 tracks there is no
// room for a duplicate, and the first and last tracks cannot move past the ends.
TEST (EditMenus, TrackCommandsFollowTheTrackCount)
{
    struct Case
    {
        int tracks, selected;
        bool cut, duplicate, remove, up, down;
    };
    const Case cases[] = {
        { 1, 0, false, true, false, false, false },
        { 3, 0, true, true, true, false, true },
        { 3, 2, true, true, true, true, false },
        { 256, 100, true, false, true, true, true },
    };
    for (const auto& c : cases)
    {
        const auto menu = trackMenu (stateWith (c.tracks, c.selected));
        SCOPED_TRACE (juce::String (c.tracks) + " tracks, selected " + juce::String (c.selected));
        EXPECT_EQ (enabled (menu, 52), c.cut);
        EXPECT_EQ (enabled (menu, 38), c.duplicate);
        EXPECT_EQ (enabled (menu, 44), c.remove);
        EXPECT_EQ (enabled (menu, 42), c.up);
        EXPECT_EQ (enabled (menu, 43), c.down);
    }
}

// Steps cannot go into a track that holds a clip. A whole track is pasted as a new one, so it is
// refused at 256 tracks.
TEST (EditMenus, PasteReadsTheRowClipboard)
{
    using Row = EditMenuState::RowClipboard;
    struct Case
    {
        Row row;
        int tracks;
        bool clip;
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        { Row::empty, 3, false, "Paste", false },
        { Row::stepsOnly, 3, false, "Paste steps into this track", true },
        { Row::stepsOnly, 3, true, "Paste steps into this track", false },
        { Row::wholeTrack, 3, false, "Paste track below", true },
        { Row::wholeTrack, 256, false, "Paste track below", false },
    };
    for (const auto& c : cases)
    {
        auto s = stateWith (c.tracks);
        s.rowClipboard = c.row;
        s.selectedHasClip = c.clip;
        const auto menu = trackMenu (s);
        EXPECT_EQ (textOf (menu, 53), c.text);
        EXPECT_EQ (enabled (menu, 53), c.enabled) << c.text;
    }
}

TEST (EditMenus, AnAudioTrackHasNoRhythmToolsAndCopiesItsClip)
{
    auto s = stateWith (2);
    s.selectedHasClip = true;
    const auto audio = trackMenu (s);
    EXPECT_EQ (findSubMenu (audio, "Rhythm tools"), nullptr);
    EXPECT_EQ (textOf (audio, 50), "Entire track (audio clip, edits and mixer)");
    EXPECT_FALSE (enabled (audio, 51));

    s.selectedHasClip = false;
    const auto steps = trackMenu (s);
    const auto* tools = findSubMenu (steps, "Rhythm tools");
    ASSERT_NE (tools, nullptr);
    std::vector<int> ids;
    for (const auto& e : tools->children)
        ids.push_back (e.id);
    // The order on screen is checked too: 35 stands before 34, so the ids must not be sorted.
    EXPECT_EQ (ids, (std::vector<int> { 30, 31, 32, 33, 35, 34 }));
    EXPECT_EQ (textOf (steps, 50), "Entire track (instrument, MIDI and mixer)");
}

TEST (EditMenus, TimelinePartReadsHistoryBlocksAndSelection)
{
    auto s = stateWith (4);
    s.bar = 2;
    s.count = 64;
    auto menu = timelineMenu (s);
    // Bars count from 0 in the state and from 1 in the text, so bar 2 reads as A3.
    EXPECT_EQ (textOf (menu, 1), "Copy block A3");
    EXPECT_FALSE (enabled (menu, 40));
    EXPECT_FALSE (enabled (menu, 41));
    EXPECT_FALSE (enabled (menu, 2));
    EXPECT_FALSE (enabled (menu, 3)); // 64 blocks is the most
    EXPECT_FALSE (enabled (menu, 4));
    // Names get their ids by position: rhythms count from 10, so the second is 11, and banks count
    // from 1000.
    EXPECT_EQ (textOf (menu, 11), "Rhythm B");
    EXPECT_EQ (textOf (menu, 1000), "Bank A");
    EXPECT_TRUE (enabled (menu, 90));

    // With history, a full clipboard, a selection and room below 64 blocks, all five items come
    // on.
    s.canUndo = s.canRedo = s.blockClipboardFull = s.rangeSelected = true;
    s.count = 3;
    menu = timelineMenu (s);
    for (int id : { 40, 41, 2, 3, 4 })
        EXPECT_TRUE (enabled (menu, id)) << id;
}

// The flag chooses which part is on top: false puts the timeline there and nests the track part,
// true does the reverse. With no tracks the nested part stays visible but disabled.
TEST (EditMenus, TheButtonAndTheTrackHeaderNestTheOtherPart)
{
    const auto button = editMenu (stateWith (0), false);
    ASSERT_NE (findSubMenu (button, "Selected track"), nullptr);
    EXPECT_FALSE (findSubMenu (button, "Selected track")->enabled);
    // The temporary menu lives until the end of this statement, so the pointer into it can be read
    // here but must not be kept.
    EXPECT_TRUE (findSubMenu (editMenu (stateWith (1), false), "Selected track")->enabled);

    const auto header = editMenu (stateWith (2), true);
    EXPECT_EQ (header.front().id, 52); // the track part first
    ASSERT_NE (findSubMenu (header, "Timeline"), nullptr);
    EXPECT_NE (findEntry (findSubMenu (header, "Timeline")->children, 90), nullptr);
}

TEST (EditMenus, FillMenuNamesTheSound)
{
    const auto menu = fillMenu ("Circuit Kick", { "Rhythm A", "Rhythm B" });
    EXPECT_EQ (menu.front().kind, MenuEntry::Kind::header);
    EXPECT_EQ (menu.front().text, "Fill Circuit Kick");
    EXPECT_EQ (textOf (menu, 1), "Every step");
    EXPECT_EQ (textOf (menu, 6), "Ghost sixteenths");
    // Rhythms count from 20 in this menu, clear of the fixed patterns at 1 to 6, so the second one
    // is 21.
    EXPECT_EQ (textOf (menu, 21), "Rhythm B");
}

TEST (EditMenus, ClockMenuOffersTheBanksOfTheTracks)
{
    // The arguments are standalone, the ticked clock item, the track count and the chosen bank,
    // counted from 0.
    const auto plugIn = clockMenu (false, 2, 40, 1);
    EXPECT_EQ (textOf (plugIn, 2), "Follow host");
    EXPECT_TRUE (findEntry (plugIn, 2)->ticked);
    EXPECT_FALSE (findEntry (plugIn, 1)->ticked);
    const auto* banks = findSubMenu (plugIn, "MIDI input bank");
    ASSERT_NE (banks, nullptr);
    // Banks hold 15 tracks: 40 tracks make two full banks and a last one of 10. Their ids are 100
    // plus the index.
    ASSERT_EQ (banks->children.size(), 3u);
    EXPECT_EQ (banks->children[0].text, "Tracks 1 - 15");
    EXPECT_EQ (banks->children[1].text, "Tracks 16 - 30");
    EXPECT_EQ (banks->children[2].text, "Tracks 31 - 40");
    EXPECT_EQ (banks->children[2].id, 102);
    EXPECT_TRUE (banks->children[1].ticked);

    const auto standalone = clockMenu (true, 1, 0, 0);
    // A standalone program has no host, so the item is left out, not just disabled.
    EXPECT_EQ (findEntry (standalone, 2), nullptr);
    EXPECT_EQ (textOf (standalone, 3), "Incoming MIDI only");
    EXPECT_FALSE (findSubMenu (standalone, "MIDI input bank")->enabled); // no tracks: nothing to choose
}

TEST (EditMenus, ExportMenuTicksTheSettingsAndTakesOnlyItsItems)
{
    MidiClipSettings settings;
    auto menu = exportMenu (settings);
    EXPECT_EQ (menu.front().text, "Drag MIDI range");
    EXPECT_TRUE (findEntry (menu, 1)->ticked);
    EXPECT_TRUE (findEntry (menu, 10)->ticked);
    EXPECT_FALSE (findEntry (menu, 11)->ticked);

    // Items 1 to 4 set the range to the id minus 1, so 4 stores 3. Items 10 and 11 switch drumKeys
    // off and on.
    EXPECT_TRUE (applyExportChoice (settings, 4));
    EXPECT_TRUE (applyExportChoice (settings, 11));
    menu = exportMenu (settings);
    EXPECT_TRUE (findEntry (menu, 4)->ticked);
    EXPECT_TRUE (findEntry (menu, 11)->ticked);
    // 0 is what a JUCE popup returns when it is closed without a choice; the others lie just
    // outside the two groups of ids. All must leave the settings alone.
    for (int result : { 0, 5, 9, 12 })
    {
        EXPECT_FALSE (applyExportChoice (settings, result)) << result;
        EXPECT_EQ (settings.exportRange, 3);
        EXPECT_TRUE (settings.drumKeys);
    }
}

TEST (EditMenus, FileMenuHasSaveAndOpen)
{
    const auto menu = fileMenu();
    EXPECT_EQ (textOf (menu, 1), "Save preset...");
    EXPECT_EQ (textOf (menu, 2), "Open preset...");
    // The only check here on the step from the model to a real JUCE menu: both entries must
    // arrive.
    EXPECT_EQ (toPopupMenu (menu).getNumItems(), 2);
}
} // namespace

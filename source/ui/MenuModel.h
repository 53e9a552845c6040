#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace quarn
{
// A pop-up menu as data: what the editor's menus offer in a given state,
// built by pure functions so that every item, its id and its enabling can be
// checked without showing a window, then turned into a juce::PopupMenu.
struct MenuEntry
{
    enum class Kind
    {
        item,
        separator,
        header,
        subMenu
    };

    Kind kind = Kind::item;
    int id = 0;
    juce::String text;
    bool enabled = true;
    bool ticked = false;
    std::vector<MenuEntry> children; // a sub-menu's entries

    static MenuEntry item (int id, const juce::String& text, bool enabled = true, bool ticked = false);
    static MenuEntry separator();
    static MenuEntry header (const juce::String& text);
    static MenuEntry subMenu (const juce::String& text, std::vector<MenuEntry> children, bool enabled = true);
};

using MenuModel = std::vector<MenuEntry>;

juce::PopupMenu toPopupMenu (const MenuModel& model);

// The first entry with this id, searched through the sub-menus; nullptr when absent.
const MenuEntry* findEntry (const MenuModel& model, int id);
// The sub-menu with this text at the top level, or nullptr.
const MenuEntry* findSubMenu (const MenuModel& model, const juce::String& text);
// Every item id the menu can return (enabled items only), sub-menus included.
std::vector<int> choosableIds (const MenuModel& model);
} // namespace quarn

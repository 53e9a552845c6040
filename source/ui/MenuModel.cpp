/*
 * Builds menus as trees of plain values, converts them to JUCE menus and searches them. The
 * factories set only the fields their kind uses and leave the rest at the defaults. Conversion, id
 * search and id collection recurse into children, while findSubMenu stays on the level it is
 * given. Found entries are pointers into the caller's model and last only as long as it stays
 * unchanged.
 */
#include "ui/MenuModel.h"

namespace quarn
{
MenuEntry MenuEntry::item (int id, const juce::String& text, bool enabled, bool ticked)
{
    MenuEntry e;
    e.id = id;
    e.text = text;
    e.enabled = enabled;
    e.ticked = ticked;
    return e;
}

MenuEntry MenuEntry::separator()
{
    MenuEntry e;
    e.kind = Kind::separator;
    return e;
}

MenuEntry MenuEntry::header (const juce::String& text)
{
    MenuEntry e;
    e.kind = Kind::header;
    e.text = text;
    return e;
}

MenuEntry MenuEntry::subMenu (const juce::String& text, std::vector<MenuEntry> children, bool enabled)
{
    MenuEntry e;
    e.kind = Kind::subMenu;
    e.text = text;
    // A sub-menu without entries is disabled whatever the caller asked. This must be read before
    // the move below empties the vector.
    e.enabled = enabled && ! children.empty();
    e.children = std::move (children);
    return e;
}

juce::PopupMenu toPopupMenu (const MenuModel& model)
{
    juce::PopupMenu menu;
    for (const auto& e : model)
    {
        switch (e.kind)
        {
            // Ids should be non-zero, because JUCE reports 0 when a menu is dismissed without a
            // choice.
            case MenuEntry::Kind::item: menu.addItem (e.id, e.text, e.enabled, e.ticked); break;
            case MenuEntry::Kind::separator: menu.addSeparator(); break;
            case MenuEntry::Kind::header: menu.addSectionHeader (e.text); break;
            case MenuEntry::Kind::subMenu: menu.addSubMenu (e.text, toPopupMenu (e.children), e.enabled); break;
        }
    }
    return menu;
}

// Searches depth first in menu order and also finds disabled items. Other kinds are skipped, so
// their default id of 0 never matches.
const MenuEntry* findEntry (const MenuModel& model, int id)
{
    for (const auto& e : model)
    {
        if (e.kind == MenuEntry::Kind::item && e.id == id)
            return &e;
        if (e.kind == MenuEntry::Kind::subMenu)
            if (const auto* found = findEntry (e.children, id))
                return found;
    }
    return nullptr;
}

const MenuEntry* findSubMenu (const MenuModel& model, const juce::String& text)
{
    for (const auto& e : model)
        if (e.kind == MenuEntry::Kind::subMenu && e.text == text)
            return &e;
    return nullptr;
}

std::vector<int> choosableIds (const MenuModel& model)
{
    std::vector<int> ids;
    for (const auto& e : model)
    {
        if (e.kind == MenuEntry::Kind::item && e.enabled)
            ids.push_back (e.id);
        // A disabled sub-menu cannot be opened, so its items are left out even when they are
        // enabled themselves.
        if (e.kind == MenuEntry::Kind::subMenu && e.enabled)
            for (int id : choosableIds (e.children))
                ids.push_back (id);
    }
    return ids;
}
} // namespace quarn

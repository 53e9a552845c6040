/*
 * Builds the context menu in two steps: items() describes the entries as plain data, and build()
 * turns them into a JUCE menu. JUCE reports 0 for a dismissed menu, so no command may use that id.
 */
#include "ui/ClipMenu.h"

namespace quarn::clipMenu
{
std::vector<Item> items (bool hasSelection, bool hasClipboard)
{
    return {
        { copy, "Copy selection", hasSelection },
        { cut, "Cut selection", hasSelection },
        { paste, "Paste audio", hasClipboard },
        { remove, "Delete selection", hasSelection },
        { 0, {}, false },
        { trim, "Trim to selection", hasSelection },
        { reverse, "Reverse", true },
        { normalise, "Normalize to -1 dBFS", true },
        { reset, "Reset clip edits", true },
    };
}

juce::PopupMenu build (bool hasSelection, bool hasClipboard)
{
    juce::PopupMenu menu;
    for (const auto& item : items (hasSelection, hasClipboard))
    {
        if (item.id == 0)
            menu.addSeparator();
        else
            menu.addItem (item.id, item.text, item.enabled);
    }
    return menu;
}
} // namespace quarn::clipMenu

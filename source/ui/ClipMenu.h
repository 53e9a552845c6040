#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace quarn
{
// The clip panel's context menu ("Edit range" and a right click).
namespace clipMenu
{
    enum Command
    {
        copy = 1,
        cut = 2,
        paste = 3,
        remove = 4,
        trim = 5,
        reverse = 6,
        normalise = 7,
        reset = 8,
    };

    struct Item
    {
        int id = 0; // 0 is the separator
        juce::String text;
        bool enabled = true;
    };

    // The items in order, enabled by what the panel holds.
    std::vector<Item> items (bool hasSelection, bool hasClipboard);
    juce::PopupMenu build (bool hasSelection, bool hasClipboard);
} // namespace clipMenu
} // namespace quarn

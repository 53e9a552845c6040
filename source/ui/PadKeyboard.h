#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace quarn
{
// The pad keys of the computer keyboard (ZXCV ASDF QWER 1234, bottom row
// first) in the pads view. A press plays its pad once however long the key
// is held: the key counts as held until it is seen up, so auto-repeat never
// plays it again.
class PadKeyboard
{
public:
    struct Press
    {
        bool consumed = false; // a pad key: the caller handles nothing else for it
        int pad = -1;          // the pad to play now, or -1
    };

    // A key press while no text field has focus. Keys with Shift, Ctrl or Alt
    // are not pad keys.
    Press press (const juce::KeyPress& key);

    // Forgets the held keys that are no longer down (a key-state change).
    void releaseKeysUp (const std::function<bool (int keyCode)>& isDown = juce::KeyPress::isKeyCurrentlyDown);

    bool isHeld (int pad) const noexcept { return heldCodes[(size_t) pad] != 0; }

private:
    std::array<int, 16> heldCodes {};
};
} // namespace quarn

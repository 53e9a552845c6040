/*
 * Translates key presses into pads and remembers the key code held for each, so a repeat can be
 * told from a new strike.
 */
#include "ui/PadKeyboard.h"

#include "ui/PadGeometry.h"

namespace quarn
{
PadKeyboard::Press PadKeyboard::press (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown())
        return {};
    const int code = key.getKeyCode();
    const int pad = code > 0 && code < 128 ? padForKey ((juce::juce_wchar) code) : -1;
    if (pad < 0)
        return {};
    auto& held = heldCodes[(size_t) pad];
    // A repeat is still reported as consumed, which keeps it from reaching the caller's other
    // shortcuts.
    if (held != 0)
        return { true, -1 };
    held = code;
    return { true, pad };
}

// Has to run after keys go up: a slot left filled keeps its pad from playing again.
void PadKeyboard::releaseKeysUp (const std::function<bool (int)>& isDown)
{
    for (auto& held : heldCodes)
        if (held != 0 && ! isDown (held))
            held = 0;
}
} // namespace quarn

/*
 * Checks how key presses turn into pad numbers and how a held key is kept from playing twice. A
 * press reports two things: whether the key was taken, and the pad to play, or -1 for none. Holds
 * end here through `releaseKeysUp`, which is handed a predicate telling which key codes are still
 * down, so the tests stand in for the real keyboard.
 */
#include "ui/PadKeyboard.h"

#include <gtest/gtest.h>

#include <set>

namespace quarn
{
namespace
{
    juce::KeyPress key (int code, int mods = 0)
    {
        return juce::KeyPress (code, juce::ModifierKeys (mods), (juce::juce_wchar) code);
    }
} // namespace

TEST (PadKeyboard, HoldingAKeyPlaysItsPadOnceUntilItIsReleased)
{
    PadKeyboard keys;
    std::set<int> down { 'Z' };
    const auto isDown = [&down] (int code) { return down.count (code) > 0; };

    auto first = keys.press (key ('Z'));
    EXPECT_TRUE (first.consumed);
    EXPECT_EQ (first.pad, 0);
    for (int repeat = 0; repeat < 3; ++repeat)
    {
        keys.releaseKeysUp (isDown);
        const auto again = keys.press (key ('Z'));
        EXPECT_TRUE (again.consumed) << "auto-repeat is swallowed";
        EXPECT_EQ (again.pad, -1);
    }
    down.clear();
    keys.releaseKeysUp (isDown);
    EXPECT_FALSE (keys.isHeld (0));
    EXPECT_EQ (keys.press (key ('Z')).pad, 0);
}

TEST (PadKeyboard, EachPadKeyIsHeldOnItsOwn)
{
    PadKeyboard keys;
    EXPECT_EQ (keys.press (key ('Z')).pad, 0);
    EXPECT_EQ (keys.press (key ('4')).pad, 15);
    EXPECT_EQ (keys.press (key ('r')).pad, 11);
    // Only Z is reported as down, so pad 15 is let go while pad 0 stays held, and the next 4 plays
    // again.
    keys.releaseKeysUp ([] (int code) { return code == 'Z'; });
    EXPECT_TRUE (keys.isHeld (0));
    EXPECT_FALSE (keys.isHeld (15));
    EXPECT_EQ (keys.press (key ('4')).pad, 15);
}

TEST (PadKeyboard, ModifiersAndOtherKeysAreNotPadKeys)
{
    PadKeyboard keys;
    for (const auto& press : { key ('Z', juce::ModifierKeys::shiftModifier),
                               key ('Z', juce::ModifierKeys::ctrlModifier), key ('Z', juce::ModifierKeys::altModifier),
                               key ('B'), key ('5'), key (juce::KeyPress::spaceKey), key (juce::KeyPress::leftKey) })
    {
        const auto result = keys.press (press);
        EXPECT_FALSE (result.consumed) << press.getTextDescription();
        EXPECT_EQ (result.pad, -1);
    }
}
} // namespace quarn

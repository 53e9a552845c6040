#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarn
{
// Where the sixteen performance pads sit and how a strike reads.

constexpr int padCount = 16;
// The velocity of a pad played from the keyboard, and of a pad at rest.
constexpr int restingVelocity = 106;
// The computer key of pad i is character i (bottom row Z X C V, top row 1 2 3 4).
constexpr const char* padKeyLetters = "ZXCVASDFQWER1234";

// Velocity of a strike at y inside a pad `height` pixels high: 127 on the top
// row, 1 on the bottom row.
int strikeVelocity (int y, int height) noexcept;

// Pad i in a panel `panelWidth` wide: column i mod 4, rows counted from the bottom.
juce::Rectangle<int> padBounds (int pad, int panelWidth) noexcept;

// The pad a typed character plays (either case), or -1.
int padForKey (juce::juce_wchar character) noexcept;
} // namespace quarn

/*
 * Stateless arithmetic that maps positions and typed characters to pads and velocities.
 */
#include "ui/PadGeometry.h"

namespace quarn
{
int strikeVelocity (int y, int height) noexcept
{
    // Heights of 0 and 1 give a span of 1, which avoids a division by zero.
    const int span = juce::jmax (height - 1, 1);
    const int velocity = 127 - juce::roundToInt ((double) y * 126.0 / span);
    return juce::jlimit (1, 127, velocity);
}

juce::Rectangle<int> padBounds (int pad, int panelWidth) noexcept
{
    // A width of 808 gives columns of 200, so pad 5 sits at (206, 280) and measures 192 by 104.
    const int column = (panelWidth - 8) / 4;
    return { column * (pad % 4) + 6, 392 - 112 * (pad / 4), column - 8, 104 };
}

int padForKey (juce::juce_wchar character) noexcept
{
    if (character <= 0 || character >= 128)
        return -1;
    const auto upper = juce::CharacterFunctions::toUpperCase (character);
    for (int i = 0; i < padCount; ++i)
        if ((juce::juce_wchar) padKeyLetters[i] == upper)
            return i;
    return -1;
}
} // namespace quarn

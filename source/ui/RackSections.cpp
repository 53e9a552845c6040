/*
 * Holds the fixed table and rules behind the effect rack: parameter ids, value texts, the choice
 * of track and the children's bounds. The functions keep no state; they work from their arguments
 * and the constant rackSections table, whose row order defines the section index.
 */
#include "ui/RackSections.h"

namespace quarn
{
const std::array<RackSection, rackSectionCount> rackSections { {
    { "Drive", "driveOn", { "drive", "tone", "driveMix" }, { "Drive", "Tone", "Mix" }, "toDrive" },
    { "Room", "roomOn", { "size", "tail", "roomMix" }, { "Size", "Decay", "Mix" }, "toRoom" },
    { "Echo", "echoOn", { "echoTime", "echoFeedback", "echoMix" }, { "Time", "Feedback", "Return" }, "toEcho" },
    { "Crush", "crushOn", { "bits", "hold", "crushMix" }, { "Bits", "Hold", "Mix" }, "toCrush" },
    { "Delay", "delayOn", { "delayMs", "delayFeedback", "delayMix" }, { "Time", "Feedback", "Return" }, "toDelay" },
    { "Reverb", "reverbOn", { "hallSize", "hallDamp", "hallMix" }, { "Size", "Damping", "Return" }, "toReverb" },
} };

juce::String sendParameterId (int section, int track)
{
    return juce::String (rackSections[(size_t) section].sendWord) + juce::String (track + 1);
}

juce::String rackValueText (const juce::String& id, double value)
{
    if (id == "tail")
        return juce::String (value, 2) + " s";
    // The remaining units print whole numbers, so a bits value of 7.6 reads "8 bit".
    const auto whole = juce::String (juce::roundToInt (value));
    if (id == "echoTime")
        return whole + "/16";
    if (id == "bits")
        return whole + " bit";
    if (id == "hold")
        return whole + " smp";
    if (id == "delayMs")
        return whole + " ms";
    return whole + "%";
}

juce::String cycleText (double value)
{
    const int steps = juce::roundToInt (value);
    return steps == 0 ? juce::String ("Pattern") : juce::String (steps);
}

double cycleFromText (const juce::String& text)
{
    // Text without a leading number parses as 0, so "Pattern" from cycleText reads back as 0.
    // Negative entries clamp to 0 and large ones to maxCycle.
    return (double) juce::jlimit (0, maxCycle, text.trim().getIntValue());
}

int rackTrack (const Sequence& sequence, bool padsView, int selectedTrack, int selectedPad) noexcept
{
    if (sequence.tracks <= 0)
        return -1;
    return padsView ? selectedPad : selectedTrack;
}

juce::Rectangle<int> sectionButtonBounds (int s) noexcept
{
    // Two columns filled row by row: s = 3 is odd and s / 2 is 1, giving x 107 and y 68.
    return { s % 2 == 1 ? 107 : 9, 42 + 26 * (s / 2), 93, 24 };
}

juce::Rectangle<int> knobBounds (int k) noexcept
{
    return { 5 + 65 * k, 183, 63, 53 };
}

juce::Rectangle<int> sendSliderBounds (int s) noexcept
{
    return { 8, 323 + 39 * s, 186, 21 };
}
} // namespace quarn

#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace quarn
{
// Tree attributes come from outside (host projects, preset files) as text or
// numbers. These read them without overflow: numbers beyond the int range
// saturate instead of wrapping, so clamps downstream see the true sign.
int readInt (const juce::var& value, int fallback) noexcept;

// The attribute as an int, or the fallback when it is absent.
int readInt (const juce::ValueTree& tree, const juce::Identifier& name, int fallback);

// The attribute clamped into [low, high], or the fallback when it is absent.
int readClamped (const juce::ValueTree& tree, const juce::Identifier& name, int fallback, int low, int high);

bool readBool (const juce::ValueTree& tree, const juce::Identifier& name, bool fallback);
} // namespace quarn

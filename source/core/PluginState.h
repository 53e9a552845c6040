#pragma once

#include "document/Sequence.h"

#include <juce_data_structures/juce_data_structures.h>

namespace quarn
{
struct Bank;

// The saved plug-in state: root "QuarnLab" with its "version", the pattern's
// "Sequence" tree and the parameter values ("Controls"). Hosts store it as
// binary XML; preset files hold the same bytes.
constexpr int stateVersion = 6;

juce::ValueTree makeStateTree (const Sequence& sequence, const Bank& bank, const juce::ValueTree& controls);
void writeStateBlock (const juce::ValueTree& stateTree, juce::MemoryBlock& out);

// A saved state taken apart and brought up to date, ready to be installed.
struct RestoredState
{
    Sequence sequence;
    juce::ValueTree controls;
};

// Parses and checks a binary state block without touching any processor:
// false for anything that is not a complete state of a known version.
bool readStateBlock (const void* data, int size, const Bank& bank, RestoredState& out);

// Adds the parameters older states lack: pans (before version 6), every later
// parameter at its default (before version 3), and "punch".
void migrateControls (juce::ValueTree& controls, int version, const Sequence& restored);
} // namespace quarn

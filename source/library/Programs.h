#pragma once

#include "document/Sequence.h"
#include "library/Groove.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace quarn
{
struct Bank;

// The host's program list: the 13 factory programs, then program 13 + k for
// groove k. The accessors clamp the program number into the list.
class ProgramCatalogue
{
public:
    // The groove list must outlive the catalogue.
    explicit ProgramCatalogue (const std::vector<Groove>& grooves);

    int count() const noexcept { return names.size(); }
    const juce::StringArray& programNames() const noexcept { return names; }
    const juce::StringArray& bankNames() const noexcept { return banks; }

    juce::String name (int program) const;
    int bankIndex (int program) const;
    float tempo (int program) const;
    juce::String styleLabel (int program) const;
    const std::vector<std::pair<juce::String, float>>& mix (int program) const;

    // The groove behind a program, or nullptr for a factory program.
    const Groove* groove (int program) const;

    Sequence buildSequence (int program, const Bank& bank) const;

private:
    int clampProgram (int program) const noexcept;

    const std::vector<Groove>& grooves;
    juce::StringArray names;
    juce::StringArray banks;
    std::vector<int> grooveBanks;
};

// The process-wide list over the embedded grooves, built on first use.
const ProgramCatalogue& programCatalogue();
const juce::StringArray& programNames();
const juce::StringArray& bankNames();

// The pattern of program p (clamped; negative gives 0). Factory programs never
// touch the groove documents.
Sequence buildProgramSequence (int program, const Bank& bank);
} // namespace quarn

/*
 * Joins the factory programs and the grooves into one numbered list and answers name, bank, tempo,
 * style, mix and pattern queries by program number. Each query clamps the number, then takes
 * either the factory tables or the groove behind it. The name list and the per-groove bank list
 * are filled once in the constructor and must keep the order of the grooves.
 */
#include "library/Programs.h"

#include "library/FactoryPrograms.h"
#include "library/GrooveLibrary.h"
#include "library/GrooveSequence.h"

#include <algorithm>

namespace quarn
{
ProgramCatalogue::ProgramCatalogue (const std::vector<Groove>& grooveList) : grooves (grooveList)
{
    for (const auto& program : factoryPrograms)
        names.add (program.name);
    // Factory programs report bank 0, so this entry must stay first. Both names are listed even if
    // no groove uses them.
    banks.add ("Quarn Originals");
    banks.add ("Genre bases");
    for (const auto& g : grooves)
    {
        names.add (g.name);
        // The comparison is case-sensitive, and a new bank is appended in order of first
        // appearance.
        int index = banks.indexOf (g.bank, false);
        if (index < 0)
        {
            index = banks.size();
            banks.add (g.bank);
        }
        grooveBanks.push_back (index);
    }
}

int ProgramCatalogue::clampProgram (int program) const noexcept
{
    return std::clamp (program, 0, count() - 1);
}

const Groove* ProgramCatalogue::groove (int program) const
{
    const int p = clampProgram (program);
    // With 13 factory programs, program 15 is groove 2.
    return p < factoryProgramCount ? nullptr : &grooves[(size_t) (p - factoryProgramCount)];
}

juce::String ProgramCatalogue::name (int program) const
{
    return names[clampProgram (program)];
}

int ProgramCatalogue::bankIndex (int program) const
{
    const int p = clampProgram (program);
    return p < factoryProgramCount ? 0 : grooveBanks[(size_t) (p - factoryProgramCount)];
}

float ProgramCatalogue::tempo (int program) const
{
    if (const auto* g = groove (program))
        return g->bpm;
    return factoryRhythms[(size_t) clampProgram (program)].tempo;
}

juce::String ProgramCatalogue::styleLabel (int program) const
{
    if (const auto* g = groove (program))
        return g->genre;
    return factoryRhythms[(size_t) clampProgram (program)].name;
}

const std::vector<std::pair<juce::String, float>>& ProgramCatalogue::mix (int program) const
{
    // The function returns a reference, so the empty mix of factory programs needs an object that
    // outlives the call.
    static const std::vector<std::pair<juce::String, float>> none;
    const auto* g = groove (program);
    return g != nullptr ? g->mix : none;
}

Sequence ProgramCatalogue::buildSequence (int program, const Bank& bank) const
{
    const int p = clampProgram (program);
    if (const auto* g = groove (p))
        return buildGrooveSequence (*g, p, bank);
    return buildFactorySequence (p, bank);
}

const ProgramCatalogue& programCatalogue()
{
    // A local static is initialised once, even when several threads arrive together.
    static const ProgramCatalogue catalogue (grooveLibrary());
    return catalogue;
}

const juce::StringArray& programNames()
{
    return programCatalogue().programNames();
}

const juce::StringArray& bankNames()
{
    return programCatalogue().bankNames();
}

Sequence buildProgramSequence (int program, const Bank& bank)
{
    // Tested before programCatalogue() is called, because its first call loads the groove library.
    // Only the lower end is clamped here; buildSequence clamps the upper one.
    if (program < factoryProgramCount)
        return buildFactorySequence (std::max (0, program), bank);
    return programCatalogue().buildSequence (program, bank);
}
} // namespace quarn

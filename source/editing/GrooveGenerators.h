#pragma once

#include "document/Sequence.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace quarn
{
class ProgramCatalogue;

// Every program of a bank of the program list, in program order.
std::vector<int> programsOfBank (const ProgramCatalogue& catalogue, int bank);

// "Evolve current groove": one small random change per sound track inside
// the work range. The downbeats of the first two tracks never move or get
// filled.
void evolveGroove (Sequence& sequence, juce::Random& random);
} // namespace quarn

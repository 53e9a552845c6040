#pragma once

#include "library/Groove.h"

#include <vector>

namespace quarn
{
// "performances.json" followed by "genre-bases.json", each in document order.
std::vector<Groove> loadGrooveLibrary (const juce::String& performances, const juce::String& genreBases);

// The embedded grooves, read on first use and shared by every instance. A
// document missing from the resources contributes no grooves.
const std::vector<Groove>& grooveLibrary();
} // namespace quarn

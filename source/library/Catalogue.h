#pragma once

#include "library/Bank.h"
#include "library/SampleDecoding.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace quarn
{
// Everything a Bank is built from: the sample archives in their resource
// order and the texts of the four catalogue documents.
struct CatalogueSources
{
    std::vector<ArchiveBytes> archives;
    juce::String acoustic, expansion, design, timbres;
};

// Builds the whole catalogue: the rendered kits first, then the sounds of
// acoustic.json, expansion.json and design.json in document order, their
// timbres and the name index. Bad content is skipped; it never fails.
Bank buildBank (const CatalogueSources& sources);

// The sources compiled into the plug-in: every embedded ".zip" resource and
// the four embedded documents.
CatalogueSources embeddedCatalogueSources();
} // namespace quarn

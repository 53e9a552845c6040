/*
 * Loads the embedded groove documents once and shares the combined list for the life of the
 * process.
 */
#include "library/GrooveLibrary.h"

#include "library/EmbeddedResources.h"

namespace quarn
{
namespace
{
    juce::String embeddedText (const char* identifier)
    {
        size_t size = 0;
        const auto* data = resources::getNamed (identifier, size);
        // An absent or empty resource gives empty text, which parses to no grooves.
        if (data == nullptr || size == 0)
            return {};
        return juce::String::fromUTF8 (static_cast<const char*> (data), (int) size);
    }
} // namespace

// Performances come first, so with 10 of them the first genre base sits at index 10.
std::vector<Groove> loadGrooveLibrary (const juce::String& performances, const juce::String& genreBases)
{
    auto grooves = parseGrooveDocument (performances);
    for (auto& groove : parseGrooveDocument (genreBases))
        grooves.push_back (std::move (groove));
    return grooves;
}

const std::vector<Groove>& grooveLibrary()
{
    // Function-local static: the runtime serialises concurrent first use.
    static const std::vector<Groove> library = loadGrooveLibrary (embeddedText ("performances_json"),
                                                                  embeddedText ("genrebases_json"));
    return library;
}
} // namespace quarn

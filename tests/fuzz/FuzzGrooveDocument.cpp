#include "FuzzSupport.h"

#include "library/Groove.h"
#include "library/GrooveLibrary.h"

// The groove document loader on arbitrary text, as either document of the
// library. Every lane holds one velocity byte per step of its hexadecimal
// text, whatever the document.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    quarnfuzz::initialiseJuce();

    const auto text = juce::String::fromUTF8 ((const char*) data, (int) size);
    const auto grooves = quarn::parseGrooveDocument (text);
    const auto library = quarn::loadGrooveLibrary (text, text);
    quarnfuzz::check (library.size() == 2 * grooves.size(), "the library does not hold both documents' grooves");
    for (const auto& groove : grooves)
        for (const auto& lane : groove.lanes)
            quarnfuzz::check (lane.size() <= (size_t) size, "a lane is longer than its document");
    return 0;
}

// quarn-measure: the factory content measured as a producer hears it.
//
//   quarn-measure library             one line per sound: family, spectrum, tail, verdict;
//                                     then the exact duplicates and the totals
//   quarn-measure duplicates          pairs of sounds that correlate at 0.98 or more over
//                                     their whole length, aligned at their onsets
//   quarn-measure grooves [--shard I/N]
//                                     each groove through the real processor: integrated
//                                     loudness and peak of 8 bars, and the per-hit loudness
//                                     of every track in a solo render
//
// The library is the embedded one, decoded as the engine decodes it.

#include "GrooveMeasures.h"
#include "LibraryMeasures.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
int usage()
{
    std::cerr << "usage: quarn-measure library | duplicates | grooves [--shard I/N]" << std::endl;
    return 2;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::String command = argc > 1 ? argv[1] : "";
    if (command == "library")
        return quarn::measure::reportLibrary (std::cout);
    if (command == "duplicates")
        return quarn::measure::reportDuplicates (std::cout);
    if (command == "grooves")
    {
        int shard = 0, shards = 1;
        if (argc == 4 && juce::String (argv[2]) == "--shard")
        {
            const auto parts = juce::StringArray::fromTokens (argv[3], "/", "");
            shard = parts[0].getIntValue();
            shards = std::max (1, parts[1].getIntValue());
        }
        return quarn::measure::reportGrooves (std::cout, shard, shards);
    }
    return usage();
}

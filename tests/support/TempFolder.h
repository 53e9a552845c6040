#pragma once

#include <juce_core/juce_core.h>

namespace quarntest
{
// A new, empty folder under the temporary directory that no other test
// process can be handed: ctest runs test cases in parallel processes, and
// a "next free name" chosen by two of them at once would be shared.
inline juce::File uniqueTempFolder (const juce::String& prefix)
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile (prefix + "-" + juce::Uuid().toString());
    folder.createDirectory();
    return folder;
}
} // namespace quarntest

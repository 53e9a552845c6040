#pragma once

#include <juce_core/juce_core.h>

#include <set>

namespace quarn
{
// Where the favourite markers live: one "<program>.star" file per program
// ever starred, holding "1" while it is a favourite and "0" after.
juce::File favouritesFolder();

// The marker file of a program. Only the program number forms the name.
juce::File favouriteFile (const juce::File& folder, int program);

// The programs whose marker reads "1". Files whose name is not exactly the
// one a program number gives (such as "007.star") are ignored.
std::set<int> loadFavourites (const juce::File& folder);

extern const char* const favouriteSaveFailed;

// Flips a program's marker on disk, then in the set. Returns an empty text on
// success; on failure returns the message for the status line and leaves the
// set as it was.
juce::String toggleFavourite (const juce::File& folder, int program, std::set<int>& favourites);
} // namespace quarn

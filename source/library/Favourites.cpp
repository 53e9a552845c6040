/*
 * Keeps favourite programs as small marker files, with the disk as the authority and the caller's
 * set as a copy of it. Loading rebuilds the set from the folder, and toggling writes the marker
 * first and changes the set only once that has worked.
 */
#include "library/Favourites.h"

namespace quarn
{
const char* const favouriteSaveFailed = "Could not save this favourite. Check folder permissions.";

juce::File favouritesFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Nuvra Audio")
        .getChildFile ("Quarn Lab")
        .getChildFile ("Favourite grooves");
}

juce::File favouriteFile (const juce::File& folder, int program)
{
    return folder.getChildFile (juce::String (program) + ".star");
}

namespace
{
    bool markedFavourite (const juce::File& file)
    {
        return file.existsAsFile() && file.loadFileAsString().trim() == "1";
    }
} // namespace

std::set<int> loadFavourites (const juce::File& folder)
{
    std::set<int> favourites;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.star"))
    {
        const int program = file.getFileNameWithoutExtension().getIntValue();
        // Text without a number also converts to 0, so "abc.star" would pass for program 0 without
        // this comparison with the exact file name.
        if (file == favouriteFile (folder, program) && markedFavourite (file))
            favourites.insert (program);
    }
    return favourites;
}

juce::String toggleFavourite (const juce::File& folder, int program, std::set<int>& favourites)
{
    const auto file = favouriteFile (folder, program);
    // The new state comes from the marker and not from the set. A missing marker counts as not
    // starred, so the first toggle writes "1".
    const bool favourite = ! markedFavourite (file);
    // A folder in the marker's place is never replaced: Windows' ReplaceFile
    // (as Wine implements it) would move it aside instead of failing.
    if (file.isDirectory() || folder.createDirectory().failed()
        || ! file.replaceWithText (favourite ? "1" : "0", false, false, nullptr))
        return favouriteSaveFailed;
    if (favourite)
        favourites.insert (program);
    else
        favourites.erase (program);
    return {};
}
} // namespace quarn

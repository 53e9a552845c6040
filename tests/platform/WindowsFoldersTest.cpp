#include "document/PresetFile.h"
#include "library/Favourites.h"

#include <gtest/gtest.h>

// The user folders on Windows are the real ones of the user profile: checked
// against the profile's own environment, not against JUCE's answer.
#if JUCE_WINDOWS
namespace quarn
{
namespace
{
    juce::File fromEnvironment (const char* name)
    {
        const auto value = juce::SystemStats::getEnvironmentVariable (name, {});
        return value.isEmpty() ? juce::File() : juce::File (value);
    }
} // namespace

TEST (WindowsFolders, PresetsAreInTheUsersDocuments)
{
    const auto profile = fromEnvironment ("USERPROFILE");
    ASSERT_NE (profile, juce::File());
    EXPECT_EQ (presetsFolder(),
               profile.getChildFile ("Documents").getChildFile ("Nuvra Audio").getChildFile ("Quarn Lab"));
}

TEST (WindowsFolders, FavouritesAreInTheRoamingApplicationData)
{
    const auto roaming = fromEnvironment ("APPDATA");
    ASSERT_NE (roaming, juce::File());
    EXPECT_TRUE (roaming.getFullPathName().endsWithIgnoreCase ("\\AppData\\Roaming")) << roaming.getFullPathName();
    EXPECT_EQ (favouritesFolder(),
               roaming.getChildFile ("Nuvra Audio").getChildFile ("Quarn Lab").getChildFile ("Favourite grooves"));
}
} // namespace quarn
#endif

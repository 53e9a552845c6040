/*
 * Checks how favourites are kept as small marker files, one per program number, where the text "1"
 * means marked and "0" means not. Loading turns a folder into a set of numbers. Toggling flips the
 * file first and changes the caller's set to match, and returns an empty string on success or a
 * message on failure. The fixture gives each test a temporary folder of its own and deletes it
 * afterwards, so the user's real favourites are not touched.
 */
#include "library/Favourites.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

struct Favourites : ::testing::Test
{
    juce::File root = quarntest::uniqueTempFolder ("favourites");
    juce::File folder = root.getChildFile ("Favourite grooves");

    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }
    void TearDown() override { root.deleteRecursively(); }

    // A failed ASSERT here leaves this helper and marks the test as failed, but the test itself
    // goes on.
    void write (const char* name, const char* text) { ASSERT_TRUE (folder.getChildFile (name).replaceWithText (text)); }
};

TEST_F (Favourites, OnlyExactProgramFileNamesCount)
{
    write ("007.star", "1");
    write ("7.star", " 1 \n");
    write ("8.star", "0");
    write ("9.star", "");
    write ("140.star", "1");
    write ("12a.star", "1");
    write ("star.star", "1");
    write ("15.txt", "1");
    // "11" must not count as marked: the content is compared as a whole, not by its first
    // character.
    write ("16.star", "11");
    ASSERT_TRUE (folder.getChildFile ("sub").createDirectory().wasOk());
    // A valid marker one level down, which must be ignored because subfolders are not searched.
    ASSERT_TRUE (folder.getChildFile ("sub").getChildFile ("20.star").replaceWithText ("1"));

    EXPECT_EQ (loadFavourites (folder), (std::set<int> { 7, 140 }));
}

TEST_F (Favourites, MissingFolderHasNoFavourites)
{
    EXPECT_TRUE (loadFavourites (root.getChildFile ("nowhere")).empty());
}

TEST_F (Favourites, ToggleWritesOneThenZero)
{
    std::set<int> favourites { 3 };
    // This folder does not exist yet, so the first toggle has to create it before it can write.
    const auto deeper = folder.getChildFile ("new");
    EXPECT_EQ (toggleFavourite (deeper, 42, favourites), "");
    EXPECT_EQ (favourites, (std::set<int> { 3, 42 }));
    EXPECT_EQ (deeper.getChildFile ("42.star").loadFileAsString(), "1");

    EXPECT_EQ (toggleFavourite (deeper, 42, favourites), "");
    EXPECT_EQ (favourites, (std::set<int> { 3 }));
    // Removing a favourite leaves the file in place with "0" in it, and loading must skip such a
    // file.
    EXPECT_EQ (deeper.getChildFile ("42.star").loadFileAsString(), "0");
    EXPECT_EQ (loadFavourites (deeper), std::set<int> {});
}

TEST_F (Favourites, ToggleReadsTheFileNotTheSet)
{
    // The file says marked while the set is empty. The file decides, so the toggle switches the
    // favourite off and writes "0". Had the set decided, 5 would have been added.
    write ("5.star", "1\n");
    std::set<int> favourites;
    EXPECT_EQ (toggleFavourite (folder, 5, favourites), "");
    EXPECT_TRUE (favourites.empty());
    EXPECT_EQ (folder.getChildFile ("5.star").loadFileAsString(), "0");
}

TEST_F (Favourites, UnwritableFolderReportsAndLeavesTheSetAlone)
{
    // A plain file where the folder should be: nothing can be created below it.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    std::set<int> favourites { 1, 2 };
    // Program 2 is in the set and 9 is not, so the two calls show that a failed save neither
    // removes nor adds an entry.
    EXPECT_EQ (toggleFavourite (blocker.getChildFile ("Favourite grooves"), 2, favourites),
               "Could not save this favourite. Check folder permissions.");
    EXPECT_EQ (toggleFavourite (blocker.getChildFile ("Favourite grooves"), 9, favourites),
               "Could not save this favourite. Check folder permissions.");
    EXPECT_EQ (favourites, (std::set<int> { 1, 2 }));

    // A non-empty folder where the marker file should be.
    ASSERT_TRUE (folder.getChildFile ("4.star").getChildFile ("keep").create().wasOk());
    // A folder that has something in it cannot be replaced by a file, so here the write fails
    // although the parent folder is fine.
    EXPECT_EQ (toggleFavourite (folder, 4, favourites), juce::String (favouriteSaveFailed));
    EXPECT_EQ (favourites, (std::set<int> { 1, 2 }));
}

TEST (FavouritesFolder, LivesInTheUserApplicationDataFolder)
{
    const auto expected = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                              .getChildFile ("Nuvra Audio/Quarn Lab/Favourite grooves");
    EXPECT_EQ (favouritesFolder(), expected);
    EXPECT_EQ (favouriteFile (expected, 140).getFileName(), "140.star");
}
} // namespace

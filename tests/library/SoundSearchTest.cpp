/*
 * Checks how a text, a family, a category and a collection narrow a bank down to a list of
 * positions. The bank is a hand-made one of six sounds, and the expected lists are positions in
 * it, so inserting or moving a sound in searchBank changes the numbers in the tests.
 */
#include "library/SoundSearch.h"

#include "library/Bank.h"

#include <gtest/gtest.h>

namespace quarn
{
namespace
{
    Sound sound (const char* name, const char* collection, int family, const char* source = "Acoustic")
    {
        Sound s;
        s.name = name;
        s.collection = collection;
        s.family = family;
        s.category = source;
        return s;
    }

    Bank searchBank()
    {
        Bank bank;
        // Position 0 has the short form in its name, position 1 the long form, and positions 3 and
        // 4 only half of the phrase each.
        bank.sounds = { sound ("DnB Kick", "Style / Drum & Bass", 0, "Digital"),    // 0
                        sound ("Drum & Bass Kick", "Acoustic / Kits", 0),           // 1
                        sound ("Drum & Bass Snare", "Style / Drum & Bass", 1),      // 2
                        sound ("Bass Kick", "Acoustic / Kits", 0),                  // 3
                        sound ("Drum Kick", "Acoustic / Kits", 0),                  // 4
                        sound ("Circuit Kick", "Original / Analog", 0, "Analog") }; // 5
        return bank;
    }
} // namespace

TEST (SoundSearch, KeyKeepsLettersAndDigitsAndShortensDrumAndBass)
{
    EXPECT_EQ (searchKey ("Drum & Bass Kick 02!"), "dnbkick02");
    EXPECT_EQ (searchKey ("Hi-Hat / Open"), "hihatopen");
    // The accented letter is dropped, not turned into a plain e.
    EXPECT_EQ (searchKey ("Café"), "caf");
}

TEST (SoundSearch, DrumAndBassKickFindsOnlyTextsWithDnbAndKick)
{
    const auto bank = searchBank();
    // Only texts holding both "dnb" and "kick": not "Bass Kick" or "Drum Kick",
    // and not the snare, whose collection says "Drum & Bass".
    EXPECT_EQ (filterSounds (bank, { -1, {}, {}, "Drum & Bass kick" }), (std::vector<int> { 0, 1 }));
    // Case and extra spaces do not count, and the words are matched separately.
    EXPECT_EQ (filterSounds (bank, { -1, {}, {}, "  dnb   SNARE " }), (std::vector<int> { 2 }));
}

TEST (SoundSearch, FiltersCombineWithTheSearch)
{
    const auto bank = searchBank();
    EXPECT_EQ (filterSounds (bank, {}).size(), bank.sounds.size());
    // The fields are family, category, collection and text; -1 or an empty field sets no limit.
    EXPECT_EQ (filterSounds (bank, { 1, {}, {}, {} }), (std::vector<int> { 2 }));
    EXPECT_EQ (filterSounds (bank, { -1, "Analog", {}, {} }), (std::vector<int> { 5 }));
    EXPECT_EQ (filterSounds (bank, { 0, {}, "Acoustic / Kits", "kick" }), (std::vector<int> { 1, 3, 4 }));
    // Family 1 and "Analog" each match a sound alone, but no sound has both.
    EXPECT_TRUE (filterSounds (bank, { 1, "Analog", {}, {} }).empty());
}

TEST (SoundSearch, CollectionsAreDistinctAndSorted)
{
    const auto names = collectionNames (searchBank());
    EXPECT_EQ (names, (juce::StringArray { "Acoustic / Kits", "Original / Analog", "Style / Drum & Bass" }));
}
} // namespace quarn

/*
 * Reads the committed documents from the resources folder on disk and parses the grooves with the
 * library's own functions. The helpers keep their results in function statics, so each document
 * set is parsed on first use and shared by the tests, whatever order they run in. Rules common to
 * both documents are checked on the merged list, and rules about one document use that document's
 * own list. Sound names are checked against a set of names, so no audio is decoded.
 */
#include "core/ParameterLayout.h"
#include "library/GrooveLibrary.h"
#include "library/SynthesisedKits.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// Checks the committed factory groove documents against the rules every
// groove must keep: the catalogue knows its sounds, its lanes agree, its
// tempo, swing and mix are in range.
namespace
{
using namespace quarn;

// QUARN_RESOURCES_DIR is a macro that must be defined when this is compiled. JUCE expects an
// absolute path when a File is made from a string.
juce::File resourceFile (const char* name)
{
    return juce::File (QUARN_RESOURCES_DIR).getChildFile (name);
}

// A missing file loads as empty text and so gives an empty list. Loops over that list would then
// pass without checking anything, which is why the first test asserts that both lists hold
// something.
const std::vector<Groove>& performances()
{
    static const auto grooves = parseGrooveDocument (resourceFile ("performances.json").loadFileAsString());
    return grooves;
}

const std::vector<Groove>& genreBases()
{
    static const auto grooves = parseGrooveDocument (resourceFile ("genre-bases.json").loadFileAsString());
    return grooves;
}

const std::vector<Groove>& allGrooves()
{
    // The argument order matters: performances come first in the merged list, and the position of
    // a groove follows from it.
    static const auto grooves = loadGrooveLibrary (resourceFile ("performances.json").loadFileAsString(),
                                                   resourceFile ("genre-bases.json").loadFileAsString());
    return grooves;
}

// Every sound name the catalogue answers to: the rendered kits plus the
// sounds of the three committed sound documents. Read from the documents
// rather than from acquireBank(), which would decode the whole library.
const std::set<juce::String>& catalogueNames()
{
    // Built by a lambda that runs once, on the first lookup. Rendered names are put together as
    // kit name, space, instrument name, as in "Circuit Kick". The set merges repeated names, which
    // does no harm because just membership is asked for.
    static const std::set<juce::String> names = [] {
        std::set<juce::String> result;
        for (int a = 0; a < originals::sourceCount; ++a)
            for (int j = 0; j < originals::kitCount; ++j)
                for (int k = 0; k < originals::instrumentCount; ++k)
                    result.insert (juce::String (originals::kitName (a, j)) + " " + originals::instrumentName (k));
        for (auto* document : { "acoustic.json", "expansion.json", "design.json" })
        {
            const auto parsed = juce::JSON::parse (resourceFile (document).loadFileAsString());
            if (auto* sounds = parsed.getArray())
                for (const auto& sound : *sounds)
                    result.insert (sound["name"].toString());
        }
        return result;
    }();
    return names;
}

bool resolves (const juce::String& name)
{
    return catalogueNames().count (name) > 0;
}

TEST (FactoryGrooves, TheLibraryHoldsAtLeast408GroovesInBothDocuments)
{
    EXPECT_GE (allGrooves().size(), 408u);
    ASSERT_FALSE (performances().empty());
    ASSERT_FALSE (genreBases().empty());
    // The first groove of the merged list has to come from the performances, which shows the order
    // of the two documents.
    EXPECT_EQ (allGrooves().front().name, "Chicago Floor");
    EXPECT_EQ (genreBases().front().name, "House - One Bar");
}

TEST (FactoryGrooves, EverySoundNameResolvesInTheCatalogue)
{
    for (const auto& g : allGrooves())
    {
        EXPECT_GE (g.sounds.size(), 4u) << g.name;
        EXPECT_LE (g.sounds.size(), 16u) << g.name;
        for (const auto& sound : g.sounds)
            EXPECT_TRUE (resolves (sound)) << g.name << ": " << sound;
    }
}

TEST (FactoryGrooves, LanesOfOneGrooveShareOneLength)
{
    for (const auto& g : allGrooves())
    {
        // Lane i plays sound i, so the two lists must be equally long. The check stops the test
        // because front() on an empty lane list is undefined.
        ASSERT_EQ (g.lanes.size(), g.sounds.size()) << g.name;
        const auto length = g.lanes.front().size();
        // The length is counted in steps, one byte each. At four steps to a beat, 16 to 64 steps
        // are one to four bars of 4/4.
        EXPECT_GE (length, 16u) << g.name;
        EXPECT_LE (length, 64u) << g.name;
        for (const auto& lane : g.lanes)
            EXPECT_EQ (lane.size(), length) << g.name;
    }
}

TEST (FactoryGrooves, HitsHaveVelocitiesThatVary)
{
    for (const auto& g : allGrooves())
    {
        // Collects the distinct velocities over the whole groove, not per lane. A lane may repeat
        // one level as long as another lane differs. Zero is a rest and is left out, otherwise
        // rests would count as a second level.
        std::set<int> levels;
        for (const auto& lane : g.lanes)
            for (auto v : lane)
                if (v != 0)
                {
                    EXPECT_LE (v, 127) << g.name;
                    levels.insert (v);
                }
        // A set of size 0 fails as well, so a groove with no hits is caught here too.
        EXPECT_GT (levels.size(), 1u) << g.name << " plays every hit at one level";
    }
}

TEST (FactoryGrooves, TempoAndSwingSuitTheSequencer)
{
    for (const auto& g : allGrooves())
    {
        EXPECT_GE (g.bpm, 60.0f) << g.name;
        EXPECT_LE (g.bpm, 220.0f) << g.name;
        EXPECT_GE (g.swing, 0) << g.name;
        EXPECT_LE (g.swing, 60) << g.name;
    }
}

TEST (FactoryGrooves, PhrasingTuplesPointInsideTheirGroove)
{
    // Each tuple is track, step, shift, repeat and pitch, in that order. Track picks a lane and
    // step a position in it, both counted from zero, so with 16 steps the highest step is 15.
    for (const auto& g : allGrooves())
        for (const auto& [track, step, shift, repeat, pitch] : g.phrasing)
        {
            EXPECT_LT (track, (int) g.sounds.size()) << g.name;
            EXPECT_LT (step, (int) g.lanes.front().size()) << g.name;
            // Phrasing alters a hit that is already in the lane, so its step must hold a velocity
            // other than zero.
            EXPECT_NE (g.lanes[(size_t) track][(size_t) step], 0) << g.name << " phrases a silent step";
            EXPECT_GE (shift, -45) << g.name;
            EXPECT_LE (shift, 45) << g.name;
            EXPECT_GE (repeat, 1) << g.name;
            EXPECT_LE (repeat, 4) << g.name;
            EXPECT_GE (pitch, 0) << g.name;
            EXPECT_LE (pitch, 127) << g.name;
        }
}

TEST (FactoryGrooves, EveryMixKeyNamesAParameterAndStaysInItsRange)
{
    for (const auto& g : allGrooves())
    {
        bool setsMaster = false;
        for (const auto& [id, value] : g.mix)
        {
            const auto* spec = params::find (id);
            // Must stop the test on an unknown id, since the range checks below dereference the
            // result.
            ASSERT_NE (spec, nullptr) << g.name << ": " << id;
            EXPECT_GE (value, spec->minimum) << g.name << ": " << id;
            EXPECT_LE (value, spec->maximum) << g.name << ": " << id;
            // Remembers whether "master" turned up anywhere in the mix, so its place in the list
            // is free. A groove without it fails after the loop.
            setsMaster = setsMaster || id == "master";
        }
        EXPECT_TRUE (setsMaster) << g.name;
    }
}

TEST (FactoryGrooves, EveryBankHoldsAtLeastEightGrooves)
{
    std::map<juce::String, int> banks;
    // operator[] starts a new bank at zero, so the first groove of a bank makes its count 1.
    for (const auto& g : allGrooves())
        ++banks[g.bank];
    EXPECT_GE (banks.size(), 21u);
    for (const auto& [bank, count] : banks)
        EXPECT_GE (count, 8) << bank;
}

TEST (FactoryGrooves, NoNameAppearsTwiceInOneBank)
{
    // The key is the pair of name and bank, so the same name may appear in two different banks.
    // insert() reports false in second when the pair is already there.
    std::set<std::pair<juce::String, juce::String>> seen;
    for (const auto& g : allGrooves())
        EXPECT_TRUE (seen.insert ({ g.name, g.bank }).second) << g.name << " in " << g.bank;
}

TEST (FactoryGrooves, GenreBasesAreNamedAfterTheirGenre)
{
    std::set<juce::String> genres;
    for (const auto& g : genreBases())
    {
        EXPECT_EQ (g.bank, "Genre bases") << g.name;
        // The name repeats the genre, as in "House - One Bar" for the genre "House".
        EXPECT_TRUE (g.name.startsWith (g.genre + " - ")) << g.name;
        genres.insert (g.genre);
    }
    EXPECT_EQ (genres.count ("Hardcore"), 1u);
    EXPECT_EQ (genres.count ("Ambient"), 1u);
    // The other half of the rule: performances must stay out of this bank, so the bank name alone
    // tells which document a groove came from.
    for (const auto& g : performances())
        EXPECT_NE (g.bank, "Genre bases") << g.name;
}
} // namespace

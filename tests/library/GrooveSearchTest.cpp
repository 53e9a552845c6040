/*
 * Checks how typed text and filter settings pick programs from the groove catalogue. The text
 * helpers are tested alone first; the two fixtures then build an index from a catalogue and a bank
 * and send queries through filterPrograms, which answers with program numbers. SmallCatalogue
 * holds three hand-made grooves, so whole keys and exact results can be written down.
 * FactoryCatalogueSearch runs on the embedded grooves and so depends on their order, names and
 * tempos.
 */
#include "library/GrooveSearch.h"

#include "library/Bank.h"
#include "library/FactoryPrograms.h"
#include "library/Programs.h"
#include "support/FixtureBank.h"
#include "support/LibraryFixtures.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

TEST (GrooveSearchText, NormalisingDropsCaseBlanksHyphensUnderscoresDotsAndSlashes)
{
    // Only the separators go: the ampersand and the apostrophe stay. Losing the dot makes 97.5 and
    // 975 the same text, so a tempo has to be compared in a form that keeps its dot.
    const std::pair<const char*, const char*> cases[] = {
        { "Hi-Hat", "hihat" },
        { "hi hat", "hihat" },
        { "TR-909 Study Closed Hat", "tr909studyclosedhat" },
        { "a_b.c/d e-f", "abcdef" },
        { "Drum & Bass", "drum&bass" },
        { "Rim / Stick", "rimstick" },
        { "97.5", "975" },
        { "Clockmaker's", "clockmaker's" },
        { "", "" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ (normaliseSearchText (text), expected) << text;
}

TEST (GrooveSearchText, TempoTextHasOneDecimalOnlyWithAFraction)
{
    const std::pair<float, const char*> cases[] = {
        { 120.0f, "120" }, { 97.5f, "97.5" }, { 65.0f, "65" }, { 133.3f, "133.3" }, { 0.5f, "0.5" }, { 220.0f, "220" },
    };
    for (const auto& [bpm, expected] : cases)
        EXPECT_EQ (tempoText (bpm), expected) << bpm;
}

TEST (GrooveSearchText, NumericTokensAreDigitsAndDotsWithADigit)
{
    // Dots may lead or repeat, but at least one digit is required, so ".5" passes and "." does
    // not. A sign or a letter makes the token non-numeric.
    const std::pair<const char*, bool> cases[] = {
        { "124", true },  { "97.5", true }, { "1.2.3", true }, { ".5", true },  { ".", false },     { "...", false },
        { "12a", false }, { "-5", false },  { "", false },     { "909", true }, { "tr909", false },
    };
    for (const auto& [token, numeric] : cases)
        EXPECT_EQ (isNumericToken (token), numeric) << token;
}

TEST (GrooveSearchText, TokensAreCutAtBlanksAndTabs)
{
    // Runs of blanks and tabs leave no empty tokens between them. The cut does not normalise:
    // "hi-hat" stays one token with its hyphen.
    EXPECT_EQ (searchTokens ("  house \t124  "), juce::StringArray ({ "house", "124" }));
    EXPECT_EQ (searchTokens ("hi-hat\t\tkick"), juce::StringArray ({ "hi-hat", "kick" }));
    EXPECT_TRUE (searchTokens (" \t ").isEmpty());
}

TEST (GrooveSearchRows, RefilterKeepsTheSelectedProgramWhenItSurvives)
{
    // The answer is a position in the results, not a program number: 140 is the third entry, so
    // row 2. A program that dropped out (18) and no selection (-1) both fall back to the first
    // row; an empty list has no first row and gives -1.
    const std::vector<int> results { 3, 17, 140, 300 };
    EXPECT_EQ (rowAfterRefilter (results, 140), 2);
    EXPECT_EQ (rowAfterRefilter (results, 3), 0);
    EXPECT_EQ (rowAfterRefilter (results, 300), 3);
    EXPECT_EQ (rowAfterRefilter (results, 18), 0);
    EXPECT_EQ (rowAfterRefilter (results, -1), 0);
    EXPECT_EQ (rowAfterRefilter ({}, 140), -1);
}

// A catalogue of three grooves over a fixture bank: the numeric rule needs
// tempos the factory grooves do not have.
struct SmallCatalogue : ::testing::Test
{
    static Groove groove (const char* name, const char* bank, const char* genre, float bpm,
                          std::vector<juce::String> sounds)
    {
        Groove g;
        g.name = name;
        g.bank = bank;
        g.genre = genre;
        g.bpm = bpm;
        g.sounds = std::move (sounds);
        // One silent lane of 16 steps for each sound. The size is read from g.sounds because the
        // parameter has already been moved from.
        g.lanes.assign (g.sounds.size(), std::vector<uint8_t> (16, 0));
        return g;
    }

    // Members are initialised in the order they are declared, and each step needs the ones before
    // it: the catalogue takes the grooves, the index takes the catalogue and the bank. Keep this
    // order. The catalogue also hands out pointers into the list it was given, so the list has to
    // live as long as the catalogue does.
    Bank bank = [] {
        auto b = fixtures::makeFixtureBank ({ { "Dusty Kick", 0 }, { "Tin Hat", 2 }, { "Wash", 12 } });
        // Listed sounds start at position 1, after a placeholder at position 0, so sounds[2] is
        // "Tin Hat".
        b.sounds[2].collection = "Attic Kit";
        return b;
    }();
    std::vector<Groove> grooves { groove ("Slow Walk", "Downtempo", "Trip Hop", 97.5f, { "Dusty Kick", "Tin Hat" }),
                                  groove ("Straight", "Downtempo", "Trip Hop", 97.0f, { "Dusty Kick" }),
                                  groove ("Route 975", "Ambient", "Drift", 80.0f, { "Wash", "Unknown Thing" }) };
    ProgramCatalogue catalogue { grooves };
    GrooveSearchIndex index = buildGrooveSearchIndex (catalogue, bank);
    // Grooves are numbered after the factory programs: with 13 of those, these are 13, 14 and 15.
    const int slow = factoryProgramCount, straight = factoryProgramCount + 1, route = factoryProgramCount + 2;

    // Bank id 1 means all banks. The favourites filter is off, so the empty favourites list has no
    // effect.
    std::vector<int> find (const char* text, int bankId = 1) const
    {
        return filterPrograms (index, { text, bankId, false }, {});
    }
};

TEST_F (SmallCatalogue, KeyHoldsNameBankStyleTempoAndEveryTracksSound)
{
    ASSERT_EQ (index.size(), factoryProgramCount + 3);
    // The parts are joined without separators: slowwalk, downtempo, triphop, 975, then name,
    // collection and family for each sound. "Dusty Kick" has no collection, which gives dustykick
    // followed directly by kick; "Tin Hat" gives tinhat, attickit, hihat.
    EXPECT_EQ (index.keys[(size_t) slow], "slowwalkdowntempotriphop975dustykickkicktinhatattickithihat");
    // An unknown sound plays catalogue position 0 and is described as such.
    EXPECT_EQ (index.keys[(size_t) route], "route975ambientdrift80washfxtextureplaceholderkick");
    // The tempo list keeps the dot that the key has lost, so "97.5" and "975" can still be told
    // apart.
    EXPECT_EQ (index.tempos[(size_t) slow], "97.5");
    EXPECT_EQ (index.names[(size_t) route], "route975");
    EXPECT_EQ (index.banks[(size_t) route], catalogue.bankNames().indexOf ("Ambient"));
}

// A numeric token has to equal the whole tempo text or occur in the normalised name; the rest of
// the key is not consulted.
TEST_F (SmallCatalogue, NumericTokensMatchTheTempoTextOrTheName)
{
    EXPECT_EQ (find ("97.5"), (std::vector<int> { slow, route }));   // tempo, and "975" in a name
    EXPECT_EQ (find ("97"), (std::vector<int> { straight, route })); // not "97.5"
    EXPECT_EQ (find ("80"), (std::vector<int> { route }));
    // A number inside the key but not in tempo or name does not match ("975" is in Slow Walk's key).
    EXPECT_EQ (find ("975"), (std::vector<int> { route }));
    // Tempo is not matched by prefix: "8" does not find the groove at 80.
    EXPECT_EQ (find ("8"), std::vector<int> {});
}

TEST_F (SmallCatalogue, EveryTokenMustMatch)
{
    // Tokens may match in different parts of the key: "trip" comes from the style and "hat" from a
    // sound's name.
    EXPECT_EQ (find ("trip hat"), (std::vector<int> { slow }));
    EXPECT_EQ (find ("TRIP-HOP 97"), (std::vector<int> { straight }));
    EXPECT_EQ (find ("attic kit"), (std::vector<int> { slow }));
    // The slash does not cut the token. It normalises to "fxtexture", the family text that "Wash"
    // adds to the key.
    EXPECT_EQ (find ("fx/texture"), (std::vector<int> { route }));
    EXPECT_EQ (find ("downtempo ambient"), std::vector<int> {});
}

TEST_F (SmallCatalogue, BankIdSelectsOneBank)
{
    // Ids from 2 upwards stand for positions in bankNames(), so id 2 is position 0 and the offset
    // is 2.
    const int downtempo = catalogue.bankNames().indexOf ("Downtempo") + 2;
    EXPECT_EQ (find ("", downtempo), (std::vector<int> { slow, straight }));
    EXPECT_EQ (find ("straight", downtempo), (std::vector<int> { straight }));
    EXPECT_EQ (find ("", 2).size(), (size_t) factoryProgramCount); // "Quarn Originals"
    EXPECT_EQ (find ("", 3), std::vector<int> {});                 // "Genre bases" is empty here
    EXPECT_EQ (find ("").size(), (size_t) index.size());
}

TEST_F (SmallCatalogue, FavouritesOnlyKeepsFavourites)
{
    // Favourites are program numbers. With the switch on and no favourites nothing is left, and
    // text still narrows what remains; with the switch off the list is ignored.
    EXPECT_EQ (filterPrograms (index, { "", 1, true }, {}), std::vector<int> {});
    EXPECT_EQ (filterPrograms (index, { "", 1, true }, { 2, route }), (std::vector<int> { 2, route }));
    EXPECT_EQ (filterPrograms (index, { "drift", 1, true }, { 2, route }), (std::vector<int> { route }));
    EXPECT_EQ (filterPrograms (index, { "", 1, false }, { 2 }).size(), (size_t) index.size());
}

// The embedded catalogue, with the process's bank.
struct FactoryCatalogueSearch : ::testing::Test
{
    // Bank and index are built once for the whole suite and shared by its tests, which only read
    // them.
    static void SetUpTestSuite()
    {
        bank = acquireBank();
        index = std::make_unique<GrooveSearchIndex> (buildGrooveSearchIndex (programCatalogue(), *bank));
    }
    static void TearDownTestSuite()
    {
        index.reset();
        bank.reset();
    }

    std::vector<int> find (const juce::String& text, int bankId = 1) const
    {
        return filterPrograms (*index, { text, bankId, false }, {});
    }

    static inline std::shared_ptr<const Bank> bank;
    static inline std::unique_ptr<GrooveSearchIndex> index;
};

TEST_F (FactoryCatalogueSearch, HouseAnd124NeedsHouseAndThatTempoOrName)
{
    const auto& catalogue = programCatalogue();
    const auto results = find ("house 124");
    // "Chicago Floor" (House, 124 BPM) and "Nine Oh Nine Jack" (Classic House, 124 BPM).
    EXPECT_NE (std::find (results.begin(), results.end(), 13), results.end());
    EXPECT_NE (std::find (results.begin(), results.end(), 263), results.end());
    // Checks soundness first: each hit must satisfy both tokens. The loop after it checks the
    // other direction, using the key for "house" because the word may come from any part of it,
    // not just the style.
    for (int p : results)
    {
        EXPECT_TRUE (index->keys[(size_t) p].contains ("house")) << p;
        EXPECT_TRUE (tempoText (catalogue.tempo (p)) == "124" || catalogue.name (p).contains ("124")) << p;
    }
    // Every house groove at 124 BPM is found, and none at another tempo.
    for (int p = 0; p < catalogue.count(); ++p)
        if (index->keys[(size_t) p].contains ("house") && catalogue.tempo (p) == 124.0f)
            EXPECT_NE (std::find (results.begin(), results.end(), p), results.end()) << p;
    EXPECT_LT (results.size(), find ("house").size());
}

TEST_F (FactoryCatalogueSearch, HyphensAreRemovedFromBothSides)
{
    // Each spelling is a single token, as no blank cuts it. "tr-909" also holds a letter, so it is
    // looked up as text and not by the numeric rule.
    const auto hihat = find ("hihat");
    EXPECT_FALSE (hihat.empty());
    EXPECT_EQ (find ("hi-hat"), hihat);
    EXPECT_EQ (find ("Hi-Hat"), hihat);
    EXPECT_EQ (find ("hi_hat"), hihat);
    EXPECT_EQ (find ("tr-909"), find ("TR909"));
}

TEST_F (FactoryCatalogueSearch, BanksAndProgramNumbers)
{
    const auto genreBases = find ("", 3);
    // The last bank fills programs 268 to 420, which is 420 - 268 + 1 = 153. Adding or removing an
    // embedded groove shifts these numbers.
    ASSERT_EQ (genreBases.size(), 153u);
    EXPECT_EQ (genreBases.front(), 268);
    EXPECT_EQ (genreBases.back(), 420);
    EXPECT_EQ (find ("", 2), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    // Blanks alone give no tokens, so nothing is filtered out.
    EXPECT_EQ (find ("   ").size(), 421u);
    EXPECT_EQ (find ("chicago floor"), (std::vector<int> { 13 }));
}

TEST_F (FactoryCatalogueSearch, SoundsCollectionsAndFamiliesAreSearchable)
{
    // The lanes of a built sequence hold bank positions, one for each track, unlike a groove's
    // lanes, which hold velocities.
    const auto sequence = buildProgramSequence (13, *bank);
    const auto& kick = bank->sounds[(size_t) sequence.lanes[0]];
    EXPECT_TRUE (index->keys[13].contains (normaliseSearchText (kick.name)));
    EXPECT_TRUE (index->keys[13].contains (normaliseSearchText (kick.collection)));
    EXPECT_TRUE (index->keys[13].contains ("kick"));
    // A factory program's key carries its own kit too.
    const auto first = buildProgramSequence (0, *bank);
    EXPECT_TRUE (index->keys[0].contains (normaliseSearchText (bank->sounds[(size_t) first.lanes[0]].name)));
    EXPECT_TRUE (index->keys[0].startsWith (normaliseSearchText (programNames()[0])));
}
} // namespace

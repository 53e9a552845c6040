/*
 * Feeds small JSON texts to the groove parser and compares the resulting fields, then checks lane
 * strings by themselves and the joining of two documents. The parser is lenient: wrong types
 * become empty values, and text that is not an array gives no grooves. Range rules for the shipped
 * grooves are not applied at this level, so a velocity of 255 passes through unchanged.
 */
#include "library/GrooveLibrary.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using Bytes = std::vector<uint8_t>;

TEST (GrooveDocument, ReadsEveryField)
{
    const auto grooves = parseGrooveDocument (R"([{
        "name": "Chicago Floor", "bank": "House", "genre": "Chicago House", "bpm": 122.5, "swing": 12,
        "kit": "not read",
        "sounds": ["Kick A", "Hat B"],
        "lanes": ["4d00000048", "00210000ff"],
        "phrasing": [[1, 2, -4, 2, 62], [0, 1, 3], "odd", [0, 1, 2, 3, 4, 5], [0, 4, 14, 3, 55]],
        "mix": { "volume1": -4.5, "master": -1, "drive": 30, "toRoom2": 12 }
    }])");
    ASSERT_EQ (grooves.size(), 1u);
    const auto& g = grooves[0];
    EXPECT_EQ (g.name, "Chicago Floor");
    EXPECT_EQ (g.bank, "House");
    EXPECT_EQ (g.genre, "Chicago House");
    EXPECT_FLOAT_EQ (g.bpm, 122.5f);
    EXPECT_EQ (g.swing, 12);
    EXPECT_EQ (g.sounds, (std::vector<juce::String> { "Kick A", "Hat B" }));
    ASSERT_EQ (g.lanes.size(), 2u);
    // Two hex digits make one step: 4d is 4 * 16 + 13 = 77 and 48 is 4 * 16 + 8 = 72, with three
    // rests between them.
    EXPECT_EQ (g.lanes[0], (Bytes { 77, 0, 0, 0, 72 }));
    EXPECT_EQ (g.lanes[1], (Bytes { 0, 33, 0, 0, 255 }));

    // Only tuples of exactly five survive.
    ASSERT_EQ (g.phrasing.size(), 2u);
    // The input has five elements. Those with three and six numbers and the text "odd" are
    // dropped, and the remaining two close up in their original order.
    EXPECT_EQ (g.phrasing[0], (std::array<int32_t, 5> { 1, 2, -4, 2, 62 }));
    EXPECT_EQ (g.phrasing[1], (std::array<int32_t, 5> { 0, 4, 14, 3, 55 }));

    // Mix pairs keep the document's order, not an alphabetical one.
    ASSERT_EQ (g.mix.size(), 4u);
    EXPECT_EQ (g.mix[0].first, "volume1");
    EXPECT_FLOAT_EQ (g.mix[0].second, -4.5f);
    EXPECT_EQ (g.mix[1].first, "master");
    EXPECT_EQ (g.mix[2].first, "drive");
    EXPECT_EQ (g.mix[3].first, "toRoom2");
}

TEST (GrooveDocument, MissingKeysAndStrangeElementsGiveEmptyValues)
{
    const auto grooves = parseGrooveDocument (
        R"([{}, 5, { "sounds": "Kick", "lanes": 3, "mix": [1, 2], "phrasing": {} }])");
    // The number 5 still yields a groove with empty fields. Elements are not skipped, so the
    // position of a groove matches its position in the document.
    ASSERT_EQ (grooves.size(), 3u);
    for (const auto& g : grooves)
    {
        EXPECT_TRUE (g.name.isEmpty());
        EXPECT_TRUE (g.bank.isEmpty());
        EXPECT_EQ (g.bpm, 0.0f);
        EXPECT_EQ (g.swing, 0);
        EXPECT_TRUE (g.sounds.empty());
        EXPECT_TRUE (g.lanes.empty());
        EXPECT_TRUE (g.phrasing.empty());
        EXPECT_TRUE (g.mix.empty());
    }
}

TEST (GrooveDocument, SomethingOtherThanAnArrayHoldsNoGrooves)
{
    for (const char* text : { "", "{}", "not json", "{\"name\": \"x\"}", "42" })
        EXPECT_TRUE (parseGrooveDocument (text).empty()) << text;
}

TEST (GrooveDocument, HugeNumbersSaturate)
{
    const auto grooves = parseGrooveDocument (R"([{ "swing": 1e30, "phrasing": [[0, 0, -1e30, 99999999999, 1]] }])");
    ASSERT_EQ (grooves.size(), 1u);
    EXPECT_EQ (grooves[0].swing, 2147483647);
    ASSERT_EQ (grooves[0].phrasing.size(), 1u);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be spelled as a negated int literal.
    EXPECT_EQ (grooves[0].phrasing[0][2], -2147483647 - 1);
    EXPECT_EQ (grooves[0].phrasing[0][3], 2147483647);
}

// One lane string and the bytes it must give.
struct LaneCase
{
    const char* text;
    Bytes bytes;
};

// GoogleTest finds this by argument type and uses it to print the parameter, so a failure shows
// the lane text and not the raw bytes of the struct.
void PrintTo (const LaneCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class LaneStrings : public ::testing::TestWithParam<LaneCase>
{
};

TEST_P (LaneStrings, ParseTwoDigitsPerStep)
{
    EXPECT_EQ (parseLane (GetParam().text), GetParam().bytes);
}

// In "zz48g1" the pairs are zz, 48 and g1. One bad digit spoils its whole pair, so the result is
// 0, 72, 0 and the later steps keep their places. A space counts as a bad digit as well, which
// makes " 4" a single rest.
INSTANTIATE_TEST_SUITE_P (GrooveDocument, LaneStrings,
                          ::testing::Values (LaneCase { "4d00000048", { 77, 0, 0, 0, 72 } },
                                             LaneCase { "4D7f", { 77, 127 } }, LaneCase { "", {} },
                                             LaneCase { "4d0", { 77 } },          // odd digit dropped
                                             LaneCase { "zz48g1", { 0, 72, 0 } }, // bad pairs are rests
                                             LaneCase { " 4", { 0 } }));

TEST (GrooveLibrary, PerformancesComeBeforeGenreBases)
{
    const auto grooves = loadGrooveLibrary (R"([{"name": "A"}, {"name": "B"}])", R"([{"name": "C"}])");
    ASSERT_EQ (grooves.size(), 3u);
    EXPECT_EQ (grooves[0].name, "A");
    EXPECT_EQ (grooves[1].name, "B");
    EXPECT_EQ (grooves[2].name, "C");
    // An empty document adds nothing and does not stop the other one from loading.
    EXPECT_EQ (loadGrooveLibrary ("", R"([{"name": "C"}])").size(), 1u);
}

TEST (GrooveLibrary, IsBuiltOnceAndShared)
{
    // Compares addresses, not contents: both calls must return a reference to the same object, so
    // references to its grooves can be kept between calls.
    EXPECT_EQ (&grooveLibrary(), &grooveLibrary());
}
} // namespace

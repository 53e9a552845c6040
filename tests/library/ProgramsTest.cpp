/*
 * Checks the program catalogue, which numbers the factory programs first and the grooves after
 * them, and the sequences it builds from either kind. The catalogue tests cover names, banks,
 * tempos, mixes and clamped numbers. The GroovePattern tests wrap one groove in a catalogue, build
 * it as program 13 and inspect the steps, which shows how lanes, swing and phrasing are limited on
 * the way in.
 */
#include "library/FactoryPrograms.h"
#include "library/Programs.h"
#include "support/FixtureBank.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

// Leaves sounds and lanes empty, which is enough for the tests that look only at names, banks and
// tempos.
Groove groove (const char* name, const char* bank, const char* genre = "House", float bpm = 120.0f)
{
    Groove g;
    g.name = name;
    g.bank = bank;
    g.genre = genre;
    g.bpm = bpm;
    return g;
}

TEST (ProgramCatalogue, FactoryProgramsComeFirstThenGrooves)
{
    const std::vector<Groove> grooves { groove ("Chicago Floor", "House", "Chicago House", 122.0f),
                                        groove ("Twin", "Techno"), groove ("Twin", "house"),
                                        groove ("Base", "Genre bases", "Ambient", 70.0f), groove ("Later", "House") };
    // The catalogue refers to the groove objects in this list, as the pointer comparison at the
    // end of the test shows. The list must outlive it and must not be resized while it is in use.
    auto mixed = grooves;
    mixed[0].mix = { { "master", -2.0f }, { "volume1", -6.0f } };
    const ProgramCatalogue catalogue (mixed);

    // 13 factory programs plus five grooves, so the grooves are programs 13 to 17.
    EXPECT_EQ (catalogue.count(), 18);
    EXPECT_EQ (catalogue.name (0), "Midnight Circuit");
    EXPECT_EQ (catalogue.name (12), "Copper Relay");
    EXPECT_EQ (catalogue.name (13), "Chicago Floor");
    EXPECT_EQ (catalogue.programNames()[14], "Twin");
    EXPECT_EQ (catalogue.programNames()[15], "Twin"); // duplicates are kept

    // The two fixed banks lead whatever the groove order: "Genre bases" is second although its
    // groove comes fourth. Names are compared with case, so "House" and "house" are separate
    // banks, and a repeated name gets one entry.
    EXPECT_EQ (catalogue.bankNames(),
               (juce::StringArray { "Quarn Originals", "Genre bases", "House", "Techno", "house" }));
    EXPECT_EQ (catalogue.bankIndex (5), 0);
    EXPECT_EQ (catalogue.bankIndex (13), 2);
    EXPECT_EQ (catalogue.bankIndex (15), 4);
    EXPECT_EQ (catalogue.bankIndex (16), 1);
    EXPECT_EQ (catalogue.bankIndex (17), 2);

    EXPECT_FLOAT_EQ (catalogue.tempo (2), 89.0f);
    EXPECT_EQ (catalogue.styleLabel (2), "Boom Bap");
    EXPECT_FLOAT_EQ (catalogue.tempo (13), 122.0f);
    EXPECT_EQ (catalogue.styleLabel (13), "Chicago House");

    // Factory programs have no groove behind them: their mix is empty and their groove pointer is
    // null, so callers have to test the pointer.
    EXPECT_TRUE (catalogue.mix (4).empty());
    ASSERT_EQ (catalogue.mix (13).size(), 2u);
    EXPECT_EQ (catalogue.mix (13)[0].first, "master");
    EXPECT_EQ (catalogue.groove (12), nullptr);
    EXPECT_EQ (catalogue.groove (16), &mixed[3]);
}

TEST (ProgramCatalogue, ClampsProgramNumbers)
{
    const std::vector<Groove> grooves { groove ("Only", "House") };
    const ProgramCatalogue catalogue (grooves);
    // An empty bank is enough here, as only the program number is checked. With one groove the
    // valid range is 0 to 13, and numbers outside it move to the nearer end.
    const Bank bank;
    EXPECT_EQ (catalogue.buildSequence (-4, bank).program, 0);
    EXPECT_EQ (catalogue.buildSequence (500, bank).program, 13);
    EXPECT_EQ (catalogue.name (500), "Only");
    EXPECT_EQ (catalogue.name (-1), "Midnight Circuit");
}

TEST (ProgramCatalogue, ProcessListsStartWithTheFactoryPrograms)
{
    ASSERT_GE (programNames().size(), factoryProgramCount);
    EXPECT_EQ (programNames()[0], "Midnight Circuit");
    EXPECT_EQ (programNames()[12], "Copper Relay");
    EXPECT_EQ (bankNames()[0], "Quarn Originals");
    EXPECT_EQ (bankNames()[1], "Genre bases");
    EXPECT_EQ (programCatalogue().count(), programNames().size());
}

TEST (ProgramCatalogue, FactoryProgramSequencesAreTheFactoryBuild)
{
    // Both builds must use the same bank, because the lanes hold positions in it.
    const auto bank = fixtures::makeFixtureBank ({ { "TR-909 Study Kick", 0 } });
    const auto built = buildProgramSequence (0, bank);
    const auto factory = buildFactorySequence (0, bank);
    EXPECT_EQ (built.lanes, factory.lanes);
    EXPECT_EQ (built.pageAt (0), factory.pageAt (0));
    EXPECT_EQ (buildProgramSequence (-3, bank).program, 0);
}

// ---------------------------------------------------------------------------
// Groove patterns

struct GroovePattern : ::testing::Test
{
    // Behind the placeholder at position 0, Kick is 1, Snare 2, Hat 3 and Drone 4. The numbers in
    // the list are families, not positions.
    Bank bank = fixtures::makeFixtureBank ({ { "Kick", 0 }, { "Snare", 1 }, { "Hat", 2 }, { "Drone", 12 } });

    Sequence build (const Groove& g)
    {
        // The named list keeps the groove alive while the temporary catalogue builds from it. As
        // the only groove it is program 13.
        const std::vector<Groove> list { g };
        return ProgramCatalogue (list).buildSequence (13, bank);
    }

    // There may be fewer lanes than sounds; some tests rely on that.
    static Groove withLanes (std::vector<juce::String> sounds, std::vector<std::vector<uint8_t>> lanes,
                             const char* bankName = "House", const char* genre = "House")
    {
        auto g = groove ("G", bankName, genre);
        g.sounds = std::move (sounds);
        g.lanes = std::move (lanes);
        return g;
    }
};

TEST_F (GroovePattern, TakesKitLengthSwingAndHits)
{
    // Lane text holds two hex digits for each step: 4d is 77, 48 is 72, and 00 is no hit. These
    // five pairs set the pattern length to 5.
    auto g = withLanes ({ "Kick", "Missing", "Snare" }, { parseLane ("4d00000048"), {}, std::vector<uint8_t> (20, 0) });
    g.lanes[2][19] = 200; // above the velocity range
    g.swing = 140;
    const auto s = build (g);

    EXPECT_EQ (s.program, 13);
    EXPECT_EQ (s.tracks, 3);
    EXPECT_EQ (s.length(), 5);
    EXPECT_EQ (s.swing, 100);
    // Kit names become bank positions. The unknown name gets position 0 and keeps its track, so
    // later tracks do not move up.
    EXPECT_EQ (s.lanes[0], 1);
    EXPECT_EQ (s.lanes[1], 0);
    EXPECT_EQ (s.lanes[2], 2);

    // Compares whole steps, so the fields not set here must come out of the build at their
    // defaults.
    Step hit;
    hit.on = true;
    hit.vel = 77;
    EXPECT_EQ (s.stepAt (0, 0), hit);
    hit.vel = 72;
    EXPECT_EQ (s.stepAt (0, 4), hit);
    for (int step : { 1, 2, 3 })
        EXPECT_TRUE (s.stepAt (0, step).isEmpty());
    // Steps past the first lane's length are not written.
    EXPECT_TRUE (s.pageAt (1)[2][3].isEmpty());
}

TEST_F (GroovePattern, LengthFollowsTheFirstLane)
{
    const auto s = build (
        withLanes ({ "Kick", "Hat" }, { std::vector<uint8_t> (28, 0), std::vector<uint8_t> (28, 0) }));
    // 28 steps are one full block of 16 and one of 12. A groove without lanes still gets one step,
    // and an overlong lane is cut at maxSteps.
    EXPECT_EQ (s.count, 2);
    EXPECT_EQ (s.lastBlockSteps, 12);
    EXPECT_EQ (build (withLanes ({ "Kick" }, {})).length(), 1);
    EXPECT_EQ (build (withLanes ({ "Kick" }, { std::vector<uint8_t> (2000, 90) })).length(), maxSteps);
}

TEST_F (GroovePattern, TracksWithoutALaneStaySilent)
{
    // 60 in hex is a velocity of 96. The two sounds without lanes still get their tracks.
    const auto s = build (withLanes ({ "Kick", "Snare", "Hat" }, { parseLane ("60") }));
    EXPECT_EQ (s.tracks, 3);
    EXPECT_TRUE (s.stepAt (0, 0).on);
    EXPECT_FALSE (s.stepAt (1, 0).on);
    EXPECT_FALSE (s.stepAt (2, 0).on);
}

struct NoteLengthCase
{
    const char* bank;
    const char* genre;
    const char* sound;
    int len;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in failure
// messages, so it has to stay in the namespace of the type.
void PrintTo (const NoteLengthCase& c, std::ostream* os)
{
    *os << c.bank << " / " << c.genre << " / " << c.sound;
}

class NoteLengths : public GroovePattern, public ::testing::WithParamInterface<NoteLengthCase>
{
};

// Length is 16 when the bank is "Ambient", when the bank is "Genre bases" and the style is
// "Ambient", or when the sound is of family 12 (Drone). Otherwise it is 4: an "Ambient" style in
// another bank does not count, nor does "ambient" in lower case. "Missing" plays the placeholder
// and gets 4.
TEST_P (NoteLengths, RingOutInAmbientGroovesAndOnTextures)
{
    const auto c = GetParam();
    const auto s = build (withLanes ({ c.sound }, { parseLane ("5050") }, c.bank, c.genre));
    EXPECT_EQ (s.stepAt (0, 0).len, c.len);
    EXPECT_EQ (s.stepAt (0, 1).len, c.len);
}

INSTANTIATE_TEST_SUITE_P (GroovePattern, NoteLengths,
                          ::testing::Values (NoteLengthCase { "Ambient", "Drone", "Kick", 16 },
                                             NoteLengthCase { "Genre bases", "Ambient", "Kick", 16 },
                                             NoteLengthCase { "House", "House", "Drone", 16 },
                                             NoteLengthCase { "Genre bases", "House", "Drone", 16 },
                                             NoteLengthCase { "House", "House", "Kick", 4 },
                                             NoteLengthCase { "House", "Ambient", "Kick", 4 },
                                             NoteLengthCase { "Genre bases", "ambient", "Kick", 4 },
                                             NoteLengthCase { "House", "House", "Missing", 4 }));

TEST_F (GroovePattern, PhrasingShapesStepsWithoutTurningThemOn)
{
    auto g = withLanes ({ "Kick", "Snare", "Hat" }, { std::vector<uint8_t> (16, 0), std::vector<uint8_t> (16, 0),
                                                      parseLane ("00000000000000005a") });
    // Each tuple is track, step, ms, repeat, pitch. The second and third exceed the limits on both
    // sides; the last four point at a fourth track, a step past the end, a negative track and a
    // negative step.
    g.lanes[0][0] = 90;
    g.phrasing = { { 2, 4, 4, 1, 60 },  { 0, 0, 99, 7, 200 }, { 2, 8, -80, 0, -5 }, { 3, 0, 5, 2, 60 },
                   { 0, 16, 5, 2, 60 }, { -1, 0, 5, 2, 60 },  { 1, -2, 5, 2, 60 } };
    const auto s = build (g);

    const auto& shaped = s.stepAt (2, 4);
    // The lane has no hit here, so the step takes its timing but stays off and keeps the default
    // velocity of 100.
    EXPECT_FALSE (shaped.on);
    EXPECT_EQ (shaped.ms, 4);
    EXPECT_EQ (shaped.vel, 100);

    const auto& clamped = s.stepAt (0, 0);
    // The lane's own hit and velocity survive the phrasing. Timing is held to 45 either way,
    // repeat to 1 to 4, and pitch to 0 to 127.
    EXPECT_TRUE (clamped.on);
    EXPECT_EQ (clamped.vel, 90);
    EXPECT_EQ (clamped.ms, 45);
    EXPECT_EQ (clamped.repeat, 4);
    EXPECT_EQ (clamped.pitch, 127);

    const auto& low = s.stepAt (2, 8);
    EXPECT_EQ (low.ms, -45);
    EXPECT_EQ (low.repeat, 1);
    EXPECT_EQ (low.pitch, 0);

    // Tuples outside the tracks or the length change nothing.
    EXPECT_EQ (s.length(), 16);
    EXPECT_TRUE (s.stepAt (1, 0).isEmpty());
    // Track 3 does not exist in this pattern, so the stored page is read directly.
    EXPECT_TRUE (s.pageAt (0)[3][0].isEmpty());
}
} // namespace

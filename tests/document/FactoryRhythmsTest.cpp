/*
 * Checks how rhythm strings become steps. A lane string is read character by character and
 * repeated over the pattern, and each character decides whether a step is a rest, ghost, normal
 * hit or accent. buildFactorySequence makes a whole program with lanes, swing and length, while
 * fillPatternWithRhythm writes a rhythm into the first six tracks of an existing pattern. Some
 * rhythms then shift, roll or retune particular steps.
 */
#include "document/FactoryRhythms.h"
#include "document/PatternLength.h"
#include "document/PatternString.h"
#include "library/FactoryPrograms.h"
#include "support/FixtureBank.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

// Serves the tests that look at steps alone, where it does not matter that no lane finds its
// sound.
const Bank& emptyBank()
{
    static const Bank bank;
    return bank;
}

TEST (PatternString, ReadsCyclicallyAndTreatsUnknownCharactersAsHits)
{
    EXPECT_EQ (patternHitAt ("X.gx", 0), PatternHit::accent);
    // Positions wrap at the string length: 5 % 4 = 1 is the dot, 6 gives 2, the g, and 7 gives 3,
    // the x.
    EXPECT_EQ (patternHitAt ("X.gx", 5), PatternHit::rest);
    EXPECT_EQ (patternHitAt ("X.gx", 6), PatternHit::ghost);
    EXPECT_EQ (patternHitAt ("X.gx", 7), PatternHit::normal);
    EXPECT_EQ (patternHitAt ("?", 3), PatternHit::normal);
    // An empty string has no length to wrap by and reads as a rest.
    EXPECT_EQ (patternHitAt ("", 3), PatternHit::rest);
}

TEST (FactoryPrograms, ProgramZeroIsFourOnTheFloorOnTheFirstKit)
{
    // The fixture sounds are numbered from 1 in the order listed, so the kick is 1 and the rim 2.
    // A lane whose sound is missing gets 0.
    const auto bank = fixtures::makeFixtureBank ({ { "TR-909 Study Kick", 0 }, { "TR-808 Rim", 3 } });
    const auto s = buildFactorySequence (0, bank);
    EXPECT_EQ (s.program, 0);
    EXPECT_EQ (s.tracks, 6);
    EXPECT_EQ (s.length(), 16);
    EXPECT_EQ (s.swing, 0);
    EXPECT_EQ (s.lanes[0], 1);
    EXPECT_EQ (s.lanes[1], 0); // not in the catalogue
    EXPECT_EQ (s.lanes[3], 2);

    for (int step = 0; step < 16; ++step)
    {
        const auto& kick = s.stepAt (0, step);
        EXPECT_EQ (kick.on, step % 4 == 0) << step;
        if (kick.on)
            EXPECT_EQ (kick.vel, 116) << step;
    }
    // Off steps carry the velocity they would play with, so they are stored.
    EXPECT_EQ (s.stepAt (0, 1).vel, 91);
    EXPECT_FALSE (s.stepAt (0, 1).isEmpty());

    const auto& ghost = s.stepAt (2, 3);
    EXPECT_TRUE (ghost.on);
    EXPECT_EQ (ghost.vel, 51);
    EXPECT_EQ (ghost.ms, 6);
    // Works out as 14 % 12 + 88 = 90, a normal hit that varies with its position, unlike the fixed
    // 116 of an accent.
    EXPECT_EQ (s.stepAt (2, 0).vel, (7 * 2 + 0) % 12 + 88);
}

TEST (FactoryPrograms, LatinProgramsRunThirtyTwoSteps)
{
    for (int program : { 6, 7 })
    {
        const auto s = buildFactorySequence (program, emptyBank());
        EXPECT_EQ (s.length(), 32);
        EXPECT_EQ (s.count, 2);
        const auto& lanes = factoryRhythms[(size_t) program].lanes;
        for (int t = 0; t < 6; ++t)
            for (int step = 0; step < 32; ++step)
                EXPECT_EQ (s.stepAt (t, step).on, patternHitAt (lanes[(size_t) t], step) != PatternHit::rest)
                    << program << " " << t << " " << step;
    }
    // A 16-character lane repeats, a 32-character one runs once.
    const auto bossa = buildFactorySequence (6, emptyBank());
    EXPECT_EQ (bossa.stepAt (0, 16), bossa.stepAt (0, 0));
    // Steps 4 and 20 are 16 apart and differ, so this lane must be the kind with 32 characters.
    EXPECT_FALSE (bossa.stepAt (3, 4).on);
    EXPECT_TRUE (bossa.stepAt (3, 20).on);
    EXPECT_EQ (bossa.stepAt (3, 20).vel, 116);
}

TEST (FactoryPrograms, EachProgramUsesItsRhythmAndSwing)
{
    for (int p = 0; p < factoryProgramCount; ++p)
    {
        const auto s = buildFactorySequence (p, emptyBank());
        EXPECT_EQ (s.program, p);
        EXPECT_EQ (s.swing, factoryPrograms[(size_t) p].swing);
        EXPECT_EQ (s.length(), factoryPrograms[(size_t) p].length);
        EXPECT_EQ (s.stepAt (0, 0).on, factoryRhythms[(size_t) p].lanes[0][0] != '.');
    }
}

// Fills a fresh three-block pattern.
Sequence filled (int rhythm)
{
    Sequence s;
    // 40 steps are two full blocks and 8 steps of a third, so the tests can look on both sides of
    // the pattern's end.
    setPatternLength (s, 40);
    fillPatternWithRhythm (s, rhythm);
    return s;
}

void expectSameRhythm (const Sequence& a, const Sequence& b)
{
    for (int t = 0; t < 6; ++t)
        for (int step = 0; step < a.length(); ++step)
            ASSERT_EQ (a.stepAt (t, step), b.stepAt (t, step)) << t << " " << step;
}

TEST (FillPatternWithRhythm, ClampsTheRhythmNumber)
{
    // The last rhythm is 12, so 20 is taken as 12, and -1 as 0.
    expectSameRhythm (filled (20), filled (12));
    expectSameRhythm (filled (-1), filled (0));
}

TEST (FillPatternWithRhythm, ResetsTheFirstSixTracksOverThePatternOnly)
{
    Sequence s;
    setPatternLength (s, 40);
    auto& page = s.pageForWrite (2);
    page[6][3].on = true;   // seventh track: left alone
    // Step 9 of block 2 is pattern step 2 * 16 + 9 = 41, past the end, while step 1 in the next
    // line is 33 and gets reset.
    page[0][9].chance = 10; // beyond the pattern's 40 steps: left alone
    page[2][1].pitch = 70;  // inside: reset
    page[2][1].repeat = 5;
    fillPatternWithRhythm (s, 0);

    EXPECT_TRUE (s.pageAt (2)[6][3].on);
    EXPECT_EQ (s.pageAt (2)[0][9].chance, 10);
    EXPECT_EQ (s.pageAt (2)[2][1].pitch, 60);
    EXPECT_EQ (s.pageAt (2)[2][1].repeat, 1);
    EXPECT_TRUE (s.stepAt (0, 32).on); // step 32 reads character 0 again
}

// Names one step by rhythm, track and position in the block, with the shift, repeat and pitch
// expected there.
struct Touch
{
    int rhythm, track, step;
    int ms, repeat, pitch;
};

// GoogleTest finds this function by its name and argument type and uses it to describe a failing
// case, which would otherwise be printed as raw bytes.
void PrintTo (const Touch& t, std::ostream* os)
{
    *os << "rhythm " << t.rhythm << " track " << t.track << " step " << t.step;
}

class RhythmTouches : public ::testing::TestWithParam<Touch>
{
};

TEST_P (RhythmTouches, ShapeTheFeel)
{
    const auto touch = GetParam();
    const auto s = filled (touch.rhythm);
    // The touch must recur in both full blocks. The third has just 8 steps, so positions such as
    // 12 or 15 would fall outside the pattern.
    for (int block = 0; block < 2; ++block)
    {
        const auto& step = s.stepAt (touch.track, block * 16 + touch.step);
        EXPECT_EQ (step.ms, touch.ms);
        EXPECT_EQ (step.repeat, touch.repeat);
        EXPECT_EQ (step.pitch, touch.pitch);
    }
}

INSTANTIATE_TEST_SUITE_P (FillPatternWithRhythm, RhythmTouches,
                          ::testing::Values (Touch { 2, 2, 6, 5, 1, 60 },   // Boom Bap: late hats, also on rests
                                             Touch { 4, 2, 10, 5, 1, 60 },  // Two Step
                                             Touch { 2, 1, 4, 11, 1, 60 },  // Boom Bap: pushed accent
                                             Touch { 2, 1, 11, 6, 1, 60 },  // Boom Bap: a ghost keeps its shift
                                             Touch { 10, 1, 8, 7, 1, 60 },  // Dub Space accent
                                             Touch { 5, 2, 12, 6, 3, 57 },  // Half Time roll on a ghost
                                             Touch { 11, 1, 15, 0, 3, 60 }, // Turnaround Fill roll
                                             Touch { 0, 2, 6, 0, 1, 60 })); // no touch in other rhythms

TEST (FactoryPrograms, CopperRelayAddsShakerBellAndSnareRoll)
{
    // Listed in the opposite order to the lanes, so lane 6 gets sound 2 and lane 7 sound 1. This
    // shows that lanes are matched by name and not by position.
    const auto bank = fixtures::makeFixtureBank ({ { "Prism Bell", 9 }, { "Session Egg Shaker Soft", 7 } });
    const auto s = buildFactorySequence (12, bank);
    EXPECT_EQ (s.tracks, 8);
    EXPECT_EQ (s.length(), 32);
    EXPECT_EQ (s.swing, 28);
    EXPECT_EQ (s.lanes[6], 2);
    EXPECT_EQ (s.lanes[7], 1);

    // The shaker loops over 5 steps, and the stored steps follow the same period through all 32:
    // hits fall on 0, 3, 5, 8, 10 and so on, strong at phase 0 and softer and 3 early at phase 3.
    EXPECT_EQ (s.cycle[6], 5);
    for (int step = 0; step < 32; ++step)
    {
        const auto& shaker = s.stepAt (6, step);
        const int phase = step % 5;
        EXPECT_EQ (shaker.on, phase == 0 || phase == 3) << step;
        if (phase == 0)
            EXPECT_EQ (std::make_tuple (shaker.vel, shaker.ms, shaker.len), std::make_tuple (84, 0, 1));
        if (phase == 3)
            EXPECT_EQ (std::make_tuple (shaker.vel, shaker.ms, shaker.len), std::make_tuple (59, -3, 1));
    }

    for (int step = 0; step < 32; ++step)
    {
        const auto& bell = s.stepAt (7, step);
        const bool hit = step == 2 || step == 11 || step == 18 || step == 26 || step == 30;
        ASSERT_EQ (bell.on, hit) << step;
        if (hit)
        {
            EXPECT_EQ (bell.vel, 78);
            EXPECT_EQ (bell.ms, 4);
            EXPECT_EQ (bell.len, 2);
            // Step 26 is the one bell note that is raised, 7 above the default pitch of 60.
            EXPECT_EQ (bell.pitch, step == 26 ? 67 : 60);
        }
    }

    // The whole step is compared, so the fields not set here must still have their defaults.
    Step roll;
    roll.on = true;
    roll.vel = 72;
    roll.repeat = 3;
    roll.len = 1;
    EXPECT_EQ (s.stepAt (1, 30), roll);
}
} // namespace

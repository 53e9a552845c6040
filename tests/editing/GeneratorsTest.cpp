/*
 * Tests the generators that use chance: evolving a groove and taking over the rhythm of another
 * pattern. The Evolve tests call evolveGroove on plain sequences and repeat it over many seeds, so
 * they state what must hold whatever numbers are drawn. The Generators tests go through the
 * session and also check undo and the menu ids. Expected results are described as the set of
 * allowed hit positions, or by recomputing the candidates, because the exact draw is not fixed.
 */
#include "EditingFixture.h"

#include "clips/AudioRegion.h"
#include "editing/GrooveGenerators.h"
#include "library/Programs.h"
#include "library/RhythmTransfer.h"

#include <set>

namespace
{
using namespace quarn;
using quarn::testing::Editing;

// Builds a pattern without a processor, so a test can change it directly and keep a plain copy for
// comparison.
Sequence soundTracks (int tracks, int length)
{
    Sequence s;
    clearToEmptyPattern (s);
    s.tracks = tracks;
    setPatternLength (s, length);
    return s;
}

void putHit (Sequence& s, int track, int position, uint8_t vel)
{
    auto& step = s.pageForWrite (position / 16)[(size_t) track][(size_t) (position % 16)];
    // Sets more than on and velocity, so comparing whole steps also shows whether the other fields
    // were carried along.
    step = { true, vel, 80, 3, 2, 50, 2 };
}

std::vector<int> onPositions (const Sequence& s, int track, int length)
{
    std::vector<int> on;
    for (int p = 0; p < length; ++p)
        if (s.stepAt (track, p).on)
            on.push_back (p);
    return on;
}

TEST (Evolve, ProtectedDownbeatOfTheFirstTwoTracksNeverChanges)
{
    for (int seed = 0; seed < 40; ++seed)
    {
        auto s = soundTracks (2, 16);
        // The only hits sit on protected steps, so neither a move nor a velocity change is allowed
        // whatever the seed.
        putHit (s, 0, 0, 100);
        putHit (s, 1, 8, 100);
        const auto before = s;
        juce::Random random (seed);
        evolveGroove (s, random);
        for (int t = 0; t < 2; ++t)
            for (int p = 0; p < 16; ++p)
                EXPECT_EQ (s.stepAt (t, p), before.stepAt (t, p)) << "seed " << seed;
    }
}

TEST (Evolve, AHitMovesToAFreeNeighbourOrChangesVelocity)
{
    std::set<std::vector<int>> outcomes;
    for (int seed = 0; seed < 60; ++seed)
    {
        auto s = soundTracks (3, 16);
        // Track 2 is past the two protected tracks, so its hit on step 0 may move. The neighbours
        // wrap around the 16 steps, which makes 1 and 15 the possible targets.
        putHit (s, 2, 0, 100);
        const Step hitStep = s.stepAt (2, 0);
        juce::Random random (seed);
        evolveGroove (s, random);
        const auto on = onPositions (s, 2, 16);
        ASSERT_EQ (on.size(), 1u);
        const auto& moved = s.stepAt (2, on[0]);
        EXPECT_EQ (moved, hitStep); // every field travels
        EXPECT_TRUE (on[0] == 1 || on[0] == 15) << on[0];
        EXPECT_EQ (s.stepAt (2, 0), Step {}) << "seed " << seed;
        outcomes.insert (on);
    }
    // Both directions have to turn up among the 60 seeds. A generator that favoured one side would
    // give a single outcome.
    EXPECT_EQ (outcomes.size(), 2u);

    // With every neighbour taken only one velocity changes.
    for (int seed = 0; seed < 20; ++seed)
    {
        auto s = soundTracks (3, 16);
        // Alternating velocities of 100 and 40 cover both directions of the velocity change.
        for (int p = 0; p < 16; ++p)
            putHit (s, 2, p, (uint8_t) (p % 2 == 0 ? 100 : 40));
        juce::Random random (seed);
        evolveGroove (s, random);
        EXPECT_EQ (onPositions (s, 2, 16).size(), 16u);
        int changed = 0;
        for (int p = 0; p < 16; ++p)
        {
            const int vel = p % 2 == 0 ? 100 : 40;
            if (s.stepAt (2, p).vel == vel)
                continue;
            ++changed;
            // Velocities above 95 go down by 9 and the others go up by 9: 100 becomes 91 and 40
            // becomes 49.
            EXPECT_EQ (s.stepAt (2, p).vel, vel > 95 ? vel - 9 : vel + 9);
        }
        EXPECT_EQ (changed, 1) << "seed " << seed;
    }
}

TEST (Evolve, AHitNextToAProtectedDownbeatStaysAndChangesVelocity)
{
    for (int seed = 0; seed < 30; ++seed)
    {
        auto s = soundTracks (1, 16);
        putHit (s, 0, 1, 100);
        putHit (s, 0, 2, 100); // the only free neighbour of 1 is the protected 0
        putHit (s, 0, 3, 100);
        putHit (s, 0, 5, 100);
        putHit (s, 0, 6, 100);
        putHit (s, 0, 7, 100);
        putHit (s, 0, 9, 100);
        putHit (s, 0, 10, 100);
        putHit (s, 0, 11, 100);
        putHit (s, 0, 13, 100);
        putHit (s, 0, 14, 100);
        putHit (s, 0, 15, 100);
        juce::Random random (seed);
        evolveGroove (s, random);
        // These four are the free steps, and all of them are protected. With the other 12 taken,
        // no hit has anywhere to go, so the count stays at 12.
        for (int p : { 0, 4, 8, 12 })
            EXPECT_FALSE (s.stepAt (0, p).on) << "seed " << seed;
        EXPECT_EQ (onPositions (s, 0, 16).size(), 12u);
    }
}

TEST (Evolve, LeavesAudioTracksAndOneStepTracksAlone)
{
    auto s = soundTracks (4, 16);
    s.regions[2] = std::make_shared<AudioRegion>();
    // In a cycle of one step both neighbours wrap back onto the hit itself, so there is nowhere to
    // move. Tracks 0 and 1 are left empty and offer nothing to evolve either.
    s.cycle[3] = 1;
    for (int t : { 2, 3 })
        putHit (s, t, 0, 70);
    putHit (s, 2, 6, 70);
    const auto before = s;
    juce::Random random (3);
    evolveGroove (s, random);
    for (int t : { 2, 3 })
        for (int p = 0; p < 16; ++p)
            EXPECT_EQ (s.stepAt (t, p), before.stepAt (t, p));
}

TEST (Evolve, StaysInsideTheSelection)
{
    for (int seed = 0; seed < 30; ++seed)
    {
        auto s = soundTracks (3, 64);
        // The selection covers 16 to 31, with its end exclusive. Neighbours wrap inside it, so the
        // hit on 16 goes to 17 or 31, and the one on 40 is out of reach.
        s.rangeStart = 16;
        s.rangeEnd = 32;
        putHit (s, 2, 16, 100);
        putHit (s, 2, 40, 100);
        juce::Random random (seed);
        evolveGroove (s, random);
        const auto on = onPositions (s, 2, 64);
        ASSERT_EQ (on.size(), 2u);
        EXPECT_TRUE (on[0] == 17 || on[0] == 31) << on[0];
        EXPECT_EQ (on[1], 40);
    }
}

struct Generators : Editing
{
};

TEST_F (Generators, InspireCopiesTheSourceRhythmOntoKickKickSnare)
{
    makePattern (3, 16);
    processor.edit ([] (Sequence& s) {
        // The numbers refer to the fixture bank: two different kicks and a snare.
        s.lanes = {};
        s.lanes[0] = 1;
        s.lanes[1] = 2;
        s.lanes[2] = 3;
    });

    Sequence source = soundTracks (3, 16);
    // The instruments sit on other tracks than in the destination, so matching by track number
    // would fail. The one source kick has to serve both kick tracks, and the hat finds no
    // counterpart.
    source.lanes[0] = 4; // hat
    source.lanes[1] = 1; // the one kick
    source.lanes[2] = 3; // snare
    putHit (source, 1, 0, 120);
    putHit (source, 1, 10, 110);
    putHit (source, 2, 4, 90);
    putHit (source, 0, 2, 60);

    session.transferRhythmFrom (source);
    const auto s = pattern();
    EXPECT_EQ (onPositions (s, 0, 16), (std::vector<int> { 0, 10 }));
    EXPECT_EQ (onPositions (s, 1, 16), (std::vector<int> { 0, 10 }));
    EXPECT_EQ (onPositions (s, 2, 16), (std::vector<int> { 4 }));
    EXPECT_EQ (s.lanes[0], 1); // the instruments stay
    EXPECT_TRUE (session.canUndo());
    session.historyMove (false);
    EXPECT_TRUE (onPositions (pattern(), 0, 16).empty());
}

TEST_F (Generators, InspireFromTheFactoryBankTakesOneOfItsPrograms)
{
    makePattern (3, 16);
    const auto before = pattern();
    // Id 1000 takes a rhythm from bank 0. Which program is drawn is not known here, so the loop
    // below tries them all.
    session.blockMenuResult (session.openMenu(), 1000);
    ASSERT_TRUE (session.canUndo());

    // The result is the rhythm of one factory program.
    bool matched = false;
    const auto after = pattern();
    for (int program : programsOfBank (programCatalogue(), 0))
    {
        EXPECT_EQ (programCatalogue().bankIndex (program), 0);
        // Each candidate starts from the pattern as it was before the command, which gives the
        // transfer the same input.
        auto expected = before;
        transferRhythm (expected, buildProgramSequence (program, processor.getBank()), processor.getBank());
        bool same = true;
        for (int t = 0; t < 3 && same; ++t)
            for (int p = 0; p < 16 && same; ++p)
                same = expected.stepAt (t, p) == after.stepAt (t, p);
        matched = matched || same;
    }
    EXPECT_TRUE (matched);
}

TEST_F (Generators, ABankWithoutProgramsChangesNothing)
{
    makePattern (3, 16);
    const int version = processor.getVersion();
    // This index lies past the last bank, so there is no program to draw from and no edit may
    // happen.
    session.inspireFromBank (programCatalogue().bankNames().size() + 5);
    EXPECT_EQ (processor.getVersion(), version);
}

TEST_F (Generators, EvolveRecordsHistory)
{
    makePattern (3, 16);
    hit (2, 6);
    // Id 90 evolves the pattern. The hit on step 6 has both neighbours free, so it must move to 5
    // or 7.
    session.blockMenuResult (session.openMenu(), 90);
    EXPECT_TRUE (session.canUndo());
    const auto on = onPositions (pattern(), 2, 16);
    EXPECT_TRUE (on == std::vector<int> { 5 } || on == std::vector<int> { 7 });
}
} // namespace

/*
 * Pins down the sounds that are computed from formulas: seeds, lengths, names, levels, and that a
 * render can be repeated exactly. A sound is addressed by source, instrument and kit, and the
 * order of these differs: synthesiseOriginalSound, seed and length take source, instrument, kit,
 * while originalSound and position take source, kit, instrument. In the loops a is the source, j
 * the kit and k the instrument.
 */
#include "library/Bank.h"
#include "library/SynthesisedKits.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace quarn;
namespace o = quarn::originals;

constexpr int analog = 0, fx = 2;
// Instrument numbers, which are not family numbers: the zap is instrument 11 but belongs to family
// 12.
constexpr int kick = 0, closedHat = 2, bell = 10, zap = 11;

TEST (SynthesisedKits, CircuitKickHasItsLengthAndSeed)
{
    EXPECT_EQ (o::seed (analog, kick, 0), 3401);
    EXPECT_EQ (o::length (analog, kick, 0), 41280);
    EXPECT_EQ (synthesiseOriginalSound (analog, kick, 0).size(), 41280u);

    const auto sound = originalSound (analog, 0, kick, synthesiseOriginalSound (analog, kick, 0));
    EXPECT_EQ (sound.name, "Circuit Kick");
    EXPECT_EQ (sound.category, "Analog");
    EXPECT_EQ (sound.collection, "Original / Analog");
    EXPECT_EQ (sound.family, 0);
    EXPECT_FALSE (sound.layers);
    EXPECT_TRUE (sound.articulation.isEmpty());
    // A buffer of one sample is enough where only the naming is checked.
    EXPECT_EQ (originalSound (2, 7, zap, { 0.0f }).name, "Comet Zap");
    EXPECT_EQ (originalSound (1, 1, bell, { 0.0f }).name, "Prism Bell");
    EXPECT_EQ (originalSound (1, 1, bell, { 0.0f }).collection, "Original / Digital");
    // The last position of all: (2 * 8 + 7) * 12 + 11 = 287, with 8 kits per source and 12
    // instruments per kit.
    EXPECT_EQ (o::position (2, 7, 11), 287);
}

TEST (SynthesisedKits, FxHeldValueRefreshesEveryKitPlusThreeSamples)
{
    const std::pair<int, int> kits[] = { { 0, 3 }, { 7, 10 } }; // Debris Zap, Comet Zap
    for (const auto& [kit, period] : kits)
    {
        // The last argument is a bit mask of sources; 1u << 2 asks for FX alone. The output array
        // still has room for every source.
        o::Renderer renderer (zap, kit, 1u << fx);
        double before = renderer.heldValue();
        float out[o::sourceCount];
        for (int i = 0; i < 600; ++i)
        {
            renderer.next (out);
            const auto now = renderer.heldValue();
            // Sample 0 counts as a refresh too, so the value read before the first call to next
            // must already differ from the one after it.
            if (i % period == 0)
                EXPECT_NE (now, before) << "kit " << kit << " sample " << i;
            else
                EXPECT_EQ (now, before) << "kit " << kit << " sample " << i;
            before = now;
        }
    }
}

TEST (SynthesisedKits, EverySoundStartsAndEndsAtZeroAndRendersIdenticallyTwice)
{
    int shortest = 1 << 30, longest = 0;
    std::pair<int, int> shortestAt, longestAt;
    for (int a = 0; a < o::sourceCount; ++a)
        for (int j = 0; j < o::kitCount; ++j)
            for (int k = 0; k < o::instrumentCount; ++k)
            {
                const auto buffer = synthesiseOriginalSound (a, k, j);
                ASSERT_EQ ((int) buffer.size(), o::length (a, k, j));
                EXPECT_EQ (buffer.front(), 0.0f) << a << " " << j << " " << k;
                EXPECT_EQ (buffer.back(), 0.0f) << a << " " << j << " " << k;
                float peak = 0.0f;
                for (auto s : buffer)
                    peak = std::max (peak, std::abs (s));
                EXPECT_GT (peak, 0.05f) << a << " " << j << " " << k;
                EXPECT_LE (peak, 0.89f + 1e-6f) << a << " " << j << " " << k;
                // The strict comparison keeps the first sound found on a tie. The pair stores kit
                // and instrument but not the source.
                if ((int) buffer.size() < shortest)
                    shortest = (int) buffer.size(), shortestAt = { j, k };
                if ((int) buffer.size() > longest)
                    longest = (int) buffer.size(), longestAt = { j, k };
            }
    EXPECT_EQ (shortest, 5410);
    EXPECT_EQ (shortestAt, std::make_pair (6, closedHat));
    EXPECT_EQ (longest, 103929);
    EXPECT_EQ (longestAt, std::make_pair (4, bell));

    for (auto [a, k, j] : { std::tuple { 0, kick, 0 }, std::tuple { 1, bell, 4 }, std::tuple { 2, zap, 7 } })
    {
        const auto first = synthesiseOriginalSound (a, k, j);
        const auto second = synthesiseOriginalSound (a, k, j);
        ASSERT_EQ (first.size(), second.size());
        // Comparing bytes is stricter than comparing floats, which would take 0.0 and -0.0 as
        // equal.
        EXPECT_EQ (std::memcmp (first.data(), second.data(), first.size() * sizeof (float)), 0);
    }
}

TEST (SynthesisedKits, RenderingTheSourcesTogetherGivesEachSoundUnchanged)
{
    // The pairs are instrument first, then kit.
    for (auto [k, j] : { std::pair { kick, 0 }, std::pair { closedHat, 6 }, std::pair { zap, 7 }, std::pair { 8, 3 } })
    {
        const auto together = synthesiseOriginalSources (k, j);
        for (int a = 0; a < o::sourceCount; ++a)
            EXPECT_EQ (together[(size_t) a], synthesiseOriginalSound (a, k, j)) << a << " " << j << " " << k;
    }
}

TEST (SynthesisedKits, TheSourcesColourTheSameKitDifferently)
{
    const auto analogKick = synthesiseOriginalSound (0, kick, 0);
    const auto digitalKick = synthesiseOriginalSound (1, kick, 0);
    const auto fxKick = synthesiseOriginalSound (2, kick, 0);
    EXPECT_EQ (analogKick.size(), digitalKick.size());
    EXPECT_NE (analogKick, digitalKick);
    EXPECT_NE (digitalKick, fxKick);
}
} // namespace

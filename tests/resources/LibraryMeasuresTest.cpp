// The cheap content checks of the stored sounds, on the library as the engine
// decodes it: no two sounds are the same samples, no recording stops while it
// still rings, and every sound's spectrum fits its family. The correlation scan
// over all pairs and the render-based report are `quarn-measure duplicates`
// and `quarn-measure grooves` (docs/CONTENT-MEASURES.md).

#include "library/Bank.h"
#include "library/SoundMeasures.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using namespace quarn;
using namespace quarn::measures;

// Positions below this are synthesised by formulas of their own, not stored.
constexpr size_t firstStored = 288;

// The real catalogue, held for the suite only: the bank cache's own test
// expects nothing else to hold it (under Wine every suite runs in one process).
struct LibraryMeasures : ::testing::Test
{
    static void SetUpTestSuite() { shared = acquireBank(); }
    static void TearDownTestSuite() { shared.reset(); }
    static inline std::shared_ptr<const Bank> shared;
};

const Bank& bank()
{
    return *LibraryMeasures::shared;
}

TEST_F (LibraryMeasures, NoTwoBuffersOfTheLibraryAreTheSameSamples)
{
    std::map<uint64_t, juce::String> seen;
    juce::StringArray copies;
    for (auto& sound : bank().sounds)
        for (auto& buffer : sound.samples)
        {
            const auto [it, fresh] = seen.emplace (contentHash (buffer), sound.name);
            if (! fresh)
                copies.add (sound.name + " = " + it->second);
        }
    EXPECT_TRUE (copies.isEmpty()) << copies.joinIntoString ("\n");
}

TEST_F (LibraryMeasures, NoStoredSoundStopsWhileItStillRings)
{
    juce::StringArray cut;
    for (size_t p = firstStored; p < bank().sounds.size(); ++p)
        for (auto& buffer : bank().sounds[p].samples)
            if (const double level = levelBeforeFinalFade (buffer); level > cutTailLimitDb)
                cut.add (bank().sounds[p].name + ": " + juce::String (level, 1) + " dB before its fade");
    EXPECT_TRUE (cut.isEmpty()) << cut.size() << " cut tails:\n" << cut.joinIntoString ("\n");
}

TEST_F (LibraryMeasures, EveryStoredSoundSoundsLikeItsFamily)
{
    juce::StringArray misfiled;
    for (size_t p = firstStored; p < bank().sounds.size(); ++p)
    {
        const auto& sound = bank().sounds[p];
        const auto& primary = sound.layers ? sound.samples.back() : sound.samples.front();
        if (const auto verdict = judgeFamily (sound.family, spectrumOf (primary)); ! verdict.plausible)
            misfiled.add (sound.name + " (" + familyNames()[sound.family] + "): " + verdict.reason);
    }
    EXPECT_TRUE (misfiled.isEmpty()) << misfiled.joinIntoString ("\n");
}
} // namespace

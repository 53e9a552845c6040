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

const Bank& bank()
{
    static const auto shared = acquireBank();
    return *shared;
}

TEST (LibraryMeasures, NoTwoBuffersOfTheLibraryAreTheSameSamples)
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

TEST (LibraryMeasures, NoStoredSoundStopsWhileItStillRings)
{
    juce::StringArray cut;
    for (size_t p = firstStored; p < bank().sounds.size(); ++p)
        for (auto& buffer : bank().sounds[p].samples)
            if (const double level = levelBeforeFinalFade (buffer); level > cutTailLimitDb)
                cut.add (bank().sounds[p].name + ": " + juce::String (level, 1) + " dB before its fade");
    EXPECT_TRUE (cut.isEmpty()) << cut.size() << " cut tails:\n" << cut.joinIntoString ("\n");
}

TEST (LibraryMeasures, EveryStoredSoundSoundsLikeItsFamily)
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

#include "core/ParameterBinding.h"
#include "core/ParameterLayout.h"
#include "core/Processor.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace quarn;

// Every cached pointer is the value tree's own value for its identifier, so a
// block reads exactly what the host and the editor write.
TEST (ParameterBinding, EveryPointerIsTheValueTreesOwnValueForItsId)
{
    Processor processor;
    auto& state = processor.getState();
    const auto& cache = processor.parameterValues();
    for (const auto& b : globalBindings)
        EXPECT_EQ (cache.*b.member, state.getRawParameterValue (b.id)) << b.id;
    for (const auto& b : trackBindings)
        for (int t = 0; t < maxTracks; ++t)
        {
            const auto id = params::trackId (b.word, t + 1);
            EXPECT_EQ ((cache.*b.member)[(size_t) t], state.getRawParameterValue (id)) << id;
        }
}

// A field added to the cache but not to the binding lists stays null: the
// lists must cover the cache, and no identifier may be bound twice.
TEST (ParameterBinding, TheListsCoverEveryFieldOnce)
{
    constexpr size_t fields = sizeof (ParameterCache) / sizeof (ParameterCache::Value);
    EXPECT_EQ (globalBindings.size() + trackBindings.size() * (size_t) maxTracks, fields);

    std::set<juce::String> ids;
    for (const auto& b : globalBindings)
        EXPECT_TRUE (ids.insert (b.id).second) << b.id;
    for (const auto& b : trackBindings)
        EXPECT_TRUE (ids.insert (b.word).second) << b.word;

    Processor processor;
    const auto& cache = processor.parameterValues();
    std::set<const void*> targets;
    for (const auto& b : globalBindings)
        targets.insert (cache.*b.member);
    for (const auto& b : trackBindings)
        for (const auto* value : cache.*b.member)
            targets.insert (value);
    EXPECT_EQ (targets.size(), fields) << "every field points at a value of its own";
    EXPECT_EQ (targets.count (nullptr), 0u);
}
} // namespace

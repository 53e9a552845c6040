/*
 * Pins down the lifetime of the bank that acquireBank() hands out: callers alive at the same time
 * hold one shared instance, it goes away with its last owner, and a later call builds an equal
 * one. The thread test extends the sharing to two callers that may overlap. The last test covers
 * the fixed family and source lists, including family lookups outside the list, which give an
 * empty string.
 */
#include "library/Bank.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

TEST (BankCache, InstancesShareOneBankAndTheLastToGoFreesIt)
{
    auto first = acquireBank();
    auto second = acquireBank();
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first.get(), second.get());
    EXPECT_EQ (first.use_count(), 2);

    // A weak_ptr adds no owner, so it can report the release. Size and sample are copied because
    // the bank they come from is gone before they are compared.
    std::weak_ptr<const Bank> watch = first;
    const auto size = first->sounds.size();
    const auto kick = first->sounds.at (0).samples.at (0);
    first.reset();
    EXPECT_FALSE (watch.expired());
    second.reset();
    EXPECT_TRUE (watch.expired());

    // Built again, the same as before.
    const auto third = acquireBank();
    EXPECT_EQ (third.use_count(), 1);
    EXPECT_EQ (third->sounds.size(), size);
    EXPECT_EQ (third->sounds[0].name, "Circuit Kick");
    EXPECT_EQ (third->sounds[0].samples[0], kick);
}

TEST (BankCache, ConcurrentFirstCallersReceiveTheSameBank)
{
    std::shared_ptr<const Bank> fromThread;
    std::thread other ([&fromThread] { fromThread = acquireBank(); });
    const auto here = acquireBank();
    other.join();
    EXPECT_EQ (here.get(), fromThread.get());
}

TEST (BankCache, FamilyAndSourceNames)
{
    ASSERT_EQ (familyNames().size(), 15);
    EXPECT_EQ (familyNames()[0], "Kick");
    EXPECT_EQ (familyNames()[4], "Tom / Timpani");
    EXPECT_EQ (familyNames()[14], "Concert bass drum");
    EXPECT_TRUE (familyNames()[15].isEmpty());
    EXPECT_TRUE (familyNames()[-1].isEmpty());
    EXPECT_EQ (sourceNames(), juce::StringArray ({ "Acoustic", "Analog", "Digital", "FX" }));
}
} // namespace

/*
 * Supplies a bank of named sounds without audio and two ways to compare patterns in GoogleTest
 * assertions. The looser comparison looks at content and reports the first difference it meets;
 * the stricter one first requires the same pages and revisions, then hands over to the looser one.
 */
#pragma once

#include "document/Sequence.h"
#include "library/Bank.h"

#include <gtest/gtest.h>

namespace quarn::testing
{
// A small catalogue: enough named sounds for the default lanes and a few more.
inline Bank fixtureBank()
{
    Bank bank;
    const char* names[] = { "Kick A",   "Snare A",   "Hat A",
                            "Clap A",   "Tom A",     "Rim A",
                            "Shaker A", "Cowbell A", "TR-606 Mod Siren Sweep",
                            "Conga A" };
    for (auto* name : names)
    {
        // The index is taken before the push, so it is the place the sound is about to get: "Kick
        // A" maps to 0 and "Conga A" to 9.
        bank.byName[name] = (int32_t) bank.sounds.size();
        Sound sound;
        sound.name = name;
        bank.sounds.push_back (sound);
    }
    return bank;
}

// Every field that belongs to the pattern, with step data compared by value.
inline ::testing::AssertionResult samePattern (const Sequence& a, const Sequence& b)
{
    auto fail = [] (const char* what) { return ::testing::AssertionFailure() << what << " differs"; };
    if (a.regions != b.regions)
        return fail ("regions");
    if (a.lanes != b.lanes)
        return fail ("lanes");
    if (std::string (a.titleText()) != b.titleText())
        return fail ("title");
    if (a.count != b.count || a.lastBlockSteps != b.lastBlockSteps)
        return fail ("length");
    if (a.bar != b.bar)
        return fail ("bar");
    if (a.program != b.program)
        return fail ("program");
    if (a.tracks != b.tracks)
        return fail ("tracks");
    if (a.rangeStart != b.rangeStart || a.rangeEnd != b.rangeEnd)
        return fail ("range");
    if (a.swing != b.swing)
        return fail ("swing");
    if (a.midiBank != b.midiBank)
        return fail ("midiBank");
    if (a.cycle != b.cycle)
        return fail ("cycle");
    if (a.loopBlock != b.loopBlock || a.host != b.host || a.midiOnly != b.midiOnly || a.padMidi != b.padMidi)
        return fail ("flags");
    // The loop runs over all maxBlocks blocks whatever the pattern's length, so steps left beyond
    // its end count as a difference too.
    for (int block = 0; block < maxBlocks; ++block)
        if (a.pageAt (block) != b.pageAt (block))
            return ::testing::AssertionFailure() << "steps of block " << block << " differ";
    return ::testing::AssertionSuccess();
}

// Same pattern and the very same pages and stamps: nothing was touched.
inline ::testing::AssertionResult untouched (const Sequence& before, const Sequence& after)
{
    // This has to be checked separately, because samePattern would accept a replaced page that
    // holds equal steps.
    if (before.pages != after.pages || before.revisions != after.revisions)
        return ::testing::AssertionFailure() << "pages were replaced";
    return samePattern (before, after);
}
} // namespace quarn::testing

/*
 * Times how long the largest pattern takes to become a tree, to be read back from one, and to pass
 * through a processor's state. The two tree benchmarks need only a sequence and a default bank, so
 * no processor's cost enters their times. Patterns and processors are built before the timed
 * loops.
 */
#include "core/PluginState.h"
#include "core/Processor.h"
#include "core/SequenceTree.h"

#include <benchmark/benchmark.h>

namespace
{
// The largest pattern: 256 tracks over 64 blocks, every step edited.
quarn::Sequence fullPattern()
{
    quarn::Sequence s;
    s.tracks = quarn::maxTracks;
    s.count = quarn::maxBlocks;
    // Steps with an odd i are off but get values all the same.
    for (int b = 0; b < quarn::maxBlocks; ++b)
        for (auto& row : s.pageForWrite (b))
            for (int i = 0; i < quarn::stepsPerBlock; ++i)
                row[(size_t) i] = { i % 2 == 0, (uint8_t) (1 + i * 7), 90, (int8_t) (i - 8), 2, 64, 3 };
    return s;
}

void writeFullSequenceTree (benchmark::State& run)
{
    const auto pattern = fullPattern();
    const quarn::Bank bank;
    for (auto _ : run)
        benchmark::DoNotOptimize (quarn::writeSequenceTree (pattern, bank));
}
BENCHMARK (writeFullSequenceTree)->Unit (benchmark::kMillisecond);

void readFullSequenceTree (benchmark::State& run)
{
    const quarn::Bank bank;
    const auto tree = quarn::writeSequenceTree (fullPattern(), bank);
    // One target serves all passes, so later ones read over the result of earlier ones.
    quarn::Sequence target;
    for (auto _ : run)
        benchmark::DoNotOptimize (quarn::readSequenceTree (tree, bank, target));
}
BENCHMARK (readFullSequenceTree)->Unit (benchmark::kMillisecond);

// What a host waits for when it saves and reopens a project with a full pattern.
void saveAndRestoreFullState (benchmark::State& run)
{
    quarn::Processor processor;
    processor.edit ([] (quarn::Sequence& s) { s = fullPattern(); });
    juce::MemoryBlock block;
    for (auto _ : run)
    {
        block.reset();
        processor.getStateInformation (block);
        // Restores into the processor that was just saved, so the next pass saves restored state.
        benchmark::DoNotOptimize (processor.restore (block.getData(), (int) block.getSize()));
    }
    run.counters["bytes"] = (double) block.getSize();
}
BENCHMARK (saveAndRestoreFullState)->Unit (benchmark::kMillisecond);
} // namespace

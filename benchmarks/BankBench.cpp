// The library build as the first plug-in instance of a process pays for it
// (cold), and as every later instance does while one lives (warm).

#include "library/Bank.h"
#include "library/Catalogue.h"
#include "library/SampleDecoding.h"
#include "library/SynthesisedKits.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace quarn;

// Run with "taskset -c 0,1" to see the two-core figure: the build uses only
// the cores it may run on.
void BM_BankBuildCold (benchmark::State& state)
{
    for (auto _ : state)
    {
        auto bank = acquireBank();
        benchmark::DoNotOptimize (bank->sounds.size());
        // Freeing is not part of a start-up.
        state.PauseTiming();
        bank.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_BankBuildCold)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);

void BM_BankBuildWarm (benchmark::State& state)
{
    const auto holder = acquireBank();
    for (auto _ : state)
        benchmark::DoNotOptimize (acquireBank());
}
BENCHMARK (BM_BankBuildWarm)->UseRealTime();

// The two halves of a cold build on their own.
void BM_DecodeArchives (benchmark::State& state)
{
    const auto sources = embeddedCatalogueSources();
    for (auto _ : state)
        benchmark::DoNotOptimize (decodeArchives (sources.archives).size());
}
BENCHMARK (BM_DecodeArchives)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);

void BM_SynthesiseOriginals (benchmark::State& state)
{
    // On one thread, the three sources of a kit instrument together as the build does.
    for (auto _ : state)
        for (int j = 0; j < originals::kitCount; ++j)
            for (int k = 0; k < originals::instrumentCount; ++k)
                benchmark::DoNotOptimize (synthesiseOriginalSources (k, j)[0].data());
}
BENCHMARK (BM_SynthesiseOriginals)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
} // namespace

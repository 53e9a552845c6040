// The groove browser's search: building the keys of every program (a
// browser's first opening) and one refilter as the user types.
//
// Run on one core: taskset -c 0 build/benchmarks/quarn_bench --benchmark_filter=GrooveSearch

#include "library/Bank.h"
#include "library/GrooveSearch.h"
#include "library/Programs.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace quarn;

void BM_GrooveSearchBuildKeys (benchmark::State& state)
{
    const auto bank = acquireBank();
    const auto& catalogue = programCatalogue();
    for (auto _ : state)
        benchmark::DoNotOptimize (buildGrooveSearchIndex (catalogue, *bank).keys.data());
}
BENCHMARK (BM_GrooveSearchBuildKeys)->Unit (benchmark::kMillisecond)->UseRealTime();

void BM_GrooveSearchRefilterOneLetter (benchmark::State& state)
{
    const auto bank = acquireBank();
    const auto index = buildGrooveSearchIndex (programCatalogue(), *bank);
    const std::set<int> favourites { 13, 140, 300 };
    for (auto _ : state)
        benchmark::DoNotOptimize (filterPrograms (index, { "h", 1, false }, favourites).size());
}
BENCHMARK (BM_GrooveSearchRefilterOneLetter)->Unit (benchmark::kMicrosecond)->UseRealTime();
} // namespace

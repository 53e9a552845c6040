// The groove browser's search: building the keys of every program (a
// browser's first opening) and one refilter as the user types.
//
// Run on one core: taskset -c 0 build/benchmarks/quarn_bench --benchmark_filter=GrooveSearch

#include "library/Bank.h"
#include "library/EmbeddedResources.h"
#include "library/GrooveLibrary.h"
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

juce::String embeddedText (const char* identifier)
{
    size_t size = 0;
    const auto* data = resources::getNamed (identifier, size);
    return juce::String::fromUTF8 (static_cast<const char*> (data), (int) size);
}

// What the first opening in a fresh process adds: the groove documents read
// into the program list (kept for the process), then the keys over it.
void BM_GrooveSearchFreshProcess (benchmark::State& state)
{
    const auto bank = acquireBank();
    for (auto _ : state)
    {
        const auto grooves = loadGrooveLibrary (embeddedText ("performances_json"), embeddedText ("genrebases_json"));
        const ProgramCatalogue catalogue (grooves);
        benchmark::DoNotOptimize (buildGrooveSearchIndex (catalogue, *bank).keys.data());
    }
}
BENCHMARK (BM_GrooveSearchFreshProcess)->Unit (benchmark::kMillisecond)->UseRealTime();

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

// The browser itself: the first opening builds it with its keys, later
// openings re-read the favourites and refilter. Favourites live in a
// private folder.
#include "ui/GrooveBrowser.h"

namespace
{
struct BrowserBench
{
    std::shared_ptr<const quarn::Bank> bank = quarn::acquireBank();
    juce::File folder = juce::File::createTempFile ("groove-bench-favourites");

    BrowserBench()
    {
        folder.createDirectory();
        for (int p : { 13, 140, 300 })
            folder.getChildFile (juce::String (p) + ".star").replaceWithText ("1");
    }
    ~BrowserBench() { folder.deleteRecursively(); }

    std::unique_ptr<quarn::GrooveBrowser> make() const
    {
        auto browser = std::make_unique<quarn::GrooveBrowser> (*bank, folder);
        browser->setBounds (0, 0, 1280, 800);
        return browser;
    }
};

void BM_GrooveBrowserFirstOpen (benchmark::State& state)
{
    BrowserBench bench;
    for (auto _ : state)
    {
        auto browser = bench.make();
        browser->openBrowser (13, true);
        state.PauseTiming();
        browser.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_GrooveBrowserFirstOpen)->Unit (benchmark::kMillisecond)->UseRealTime();

void BM_GrooveBrowserLaterOpen (benchmark::State& state)
{
    BrowserBench bench;
    auto browser = bench.make();
    browser->openBrowser (13, true);
    for (auto _ : state)
    {
        browser->close();
        browser->openBrowser (140, true);
    }
}
BENCHMARK (BM_GrooveBrowserLaterOpen)->Unit (benchmark::kMillisecond)->UseRealTime();

void BM_GrooveBrowserTypeOneLetter (benchmark::State& state)
{
    BrowserBench bench;
    auto browser = bench.make();
    browser->openBrowser (13, true);
    for (auto _ : state)
    {
        browser->search.setText ("h", false);
        browser->refilter();
        state.PauseTiming();
        browser->search.setText ({}, false);
        browser->refilter();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_GrooveBrowserTypeOneLetter)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace

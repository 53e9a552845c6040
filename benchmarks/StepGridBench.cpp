// The step grid with a full pattern: 256 tracks of 1,024 steps, every step
// on with mixed velocities, ratchets and chances, and a cycle on every
// fifth track, in a 1920 x 800 window (the grid is 1464 x 478 there).

#include "../tests/support/FullPattern.h"
#include "core/Processor.h"
#include "library/Bank.h"
#include "ui/Skin.h"
#include "ui/StepGrid.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using namespace quarn;

std::shared_ptr<const Bank> namedBank()
{
    auto bank = std::make_shared<Bank>();
    for (const char* name : { "TR-909 Study Kick", "TR-909 Study Closed Hat", "Orchestral Concert Bass Drum Roll" })
    {
        Sound sound;
        sound.name = name;
        bank->sounds.push_back (sound);
    }
    return bank;
}

void fillEverything (Processor& processor)
{
    processor.edit ([] (Sequence& s) { quarn::testing::fillEveryStep (s, 3); });
}

// The grid hosted as the Surface hosts it: in the editor's look, with a
// shown copy refreshed after every change and history taken before every edit.
struct HostedGrid
{
    ui::Skin skin;
    Processor processor { namedBank() };
    Sequence shown;
    Sequence history;
    std::unique_ptr<StepGrid> grid;
    int track = 0, position = 0;

    explicit HostedGrid (int visibleSteps)
    {
        fillEverything (processor);
        shown = processor.snapshot();
        grid = std::make_unique<StepGrid> (processor, shown);
        auto refresh = [this] {
            shown = processor.snapshot();
            grid->setSelection (track, position);
        };
        grid->onSelect = [this, refresh] (int t, int s) {
            track = t;
            position = s;
            refresh();
        };
        grid->onChanged = refresh;
        grid->onBeforeEdit = [this] { history = processor.snapshot(); };
        grid->setLookAndFeel (&skin);
        grid->setBounds (0, 0, 1464, 478);
        grid->setVisible (true);
        refresh();
        grid->setVisibleSteps (visibleSteps, 0.0f);
        grid->scrollTo (0, 120); // the middle of the tracks
    }
    ~HostedGrid() { grid->setLookAndFeel (nullptr); }
};

// Collects what a component asks to have repainted.
struct RepaintAreas : juce::CachedComponentImage
{
    juce::RectangleList<int> areas;
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return true; }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.addWithoutMerging (area);
        return true;
    }
    void releaseResources() override {}
};

void fullPaintOfTheGrid (benchmark::State& run)
{
    HostedGrid host ((int) run.range (0));
    juce::Image image (juce::Image::ARGB, 1464, 478, true);
    for (auto _ : run)
    {
        juce::Graphics g (image);
        host.grid->paintEntireComponent (g, true);
    }
}
BENCHMARK (fullPaintOfTheGrid)->Arg (1024)->Arg (16)->Unit (benchmark::kMillisecond);

// setPlayhead, then the paint of exactly the areas it invalidated.
void playheadMove (benchmark::State& run)
{
    HostedGrid host ((int) run.range (0));
    auto* areas = new RepaintAreas;
    host.grid->setCachedComponentImage (areas);
    juce::Image image (juce::Image::ARGB, 1464, 478, true);
    const int visible = (int) run.range (0);
    float position = 0.0f;
    for (auto _ : run)
    {
        areas->areas.clear();
        position = position + 0.25f >= (float) visible ? 0.0f : position + 0.25f;
        host.grid->setPlayhead (position);
        for (const auto& area : areas->areas)
        {
            juce::Graphics g (image);
            g.reduceClipRegion (area);
            host.grid->paintEntireComponent (g, true);
        }
    }
    host.grid->setCachedComponentImage (nullptr);
}
BENCHMARK (playheadMove)->Arg (1024)->Arg (16)->Unit (benchmark::kMicrosecond);

// A paint stroke of 64 steps across 4 rows: press, 64 drags, release, each
// with its edit, the refresh of the shown copy and the new selection.
void paintStroke (benchmark::State& run)
{
    HostedGrid host (64);
    const auto v = host.grid->view();
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    auto at = [&v] (int step, int row) {
        return juce::Point<int> ((int) v.xOfStep (step + 0.5), grid::rowsTop + grid::rowHeight * row + 20);
    };
    for (auto _ : run)
    {
        host.grid->press (at (0, 2), left);
        for (int i = 1; i < 64; ++i)
            host.grid->dragTo (at (i, 2 + i * 4 / 64));
        host.grid->release();
    }
}
BENCHMARK (paintStroke)->Unit (benchmark::kMillisecond);
} // namespace

namespace
{
// The overview miniature of the full pattern, rebuilt as after an edit.
void overviewRebuild (benchmark::State& run)
{
    HostedGrid host (64);
    grid::Overview overview;
    int version = 0;
    for (auto _ : run)
        overview.update (host.shown, host.grid->view(), ++version, [] (int) { return 6000.0; });
}
BENCHMARK (overviewRebuild)->Unit (benchmark::kMillisecond);
} // namespace

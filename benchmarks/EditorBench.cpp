// The editor's costs on one core: opening it (construction and the first
// paint of the whole window), a full paint of the Surface at 1920 x 800, and
// one 40 ms poll tick while playing with the repaints it asks for. Pictures
// are painted into a juce::Image. Each runs on factory program 0 (argument 0)
// and on the largest pattern, 256 tracks of 1,024 steps (argument 1).

#include "../tests/support/RepaintRecorder.h"
#include "core/Processor.h"
#include "ui/Editor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using namespace quarn;

std::shared_ptr<const Bank> library()
{
    static const auto held = acquireBank();
    return held;
}

// Program 0, or every track and step of the largest pattern switched on.
std::unique_ptr<Processor> makeProcessor (bool largest)
{
    auto processor = std::make_unique<Processor> (library());
    processor->setCurrentProgram (0);
    if (largest)
        processor->edit ([] (Sequence& s) {
            s.tracks = maxTracks;
            s.count = maxBlocks;
            s.lastBlockSteps = stepsPerBlock;
            for (int t = 0; t < maxTracks; ++t)
                s.lanes[(size_t) t] = t % 96;
            for (int b = 0; b < maxBlocks; ++b)
                for (auto& row : s.pageForWrite (b))
                    for (int k = 0; k < stepsPerBlock; k += 2)
                        row[(size_t) k].on = true;
        });
    return processor;
}

void paintWhole (juce::Component& c, juce::Image& image)
{
    juce::Graphics g (image);
    c.paintEntireComponent (g, true);
}

void BM_EditorOpen (benchmark::State& run)
{
    auto processor = makeProcessor (run.range (0) != 0);
    juce::Image image (juce::Image::ARGB, 1620, 800, true);
    for (auto _ : run)
    {
        Editor editor (*processor);
        editor.setSize (1620, 800);
        paintWhole (editor, image);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_EditorOpen)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);

void BM_SurfacePaint1920 (benchmark::State& run)
{
    auto processor = makeProcessor (run.range (0) != 0);
    Editor editor (*processor);
    editor.setSize (1920, 800);
    juce::Image image (juce::Image::ARGB, 1920, 800, true);
    for (auto _ : run)
    {
        paintWhole (editor.getSurface(), image);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_SurfacePaint1920)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);

// Renders the audio of one poll interval so the display values move on
// (8 x 256 frames at 48 kHz are about 40 ms).
void playFortyMilliseconds (Processor& processor, juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    for (int k = 0; k < 8; ++k)
        processor.processBlock (buffer, midi);
}

void BM_PlayingTick (benchmark::State& run)
{
    auto processor = makeProcessor (run.range (0) != 0);
    processor->edit ([] (Sequence& s) { s.host = false; });
    processor->prepareToPlay (48000.0, 256);
    processor->play();
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    playFortyMilliseconds (*processor, buffer, midi);

    Editor editor (*processor);
    editor.setSize (1920, 800);
    editor.setVisible (true);
    auto& surface = editor.getSurface();
    auto* recorder = new quarn::testing::RepaintRecorder (surface);
    surface.setCachedComponentImage (recorder);
    juce::Image image (juce::Image::ARGB, 1920, 800, true);
    surface.timerCallback();
    recorder->paintInvalidated (image);

    int64_t painted = 0;
    for (auto _ : run)
    {
        run.PauseTiming();
        playFortyMilliseconds (*processor, buffer, midi);
        run.ResumeTiming();
        surface.timerCallback();
        painted += recorder->paintInvalidated (image) ? 1 : 0;
    }
    run.counters["painted"] = benchmark::Counter ((double) painted, benchmark::Counter::kAvgIterations);
    surface.setCachedComponentImage (nullptr);
}
// The audio between ticks is not timed but takes long for the largest
// pattern: a fixed number of ticks keeps the run short.
BENCHMARK (BM_PlayingTick)->Arg (0)->Arg (1)->Iterations (400)->Unit (benchmark::kMicrosecond);
} // namespace

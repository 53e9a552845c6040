/*
 * Times two costs of the processor while its transport is not started: a single step edit with the
 * audio block that follows it, and a block with nothing to do. Both use 256-frame blocks at 48
 * kHz.
 */
#include "core/Processor.h"

#include <benchmark/benchmark.h>

namespace
{
// One step edit on a full pattern, including the audio side's page copy.
void editOneStep (benchmark::State& run)
{
    quarn::Processor processor;
    processor.prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    processor.edit ([] (quarn::Sequence& s) {
        s.tracks = quarn::maxTracks;
        s.count = quarn::maxBlocks;
        for (int b = 0; b < quarn::maxBlocks; ++b)
            for (auto& row : s.pageForWrite (b))
                row[0].on = true;
    });
    int n = 0;
    for (auto _ : run)
    {
        // Each edit goes to the next block, and velocity cycles from 1 to 127, never 0. Edit 64
        // returns to block 0 with velocity 65 in place of 1, so the value really changes.
        processor.edit (
            [&n] (quarn::Sequence& s) { s.pageForWrite (n % quarn::maxBlocks)[0][0].vel = (uint8_t) (1 + n % 127); });
        processor.processBlock (buffer, midi);
        ++n;
    }
}
BENCHMARK (editOneStep);

void processStoppedBlock (benchmark::State& run)
{
    quarn::Processor processor;
    processor.prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    for (auto _ : run)
        processor.processBlock (buffer, midi);
    run.counters["realtime"] = benchmark::Counter ((double) run.iterations() * 256.0 / 48000.0,
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK (processStoppedBlock);
} // namespace

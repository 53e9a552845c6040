#include "core/Processor.h"
#include "engine/LiveRecording.h"
#include "engine/MidiMap.h"
#include "library/Bank.h"

#include <benchmark/benchmark.h>

#include <memory>

// Live input at 48 kHz in 256-frame blocks: MIDI handled frame by frame with
// every hit recorded, and the message thread's merge of what was recorded.
namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;

std::shared_ptr<const quarn::Bank> shortBank()
{
    auto bank = std::make_shared<quarn::Bank>();
    bank->sounds.resize (16);
    for (auto& sound : bank->sounds)
        sound.samples = { std::vector<float> (64, 0.1f) }; // short: what is measured is the input, not the voices
    return bank;
}

// Each block carries the argument's number of note-ons, half on drum keys
// and half on pitched channels, each followed by its note-off, while the
// overdub records them into a 20-track pattern.
void recordedMidiBlock (benchmark::State& run)
{
    const auto notes = (int) run.range (0);
    quarn::Processor processor (shortBank());
    for (const char* unit : { "driveOn", "roomOn", "echoOn", "crushOn", "delayOn", "reverbOn" })
        processor.setParameterNotifyingHost (unit, 0.0f);
    processor.prepareToPlay (rate, blockSize);
    processor.edit ([] (quarn::Sequence& s) {
        s = quarn::Sequence();
        s.host = false;
        s.tracks = 20;
        s.count = 4;
    });
    processor.setRecording (true);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    int k = 0;
    for (auto _ : run)
    {
        run.PauseTiming();
        for (int n = 0; n < notes; ++n)
        {
            const int frame = n * blockSize / notes;
            const bool drum = n % 2 == 0;
            const int channel = drum ? 10 : 11 + n % 6;
            const int note = drum ? quarn::gmDrumKeys[(size_t) (n % 15)] : 48 + (k + n) % 24;
            midi.addEvent (juce::MidiMessage::noteOn (channel, note, (juce::uint8) 100), frame);
            midi.addEvent (juce::MidiMessage::noteOff (channel, note), std::min (blockSize - 1, frame + 3));
        }
        ++k;
        run.ResumeTiming();
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    run.counters["realtime"] = benchmark::Counter ((double) run.iterations() * blockSize / rate,
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK (recordedMidiBlock)->Arg (1)->Arg (16)->Arg (128);

// The merge of a full bar of hits on 16 tracks into the edit copy.
void mergeRecordedHits (benchmark::State& run)
{
    quarn::RecordedHits hits;
    quarn::Sequence s;
    s.tracks = 16;
    for (auto _ : run)
    {
        run.PauseTiming();
        for (int t = 0; t < 16; ++t)
            for (int p = 0; p < 16; ++p)
                hits.store (t, p, 100, 60, 1);
        run.ResumeTiming();
        benchmark::DoNotOptimize (quarn::mergeRecordedHits (hits, s, 1));
    }
}
BENCHMARK (mergeRecordedHits);
} // namespace

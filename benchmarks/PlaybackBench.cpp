#include "core/Processor.h"
#include "library/Bank.h"

#include <benchmark/benchmark.h>

#include <memory>

// The playback engine at 48 kHz in 256-frame blocks, on a small catalogue of
// long noise samples so that voices sound until they are stolen.
namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;

std::shared_ptr<const quarn::Bank> noiseBank()
{
    auto bank = std::make_shared<quarn::Bank>();
    juce::Random random (7);
    bank->sounds.resize (16);
    for (auto& sound : bank->sounds)
    {
        std::vector<float> samples (32000 * 10);
        for (auto& x : samples)
            x = (random.nextFloat() - 0.5f) * 0.1f;
        sound.samples = { std::move (samples) };
    }
    return bank;
}

void reportRealTime (benchmark::State& run)
{
    run.counters["realtime"] = benchmark::Counter ((double) run.iterations() * blockSize / rate,
                                                   benchmark::Counter::kIsRate);
    run.counters["core"] = benchmark::Counter ((double) run.iterations() * blockSize / rate,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void setAll (quarn::Processor& processor, const char* word, float value)
{
    for (int t = 1; t <= 32; ++t)
        processor.setParameterNotifyingHost (word + juce::String (t), value);
}

// 32 tracks of eight-fold ratchets on every step with long notes and slow
// decays: the pool stays full, with a steal on every hit. The argument: 0
// plays dry, 1 with the default mix, 2 with every send and effect in use.
void fullVoicePool (benchmark::State& run)
{
    quarn::Processor processor (noiseBank());
    const auto effects = run.range (0);
    if (effects == 0)
        for (const char* unit : { "driveOn", "roomOn", "echoOn", "crushOn", "delayOn", "reverbOn" })
            processor.setParameterNotifyingHost (unit, 0.0f);
    if (effects == 2)
    {
        for (const char* word : { "toEcho", "toCrush", "toDelay", "toReverb" })
            setAll (processor, word, 40.0f);
        processor.setParameterNotifyingHost ("punch", 40.0f);
    }
    processor.prepareToPlay (rate, blockSize);
    processor.edit ([] (quarn::Sequence& s) {
        s = quarn::Sequence();
        s.host = false;
        s.tracks = 32;
        for (int t = 0; t < 32; ++t)
        {
            s.lanes[(size_t) t] = t % 16;
            for (auto& step : s.pageForWrite (0)[(size_t) t])
            {
                step.on = true;
                step.repeat = 8;
                step.len = 16;
            }
        }
    });
    setAll (processor, "decay", 100.0f);
    processor.setParameterNotifyingHost ("bpm", 120.0f);
    processor.play();

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int k = 0; k < 400; ++k)
        processor.processBlock (buffer, midi); // fill the pool
    for (auto _ : run)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportRealTime (run);
}
BENCHMARK (fullVoicePool)->Arg (0)->Arg (1)->Arg (2);

// The start-up pattern (factory program 0) on the real catalogue with the default mix.
void factoryProgram (benchmark::State& run)
{
    quarn::Processor processor;
    processor.prepareToPlay (rate, blockSize);
    processor.edit ([] (quarn::Sequence& s) { s.host = false; });
    processor.play();
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : run)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportRealTime (run);
}
BENCHMARK (factoryProgram);

void stoppedInstance (benchmark::State& run)
{
    quarn::Processor processor (noiseBank());
    processor.prepareToPlay (rate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int k = 0; k < 2000; ++k)
        processor.processBlock (buffer, midi); // let every tail die
    for (auto _ : run)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportRealTime (run);
}
BENCHMARK (stoppedInstance);
} // namespace

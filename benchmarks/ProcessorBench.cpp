// The whole processor as a host drives it: start-up of a second instance,
// processBlock of real programs at 44.1, 48 and 96 kHz in 256-frame blocks,
// and the document paths (state, one edit, MIDI export) of the largest
// pattern with audio clips. Real-time factors are audio seconds per CPU second.

#include "../tests/support/ProcessorAccess.h"
#include "clips/AudioRegion.h"
#include "clips/ClipDecoding.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "export/ProcessorClip.h"
#include "library/Programs.h"

#include <benchmark/benchmark.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace
{
using namespace quarn;
constexpr int blockSize = 256;

// The library stays built for the whole process once a benchmark here has
// used it, so that each run measures processing, not the library build
// (BankBench measures that; scripts/bench runs it in a process of its own).
std::shared_ptr<const Bank> library()
{
    static const auto held = acquireBank();
    return held;
}

void reportRealTime (benchmark::State& run, double rate)
{
    const double audioSeconds = (double) run.iterations() * blockSize / rate;
    run.counters["realtime"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    run.counters["core"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void playBlocks (benchmark::State& run, Processor& processor, double rate, int warmUpBlocks)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int k = 0; k < warmUpBlocks; ++k)
        processor.processBlock (buffer, midi);
    for (auto _ : run)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportRealTime (run, rate);
}

// A program as a host selects it, on the internal clock and playing.
void startProgram (Processor& processor, int program, double rate)
{
    processor.setCurrentProgram (program);
    processor.edit ([] (Sequence& s) { s.host = false; });
    processor.setNonRealtime (false);
    processor.prepareToPlay (rate, blockSize);
    processor.play();
}

// The factory groove with the most step hits per second of audio.
int densestProgram()
{
    static const int densest = [] {
        const auto bank = library();
        const auto& catalogue = programCatalogue();
        int best = 0;
        double bestRate = 0.0;
        for (int p = 0; p < catalogue.count(); ++p)
        {
            const auto s = catalogue.buildSequence (p, *bank);
            int hits = 0;
            for (int t = 0; t < s.tracks; ++t)
                for (int i = 0; i < s.length(); ++i)
                    if (const auto& step = s.stepAt (t, i); step.on)
                        hits += std::max (1, (int) step.repeat);
            const double perSecond = hits / (s.length() * 15.0 / catalogue.tempo (p));
            if (perSecond > bestRate)
                bestRate = perSecond, best = p;
        }
        return best;
    }();
    return densest;
}

// ---------------------------------------------------------------------------
// Start-up

// What a host waits for when it adds an instance while another one lives:
// parameters, program 0 and the audio copy, the library already built.
void secondInstance (benchmark::State& run)
{
    const Processor first (library());
    for (auto _ : run)
    {
        auto second = std::make_unique<Processor>();
        benchmark::DoNotOptimize (second.get());
        run.PauseTiming();
        second.reset();
        run.ResumeTiming();
    }
}
BENCHMARK (secondInstance)->Unit (benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------
// processBlock; the argument is the sample rate.

void stoppedSilent (benchmark::State& run)
{
    const double rate = (double) run.range (0);
    Processor processor (library());
    processor.prepareToPlay (rate, blockSize);
    playBlocks (run, processor, rate, 4000); // every start-up tail has died
}
BENCHMARK (stoppedSilent)->Arg (44100)->Arg (48000)->Arg (96000);

void factoryProgramZero (benchmark::State& run)
{
    const double rate = (double) run.range (0);
    Processor processor (library());
    startProgram (processor, 0, rate);
    playBlocks (run, processor, rate, 0);
}
BENCHMARK (factoryProgramZero)->Arg (44100)->Arg (48000)->Arg (96000);

void densestGroove (benchmark::State& run)
{
    const double rate = (double) run.range (0);
    Processor processor (library());
    const int program = densestProgram();
    startProgram (processor, program, rate);
    run.SetLabel (programCatalogue().name (program).toStdString() + " (program " + std::to_string (program) + ")");
    playBlocks (run, processor, rate, 0);
}
BENCHMARK (densestGroove)->Arg (44100)->Arg (48000)->Arg (96000);

void setEveryTrack (Processor& processor, const char* word, int tracks, float value)
{
    for (int t = 1; t <= tracks; ++t)
        processor.setParameterNotifyingHost (word + juce::String (t), value);
}

// 64 tracks of eight-fold ratchets with long notes and slow decays on the
// real library keep the 512-voice pool full; every track feeds every effect.
void fullPoolEveryEffect (benchmark::State& run)
{
    const double rate = (double) run.range (0);
    Processor processor (library());
    constexpr int tracks = 64;
    processor.edit ([] (Sequence& s) {
        const auto lanes = s.lanes;
        s = Sequence();
        s.host = false;
        s.tracks = tracks;
        for (int t = 0; t < tracks; ++t)
        {
            s.lanes[(size_t) t] = lanes[(size_t) (t % 16)] + t / 16;
            for (auto& step : s.pageForWrite (0)[(size_t) t])
                step = { true, 100, 100, 0, 8, 64, 16 };
        }
    });
    for (const char* unit : { "driveOn", "roomOn", "echoOn", "crushOn", "delayOn", "reverbOn" })
        processor.setParameterNotifyingHost (unit, 1.0f);
    for (const char* word : { "toDrive", "toRoom", "toEcho", "toCrush", "toDelay", "toReverb" })
        setEveryTrack (processor, word, tracks, 40.0f);
    setEveryTrack (processor, "decay", tracks, 100.0f);
    processor.setParameterNotifyingHost ("punch", 40.0f);
    processor.setParameterNotifyingHost ("bpm", 120.0f);
    processor.prepareToPlay (rate, blockSize);
    processor.play();
    playBlocks (run, processor, rate, (int) (rate / blockSize) * 4); // four seconds to fill the pool
    run.counters["voices"] = ProcessorTestAccess::engine (processor).voicePool().voicesInUse();
}
BENCHMARK (fullPoolEveryEffect)->Arg (44100)->Arg (48000)->Arg (96000);

// ---------------------------------------------------------------------------
// Audio clips (32 audio tracks playing: ClipBench)

std::shared_ptr<const ClipMedia> noiseClip (double seconds)
{
    const double rate = 48000.0;
    juce::AudioBuffer<float> audio (2, (int) (seconds * rate));
    juce::Random random (3);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (ch, i, (random.nextFloat() - 0.5f) * 0.2f);
    juce::MemoryBlock bytes;
    {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (new juce::MemoryOutputStream (bytes, false), rate, 2, 16, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
    juce::String error;
    return decodeClip ("noise.wav", std::move (bytes), error);
}

void setClip (Sequence& s, int track, const std::shared_ptr<const ClipMedia>& media)
{
    auto region = std::make_shared<AudioRegion>();
    setMedia (*region, media);
    region->loop = true;
    s.regions[(size_t) track] = std::move (region);
    s.pageForWrite (0)[(size_t) track][0].on = true;
}

// ---------------------------------------------------------------------------
// The largest pattern: 256 tracks over 1,024 steps, every step set, with a
// one-second clip on every eighth track.

Sequence largestPattern (const std::shared_ptr<const ClipMedia>& media)
{
    Sequence s;
    s.tracks = maxTracks;
    s.count = maxBlocks;
    for (int b = 0; b < maxBlocks; ++b)
        for (auto& row : s.pageForWrite (b))
            for (int i = 0; i < stepsPerBlock; ++i)
                row[(size_t) i] = { i % 2 == 0, (uint8_t) (1 + i * 7), 90, (int8_t) (i - 8), (uint8_t) (1 + i % 3), 64,
                                    3 };
    for (int t = 0; t < maxTracks; t += 8)
        setClip (s, t, media);
    return s;
}

struct LargestPattern
{
    LargestPattern()
    {
        const auto media = noiseClip (1.0);
        processor.edit ([&media] (Sequence& s) { s = largestPattern (media); });
        processor.prepareToPlay (48000.0, blockSize);
    }
    Processor processor { library() };
};

void saveAndRestoreWithClips (benchmark::State& run)
{
    LargestPattern fixture;
    juce::MemoryBlock block;
    for (auto _ : run)
    {
        block.reset();
        fixture.processor.getStateInformation (block);
        benchmark::DoNotOptimize (fixture.processor.restore (block.getData(), (int) block.getSize()));
    }
    run.counters["bytes"] = (double) block.getSize();
}
BENCHMARK (saveAndRestoreWithClips)->Unit (benchmark::kMillisecond);

// One step through Processor::edit and the block that copies its page to the audio side.
void editOneStepWithClips (benchmark::State& run)
{
    LargestPattern fixture;
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    int n = 0;
    for (auto _ : run)
    {
        fixture.processor.edit (
            [n] (Sequence& s) { s.pageForWrite (n % maxBlocks)[1][0].vel = (uint8_t) (1 + n % 127); });
        fixture.processor.processBlock (buffer, midi);
        ++n;
    }
}
BENCHMARK (editOneStepWithClips)->Unit (benchmark::kMicrosecond);

void midiExportWithClips (benchmark::State& run)
{
    LargestPattern fixture;
    MidiClipSettings settings;
    settings.exportRange = static_cast<int> (ExportRange::fullPattern);
    const auto pattern = fixture.processor.snapshot();
    for (auto _ : run)
    {
        juce::MemoryOutputStream out;
        buildProcessorClip (fixture.processor, pattern, 124.0, settings, -1).writeTo (out, 1);
        benchmark::DoNotOptimize (out.getDataSize());
    }
}
BENCHMARK (midiExportWithClips)->Unit (benchmark::kMillisecond);
} // namespace

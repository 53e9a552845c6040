/*
 * Times the import of a long WAV file, and the playback of 32 looped clips, first through the
 * whole processor and then through the clip player alone. The noise comes from fixed seeds, so
 * repeated runs work on the same samples. Both playback benchmarks use the same clip settings and
 * block size and report "core" by the same formula, so their figures can be set against each
 * other. Files, clips and patterns are prepared before the timed loops.
 */
#include "clips/AudioRegion.h"
#include "clips/ClipDecoding.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "engine/ClipPlayer.h"
#include "engine/ParameterCache.h"
#include "engine/TrackAccumulators.h"
#include "library/Bank.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;

// A 10-minute stereo 48 kHz 16-bit WAV of noise, written once per run.
const juce::File& tenMinuteWav()
{
    // Must come before the flag below, whose initialiser writes into this file. Being static, it
    // keeps the file until the process ends and then deletes it.
    static const juce::TemporaryFile temp (".wav");
    static const bool written = [] {
        juce::AudioBuffer<float> chunk (2, 48000);
        juce::Random random (3);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < chunk.getNumSamples(); ++i)
                chunk.setSample (c, i, (random.nextFloat() - 0.5f) * 0.5f);
        juce::WavAudioFormat wav;
        // The writer takes over the stream. It is destroyed when the lambda returns, which
        // completes the WAV header before the file is handed out.
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (new juce::FileOutputStream (temp.getFile()), rate, 2, 16, {}, 0));
        // One second of noise is written 600 times, so only 48,000 frames are held in memory for a
        // file of 28,800,000.
        for (int second = 0; second < 600; ++second)
            writer->writeFromAudioSampleBuffer (chunk, 0, chunk.getNumSamples());
        return true;
    }();
    juce::ignoreUnused (written);
    return temp.getFile();
}

// Reading and decoding the file: what blocks the message thread on import.
void importTenMinuteWav (benchmark::State& run)
{
    // Fetched outside the loop, so that creating the file is not timed.
    const auto& file = tenMinuteWav();
    for (auto _ : run)
    {
        juce::String error;
        auto clip = quarn::importClipFile (file, error);
        if (clip == nullptr || clip->length() != 600 * 48000)
            run.SkipWithError (error.toRawUTF8());
        benchmark::DoNotOptimize (clip);
    }
}
BENCHMARK (importTenMinuteWav)->Unit (benchmark::kMillisecond)->Iterations (5);

// Makes a stereo clip in memory: 20 seconds at 44.1 kHz give 882,000 frames. Samples stay within
// 0.025 of zero, so 32 such clips summed at unity gain stay within 0.8. The overview is built
// last, once the samples are in place.
std::shared_ptr<const quarn::ClipMedia> noiseClip (int seconds, double clipRate)
{
    auto media = std::make_shared<quarn::ClipMedia>();
    media->sampleRate = clipRate;
    media->audio.setSize (2, (int) (seconds * clipRate));
    juce::Random random (11);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < media->length(); ++i)
            media->audio.setSample (c, i, (random.nextFloat() - 0.5f) * 0.05f);
    media->buildOverview();
    return media;
}

// Gives the processor a bank with a single silent sound, so that the clips are the only sound
// source with a signal.
std::shared_ptr<const quarn::Bank> oneSoundBank()
{
    auto bank = std::make_shared<quarn::Bank>();
    bank->sounds.resize (1);
    bank->sounds[0].samples = { std::vector<float> (32000, 0.0f) };
    return bank;
}

// 32 audio tracks whose looped stereo clips (44.1 kHz, tuned, so every frame
// interpolates) all sound in every frame. The argument: 0 plays dry, 1 with
// the default mix. "core" is the share of one core the playback takes.
void thirtyTwoAudioTracks (benchmark::State& run)
{
    quarn::Processor processor (oneSoundBank());
    if (run.range (0) == 0)
        for (const char* unit : { "driveOn", "roomOn", "echoOn", "crushOn", "delayOn", "reverbOn" })
            processor.setParameterNotifyingHost (unit, 0.0f);
    // Tunings run from -2 to 2: track 1 gets -1, track 4 gets 2 and track 5 gets -2. Where the
    // tuning is 0, the step from 44.1 to 48 kHz still calls for interpolation.
    for (int t = 1; t <= 32; ++t)
        processor.setParameterNotifyingHost ("tune" + juce::String (t), (float) (t % 5) - 2.0f);
    processor.prepareToPlay (rate, blockSize);
    const auto clip = noiseClip (20, 44100.0);
    processor.edit ([&clip] (quarn::Sequence& s) {
        s = quarn::Sequence();
        s.host = false;
        s.tracks = 32;
        for (int t = 0; t < 32; ++t)
        {
            auto region = std::make_shared<quarn::AudioRegion>();
            // Each track has a region of its own, but all 32 are given the same clip.
            quarn::setMedia (*region, clip);
            region->loop = true;
            s.regions[(size_t) t] = region;
        }
    });
    processor.setParameterNotifyingHost ("bpm", 120.0f);
    processor.play();

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    // 200 blocks are 51,200 frames, a little over one second, played untimed so that the start of
    // playback stays out of the figure.
    for (int k = 0; k < 200; ++k)
        processor.processBlock (buffer, midi);
    for (auto _ : run)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    // Iterations times 256 / 48000 is the audio rendered, in seconds. The rate flag divides it by
    // the time taken and the invert flag turns the result over: 1,000 blocks are 5.33 s of audio,
    // and if they take 0.2 s the counter shows 0.0375.
    run.counters["core"] = benchmark::Counter ((double) run.iterations() * blockSize / rate,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (thirtyTwoAudioTracks)->Arg (0)->Arg (1);

// The clip player alone on the same 32 tracks: its share of the cost above.
void thirtyTwoClipEntries (benchmark::State& run)
{
    // The parameter cache only points at these values, so they have to outlive its use by the
    // player.
    std::array<std::atomic<float>, quarn::maxTracks> tune {}, volume {};
    quarn::ParameterCache parameters;
    for (int t = 0; t < quarn::maxTracks; ++t)
    {
        tune[(size_t) t] = (float) (t % 5) - 2.0f;
        parameters.tune[(size_t) t] = &tune[(size_t) t];
        parameters.volume[(size_t) t] = &volume[(size_t) t];
    }
    quarn::Sequence pattern;
    pattern.tracks = 32;
    const auto clip = noiseClip (20, 44100.0);
    for (int t = 0; t < 32; ++t)
    {
        auto region = std::make_shared<quarn::AudioRegion>();
        quarn::setMedia (*region, clip);
        region->loop = true;
        pattern.regions[(size_t) t] = region;
    }
    std::array<double, quarn::maxTracks> position {};
    std::array<float, quarn::maxTracks> gain {};
    position.fill (-1.0);
    quarn::ClipVoices voices { position, gain };
    quarn::ClipPlayer player;
    quarn::TrackAccumulators out;
    double at = 0.0;
    for (auto _ : run)
    {
        // Time is counted in steps of 6,000 frames, a sixteenth note at 120 bpm and 48 kHz. A
        // block moves it on by 256 / 6000, about 0.043 steps, and it wraps at 16 steps, after 375
        // blocks.
        const quarn::ClipTimeline timeline { true, at, 6000.0, 0, pattern.length() };
        player.beginBlock (pattern, parameters, rate, true, true, voices);
        player.render (timeline, 0, 0, blockSize, voices, out);
        // Empties the accumulators for the next block; this is part of the timed work.
        out.clear();
        at = std::fmod (at + blockSize / 6000.0, 16.0);
    }
    run.counters["core"] = benchmark::Counter ((double) run.iterations() * blockSize / rate,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (thirtyTwoClipEntries);
} // namespace

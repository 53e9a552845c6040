/*
 * Times the MIDI export of the largest pattern in two ways: written to memory, and written to a
 * file as a drag does. Pattern, sound names and audible flags are made before the loops, so only
 * building and writing the clip are timed. Each iteration exports the same data.
 */
#include "export/MidiClip.h"
#include "export/MidiClipFile.h"

#include <benchmark/benchmark.h>

namespace
{
// A full pattern: 256 tracks over 1,024 steps, every step on, with ratchets
// and micro shifts on some of them and a third of the chance at 50 %.
quarn::Sequence fullPattern()
{
    quarn::Sequence s;
    s.tracks = quarn::maxTracks;
    s.count = quarn::maxBlocks;
    s.swing = 30;
    for (int b = 0; b < quarn::maxBlocks; ++b)
    {
        // Has to be a reference: the steps set below must land in the sequence's own page.
        auto& page = s.pageForWrite (b);
        for (int t = 0; t < quarn::maxTracks; ++t)
            for (int i = 0; i < quarn::stepsPerBlock; ++i)
            {
                auto& step = page[(size_t) t][(size_t) i];
                step.on = true;
                // Steps 3, 7, 11 and 15 of a block get three repeats, the others one.
                step.repeat = (uint8_t) (i % 4 == 3 ? 3 : 1);
                // Shifts cycle from -3 to 3, offset by one from track to track.
                step.ms = (int8_t) ((t + i) % 7 - 3);
                step.chance = (uint8_t) (t % 3 == 0 ? 50 : 100);
                step.len = (uint8_t) (1 + i % 4);
            }
    }
    return s;
}

// Only the names are filled in; the export runs without any audio.
std::vector<quarn::Sound> names()
{
    std::vector<quarn::Sound> sounds (quarn::maxTracks);
    for (int n = 0; n < quarn::maxTracks; ++n)
        sounds[(size_t) n].name = "Sound " + juce::String (n);
    return sounds;
}

void exportFullPattern (benchmark::State& run)
{
    const auto sequence = fullPattern();
    const auto sounds = names();
    std::array<bool, quarn::maxTracks> audible;
    // The array has no defined content until this fill.
    audible.fill (true);
    int64_t bytes = 0;
    for (auto _ : run)
    {
        const auto clip = quarn::buildMidiClip (sequence, sounds, audible, 124.0, 2, -1, false);
        juce::MemoryOutputStream out;
        clip.writeTo (out, 1);
        bytes = (int64_t) out.getDataSize();
        benchmark::DoNotOptimize (bytes);
    }
    // A plain counter, not averaged: it shows the size of the last file written.
    run.counters["fileBytes"] = (double) bytes;
}
BENCHMARK (exportFullPattern)->Unit (benchmark::kMillisecond);

// The drag path: build, hash and write, reusing the file from the second run on.
void dragFullPattern (benchmark::State& run)
{
    const auto sequence = fullPattern();
    const auto sounds = names();
    std::array<bool, quarn::maxTracks> audible;
    audible.fill (true);
    juce::File written;
    for (auto _ : run)
    {
        written = quarn::writeMidiClipFile (quarn::buildMidiClip (sequence, sounds, audible, 124.0, 2, -1, false));
        benchmark::DoNotOptimize (written);
    }
    // Deleted only after the loop, because later iterations reuse the file.
    written.deleteFile();
}
BENCHMARK (dragFullPattern)->Unit (benchmark::kMillisecond);
} // namespace

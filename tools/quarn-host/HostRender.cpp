/*
 * Renders six seconds of one program offline, as fast as the plug-in can process, with a few notes
 * added over it. Each pass builds the block's notes, processes it, advances the clock and copies
 * the output into one long buffer. That buffer is then checked for non-finite samples and a
 * sensible peak, and written as a 16-bit WAV file.
 */
#include "HostRender.h"

#include "HostChecks.h"
#include "HostClock.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <iostream>

namespace quarnhost
{
namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int seconds = 6;
    constexpr int program = 3;

    // The notes a player adds over the pattern: a snare on the drum channel
    // every half second, and a held note on a pitched channel.
    juce::MidiBuffer notesFor (juce::int64 blockStart)
    {
        juce::MidiBuffer midi;
        const auto half = (juce::int64) (sampleRate / 2);
        // Rounds the block start up to the next multiple of 24000 samples. For the block at 23552
        // that is 24000, so the note sits at offset 448; a start that is already a multiple is
        // kept.
        for (auto at = (blockStart + half - 1) / half * half; at < blockStart + blockSize; at += half)
            midi.addEvent (juce::MidiMessage::noteOn (10, 38, (juce::uint8) 100), (int) (at - blockStart));
        // On at sample 48000 and off at 120000, so the note is held for 1.5 seconds. The first
        // falls in the block at 47616, at offset 384.
        const auto noteOn = (juce::int64) sampleRate, noteOff = (juce::int64) (sampleRate * 2.5);
        if (noteOn >= blockStart && noteOn < blockStart + blockSize)
            midi.addEvent (juce::MidiMessage::noteOn (11, 48, (juce::uint8) 90), (int) (noteOn - blockStart));
        if (noteOff >= blockStart && noteOff < blockStart + blockSize)
            midi.addEvent (juce::MidiMessage::noteOff (11, 48), (int) (noteOff - blockStart));
        return midi;
    }

    bool write (const juce::AudioBuffer<float>& audio, const juce::File& out)
    {
        out.getParentDirectory().createDirectory();
        // JUCE opens an existing file for appending, so an old render has to go first.
        out.deleteFile();
        std::unique_ptr<juce::OutputStream> stream (out.createOutputStream().release());
        if (stream == nullptr)
            return false;
        juce::WavAudioFormat wav;
        // The writer takes over the stream only if it is created; on failure `stream` still owns
        // it and frees it.
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (stream.get(), sampleRate, (unsigned) audio.getNumChannels(), 16, {}, 0));
        if (writer == nullptr)
            return false;
        stream.release(); // the writer owns it now
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
} // namespace

bool renderProgram (const juce::String& bundlePath, const juce::File& out)
{
    juce::String error;
    auto loaded = load (bundlePath, error, sampleRate, blockSize);
    if (! expect (loaded.instance != nullptr, "plug-in loads: " + error))
        return false;
    auto& plugin = *loaded.instance;
    // Program indices start at 0, so index 3 needs at least four programs.
    if (! expect (plugin.getNumPrograms() > program, "programs: " + juce::String (plugin.getNumPrograms())))
        return false;
    plugin.setCurrentProgram (program);
    expect (true, "program " + juce::String (program) + ": " + plugin.getProgramName (program));

    HostClock clock;
    plugin.setPlayHead (&clock);
    plugin.prepareToPlay (sampleRate, blockSize);
    const int total = (int) sampleRate * seconds;
    juce::AudioBuffer<float> audio (2, total);
    juce::AudioBuffer<float> block (2, blockSize);
    for (int start = 0; start < total; start += blockSize)
    {
        // 288000 samples are 562.5 blocks, so the last one has only 256 frames.
        const int frames = std::min (blockSize, total - start);
        // The final flag keeps the existing allocation when the block shrinks.
        block.setSize (2, frames, false, false, true);
        block.clear();
        auto midi = notesFor (start);
        plugin.processBlock (block, midi);
        // Advanced after processing, so the plug-in sees the position of the block's first sample.
        clock.advance (frames, sampleRate);
        for (int ch = 0; ch < 2; ++ch)
            audio.copyFrom (ch, start, block, ch, 0, frames);
    }
    plugin.releaseResources();
    // The clock is a local declared after `loaded` and is destroyed before the plug-in, which
    // mustn't keep a pointer to it.
    plugin.setPlayHead (nullptr);

    bool finite = true;
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < total; ++i)
            finite &= std::isfinite (audio.getSample (ch, i));
    const float peak = audio.getMagnitude (0, total);
    bool ok = expect (finite, "every sample is finite");
    ok &= expect (peak > 0.01f && peak <= 1.0f, "peak " + juce::String (peak, 4) + " (sound, below the clipper)");
    // `&=` doesn't short-circuit, so the file is written even when the checks above have failed
    // and can still be listened to.
    ok &= expect (write (audio, out), "wrote " + out.getFullPathName());
    return ok;
}
} // namespace quarnhost

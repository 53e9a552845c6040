#pragma once

#include "clips/AudioRegion.h"
#include "clips/ClipDecoding.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "support/ProcessorAccess.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <memory>
#include <random>

// A scripted session: what a producer's session does to one instance, in
// pieces the realtime session and the thread stress run share.
namespace quarntest::session
{
inline constexpr const char* effectUnits[] = { "driveOn", "roomOn", "echoOn", "crushOn", "delayOn", "reverbOn" };

// Every effect unit of the master and mix on.
inline void switchEffectsOn (quarn::Processor& p)
{
    for (const char* unit : effectUnits)
        p.setParameterNotifyingHost (unit, 1.0f);
}

// Every step of the first tracks on, with ratchets, micro shifts, chances
// and pitches spread over their ranges: as dense as a pattern gets.
inline void makeDense (quarn::Sequence& s, int tracks)
{
    s.tracks = tracks;
    s.count = 4;
    for (int b = 0; b < s.count; ++b)
    {
        auto& page = s.pageForWrite (b);
        for (int t = 0; t < tracks; ++t)
            for (int k = 0; k < quarn::stepsPerBlock; ++k)
            {
                auto& step = page[(size_t) t][(size_t) k];
                step.on = true;
                step.vel = (uint8_t) (40 + (t * 7 + k * 13) % 88);
                step.repeat = (uint8_t) (1 + (t + k) % 8);
                step.ms = (int8_t) ((t * 5 + k * 3) % 91 - 45);
                step.chance = (uint8_t) (50 + (k * 11) % 51);
                step.pitch = (uint8_t) (36 + (t * 3 + k) % 48);
                step.len = (uint8_t) (1 + k % 16);
            }
    }
}

// A clip decoded from a WAV file of a decaying stereo tone, as an import
// makes it (the clip keeps its file bytes, so a saved state carries it).
inline std::shared_ptr<const quarn::ClipMedia> toneClip (double rate = 48000.0, int length = 12000)
{
    juce::AudioBuffer<float> audio (2, length);
    for (int i = 0; i < length; ++i)
    {
        const float v = 0.5f * std::sin ((float) i * 0.05f) * std::exp (-(float) i / (float) length * 3.0f);
        audio.setSample (0, i, v);
        audio.setSample (1, i, -v);
    }
    juce::MemoryBlock bytes;
    {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (new juce::MemoryOutputStream (bytes, false), rate, 2, 16, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, length);
    }
    juce::String error;
    return quarn::decodeClip ("tone.wav", std::move (bytes), error);
}

// Puts a clip on a track, looping or once from a start step.
inline void putClip (quarn::Sequence& s, int track, std::shared_ptr<const quarn::ClipMedia> media, bool loop, int at)
{
    auto region = std::make_shared<quarn::AudioRegion>();
    quarn::setMedia (*region, std::move (media));
    region->loop = loop;
    region->at = at;
    region->fadeIn = 64;
    region->fadeOut = 64;
    s.regions[(size_t) track] = region;
    if (s.tracks <= track)
        s.tracks = track + 1;
}

// The MIDI a keyboard and a pad controller send within one block: drum keys
// on channel 10 and notes on pitched channels, with their note-offs.
inline void addMidi (juce::MidiBuffer& midi, int blockIndex, int blockSize)
{
    const int frame = (blockIndex * 37) % blockSize;
    const int key = 35 + blockIndex % 47;
    midi.addEvent (juce::MidiMessage::noteOn (10, key, (juce::uint8) (30 + blockIndex % 97)), frame);
    midi.addEvent (juce::MidiMessage::noteOff (10, key), blockSize - 1);
    const int channel = 1 + blockIndex % 9;
    midi.addEvent (juce::MidiMessage::noteOn (channel, 40 + blockIndex % 40, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOff (channel, 40 + (blockIndex + 5) % 40), frame);
    if (blockIndex % 16 == 0)
        midi.addEvent (juce::MidiMessage::allNotesOff (channel), blockSize / 2);
}

// Automation as a host sends it from its audio thread: plain setValue on a
// few parameters per block, spread over the whole table over the run.
class Automation
{
public:
    explicit Automation (quarn::Processor& p) : parameters (p.getParameters()) {}

    void apply (int blockIndex, int perBlock)
    {
        if (parameters.isEmpty())
            return;
        for (int k = 0; k < perBlock; ++k)
        {
            auto* parameter = parameters.getUnchecked ((next++) % parameters.size());
            parameter->setValue (value (random));
        }
        juce::ignoreUnused (blockIndex);
    }

private:
    juce::Array<juce::AudioProcessorParameter*> parameters;
    std::minstd_rand random { 1234 };
    std::uniform_real_distribution<float> value { 0.0f, 1.0f };
    int next = 0;
};

// True when every sample of the buffer is finite.
inline bool allFinite (const juce::AudioBuffer<float>& buffer, int frames)
{
    for (int c = 0; c < buffer.getNumChannels(); ++c)
    {
        const float* x = buffer.getReadPointer (c);
        for (int i = 0; i < frames; ++i)
            if (! std::isfinite (x[i]))
                return false;
    }
    return true;
}
} // namespace quarntest::session

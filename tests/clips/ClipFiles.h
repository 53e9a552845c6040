#pragma once

#include "clips/ClipDecoding.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>
#include <memory>

namespace quarn::testing
{
// Audio of a given shape whose samples follow a formula of channel and index.
inline juce::AudioBuffer<float> makeAudio (int channels, int length, const std::function<float (int, int)>& value = {})
{
    juce::AudioBuffer<float> audio (channels, length);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            audio.setSample (c, i, value ? value (c, i) : 0.5f * std::sin (0.01f * (float) i + (float) c));
    return audio;
}

inline std::unique_ptr<juce::AudioFormat> formatNamed (const juce::String& kind)
{
    if (kind == "wav")
        return std::make_unique<juce::WavAudioFormat>();
    if (kind == "aiff")
        return std::make_unique<juce::AiffAudioFormat>();
    if (kind == "flac")
        return std::make_unique<juce::FlacAudioFormat>();
    if (kind == "ogg")
        return std::make_unique<juce::OggVorbisAudioFormat>();
    return nullptr;
}

// The audio encoded in memory by `format`'s writer; empty when the writer
// refuses the shape.
inline juce::MemoryBlock encodeWith (juce::AudioFormat& format, const juce::AudioBuffer<float>& audio, double rate,
                                     int bits, int quality)
{
    juce::MemoryBlock bytes;
    auto* stream = new juce::MemoryOutputStream (bytes, false);
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (stream, rate, (unsigned int) audio.getNumChannels(), bits, {}, quality));
    if (writer == nullptr)
    {
        delete stream;
        return {};
    }
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset();
    return bytes;
}

// The same by the writer named ("wav", "aiff", "flac", "ogg").
inline juce::MemoryBlock encode (const juce::String& kind, const juce::AudioBuffer<float>& audio, double rate,
                                 int bits = 16)
{
    auto format = formatNamed (kind);
    return encodeWith (*format, audio, rate, kind == "ogg" ? 32 : bits, kind == "ogg" ? 5 : 0);
}

inline std::shared_ptr<const ClipMedia> decodeOrFail (const juce::MemoryBlock& bytes, const char* name = "clip.wav")
{
    juce::String error;
    return decodeClip (name, bytes, error);
}

// A clip decoded from a 32-bit float WAV of the audio.
inline std::shared_ptr<const ClipMedia> makeClip (const juce::AudioBuffer<float>& audio, double rate,
                                                  const char* name = "clip.wav")
{
    return decodeOrFail (encode ("wav", audio, rate, 32), name);
}

// A temporary folder removed with its contents at the end of a test.
struct TempFolder
{
    juce::File folder = juce::File::createTempFile ("quarn-clips");
    TempFolder() { folder.createDirectory(); }
    ~TempFolder() { folder.deleteRecursively(); }

    juce::File write (const char* name, const juce::MemoryBlock& bytes) const
    {
        auto file = folder.getChildFile (name);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    }
};
} // namespace quarn::testing

#include "clips/ClipDecoding.h"
#include "clips/Mpg123AudioFormat.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace quarn
{
namespace
{
    std::unique_ptr<juce::AudioFormatReader> openReader (const juce::MemoryBlock& bytes)
    {
        juce::AudioFormatManager formats;
        registerClipFormats (formats);
        // The stream reads the caller's block in place; the readers only live
        // inside decodeClip, while the block does.
        auto stream = std::make_unique<juce::MemoryInputStream> (bytes.getData(), bytes.getSize(), false);
        return std::unique_ptr<juce::AudioFormatReader> (formats.createReaderFor (std::move (stream)));
    }

    bool acceptableShape (const juce::AudioFormatReader& reader)
    {
        // Under 8 bits a sample has no whole byte, and JUCE's AIFF reader then
        // divides by a frame size of 0; no format has samples over 64 bits.
        const double rate = reader.sampleRate;
        return reader.lengthInSamples >= 2 && (reader.numChannels == 1 || reader.numChannels == 2)
            && reader.bitsPerSample >= 8 && reader.bitsPerSample <= 64 && std::isfinite (rate) && rate >= minClipRate
            && rate <= maxClipRate;
    }

    uint32_t bigEndian32 (const uint8_t* p) noexcept
    {
        return (uint32_t) p[0] << 24 | (uint32_t) p[1] << 16 | (uint32_t) p[2] << 8 | (uint32_t) p[3];
    }

    uint32_t littleEndian32 (const uint8_t* p) noexcept
    {
        return (uint32_t) p[3] << 24 | (uint32_t) p[2] << 16 | (uint32_t) p[1] << 8 | (uint32_t) p[0];
    }

    bool isOneOf (const uint8_t* id, std::initializer_list<const char*> names) noexcept
    {
        for (const char* name : names)
            if (std::memcmp (id, name, 4) == 0)
                return true;
        return false;
    }

    // JUCE's WAV and AIFF readers allocate what some metadata chunks declare
    // before reading them ("bext", "smpl", "inst" and "cue " in WAV, "INST" in
    // AIFF), so a few crafted bytes can ask for 4 GiB, and crash the reader
    // where that allocation fails. No real chunk is longer than the file
    // around it. The chunks are walked as each reader walks them.
    bool declaresImpossibleMetadataChunk (const juce::MemoryBlock& bytes) noexcept
    {
        const auto* data = static_cast<const uint8_t*> (bytes.getData());
        const uint64_t size = bytes.getSize();
        if (size < 12)
            return false;
        const bool aiff = isOneOf (data, { "FORM" }) && isOneOf (data + 8, { "AIFF", "AIFC" });
        const bool wav = isOneOf (data, { "RIFF", "RF64" }) && isOneOf (data + 8, { "WAVE" });
        for (uint64_t at = 12; (aiff || wav) && at + 8 <= size;)
        {
            const auto* id = data + at;
            const uint64_t length = aiff ? bigEndian32 (id + 4) : littleEndian32 (id + 4);
            const uint64_t end = at + 8 + length;
            const bool allocated = aiff ? isOneOf (id, { "INST" })
                                        : isOneOf (id, { "bext", "smpl", "inst", "INST", "cue " });
            if (allocated && end > size)
                return true;
            // Chunks start on even bytes: AIFF pads by position, WAV by length.
            at = end + (aiff ? (end & 1) : (length & 1));
        }
        return false;
    }

    void zeroNonFinite (juce::AudioBuffer<float>& audio)
    {
        for (int c = 0; c < audio.getNumChannels(); ++c)
        {
            float* data = audio.getWritePointer (c);
            for (int i = 0; i < audio.getNumSamples(); ++i)
                if (! std::isfinite (data[i]))
                    data[i] = 0.0f;
        }
    }
} // namespace

std::shared_ptr<const ClipMedia> decodeClip (const juce::String& name, juce::MemoryBlock bytes, juce::String& error)
{
    if ((int64_t) bytes.getSize() > maxClipFileBytes)
    {
        error = clipMessages::fileTooLarge;
        return nullptr;
    }

    if (declaresImpossibleMetadataChunk (bytes))
    {
        error = clipMessages::unsupported;
        return nullptr;
    }
    auto reader = openReader (bytes);
    if (reader == nullptr || ! acceptableShape (*reader))
    {
        error = clipMessages::unsupported;
        return nullptr;
    }

    const int64_t length = reader->lengthInSamples;
    const int channels = (int) reader->numChannels;
    if (length * channels * 4 > maxDecodedClipBytes)
    {
        error = clipMessages::decodedTooLarge;
        return nullptr;
    }

    auto media = std::make_shared<ClipMedia>();
    media->name = name;
    media->sampleRate = reader->sampleRate;
    media->audio.setSize (channels, (int) length, false, true, false);
    if (! reader->read (&media->audio, 0, (int) length, 0, true, channels > 1))
    {
        error = clipMessages::undecodable;
        return nullptr;
    }
    reader.reset();

    zeroNonFinite (media->audio);
    media->buildOverview();
    media->bytes = std::move (bytes);
    return media;
}

std::shared_ptr<const ClipMedia> importClipFile (const juce::File& file, juce::String& error)
{
    const int64_t size = file.getSize();
    if (size <= 0 || size > maxClipFileBytes)
    {
        error = clipMessages::badFileSize;
        return nullptr;
    }

    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes) || bytes.getSize() == 0)
    {
        error = clipMessages::unreadable;
        return nullptr;
    }
    return decodeClip (file.getFileName(), std::move (bytes), error);
}
} // namespace quarn

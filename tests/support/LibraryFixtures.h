#pragma once

// Small in-memory sound libraries: FLAC files, stored ZIP archives of them,
// and catalogue documents, as the library build reads them.

#include "library/Catalogue.h"
#include "library/GainMatching.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace quarn::fixtures
{
// A decaying tone of the given length and level.
inline std::vector<float> tone (int length, double level, double cycles = 40.0)
{
    std::vector<float> samples ((size_t) length);
    for (int i = 0; i < length; ++i)
        samples[(size_t) i] = (float) (level * std::sin (cycles * juce::MathConstants<double>::twoPi * i / length)
                                       * std::exp (-3.0 * i / length));
    return samples;
}

// A 16-bit FLAC file at 32 kHz with one buffer per channel.
inline juce::MemoryBlock flacFile (const std::vector<std::vector<float>>& channels)
{
    juce::MemoryBlock bytes;
    {
        juce::FlacAudioFormat flac;
        std::unique_ptr<juce::AudioFormatWriter> writer (flac.createWriterFor (
            new juce::MemoryOutputStream (bytes, false), 32000.0, (unsigned int) channels.size(), 16, {}, 0));
        std::vector<const float*> pointers;
        for (const auto& c : channels)
            pointers.push_back (c.data());
        writer->writeFromFloatArrays (pointers.data(), (int) pointers.size(), (int) channels[0].size());
    }
    return bytes;
}

inline juce::MemoryBlock flacFile (const std::vector<float>& mono)
{
    return flacFile (std::vector<std::vector<float>> { mono });
}

inline juce::MemoryBlock textFile (const char* text)
{
    return juce::MemoryBlock (text, std::strlen (text));
}

// A ZIP archive of stored entries, in the order given.
inline juce::MemoryBlock zipArchive (const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
{
    juce::ZipFile::Builder builder;
    for (const auto& [name, bytes] : entries)
        builder.addEntry (new juce::MemoryInputStream (bytes, true), 0, name, juce::Time (1980, 0, 1, 0, 0));
    juce::MemoryBlock archive;
    juce::MemoryOutputStream out (archive, false);
    builder.writeToStream (out, nullptr);
    out.flush();
    return archive;
}

inline ArchiveBytes bytesOf (const juce::MemoryBlock& block)
{
    return { block.getData(), block.getSize() };
}

inline std::vector<ArchiveBytes> bytesOf (std::initializer_list<const juce::MemoryBlock*> blocks)
{
    std::vector<ArchiveBytes> out;
    for (const auto* block : blocks)
        out.push_back (bytesOf (*block));
    return out;
}

// What JUCE's FLAC reader gives back for samples written as 16-bit FLAC.
inline std::vector<float> readBack (const std::vector<float>& samples)
{
    const auto bytes = flacFile (samples);
    juce::FlacAudioFormat flac;
    std::unique_ptr<juce::AudioFormatReader> reader (
        flac.createReaderFor (new juce::MemoryInputStream (bytes, false), true));
    juce::AudioBuffer<float> buffer (1, (int) reader->lengthInSamples);
    reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, false);
    return { buffer.getReadPointer (0), buffer.getReadPointer (0) + buffer.getNumSamples() };
}

// The buffer a file holding these samples decodes to: read back, normalised.
inline std::vector<float> normalised (const std::vector<float>& samples)
{
    auto decoded = readBack (samples);
    normaliseSample (decoded);
    return decoded;
}
} // namespace quarn::fixtures

namespace juce
{
inline void PrintTo (const String& s, std::ostream* os)
{
    *os << '"' << s << '"';
}

inline void PrintTo (const StringArray& a, std::ostream* os)
{
    *os << '[' << a.joinIntoString (", ") << ']';
}
} // namespace juce

/*
 * Lists the entries of in-memory ZIP archives, decodes them in parallel and collects the buffers
 * by file name. The entry list is fixed in the constructor, and its positions tie each decoded
 * result back to its name. The archive bytes are not copied, so they must stay valid as long as
 * the set is used.
 */
#include "library/SampleDecoding.h"

#include "library/GainMatching.h"
#include "library/ParallelJobs.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <limits>

namespace quarn
{
namespace
{
    // Hands every reader of an archive its own stream over the same bytes,
    // so that entries can be read on several threads without copying.
    class MemorySource : public juce::InputSource
    {
    public:
        explicit MemorySource (ArchiveBytes bytes) : bytes (bytes) {}

        juce::InputStream* createInputStream() override
        {
            // The false argument makes the stream read the caller's bytes directly instead of
            // copying them.
            return new juce::MemoryInputStream (bytes.data, bytes.size, false);
        }
        juce::InputStream* createInputStreamFor (const juce::String&) override { return nullptr; }
        juce::int64 hashCode() const override { return (juce::int64) (juce::pointer_sized_int) bytes.data; }

    private:
        ArchiveBytes bytes;
    };
} // namespace

ArchiveSet::ArchiveSet (const std::vector<ArchiveBytes>& sources)
{
    for (const auto& source : sources)
    {
        if (source.data == nullptr || source.size == 0)
            continue;
        // The ZipFile owns the source. It sits behind a unique_ptr so that the pointers held by
        // the entries survive growth of the vector.
        archives.push_back (std::make_unique<juce::ZipFile> (new MemorySource (source)));
        auto* zip = archives.back().get();
        for (int i = 0; i < zip->getNumEntries(); ++i)
            entries.push_back ({ zip, i, zip->getEntry (i)->filename });
    }
}

ArchiveSet::~ArchiveSet() = default;

DecodedEntry ArchiveSet::decode (size_t entry) const
{
    // There is no range check: entry must be below entryCount().
    const auto& e = entries[entry];
    auto* stream = e.archive->createStreamForEntry (e.index);
    if (stream == nullptr)
        return {};
    juce::FlacAudioFormat flac;
    // The true argument hands the stream over, so it is deleted even when no reader can be made.
    std::unique_ptr<juce::AudioFormatReader> reader (flac.createReaderFor (stream, true));
    if (reader == nullptr || reader->lengthInSamples > std::numeric_limits<int>::max())
        return {};

    DecodedEntry decoded;
    decoded.readable = true;
    // An entry of zero length still counts as readable and yields an empty buffer.
    const auto length = (int) std::max<juce::int64> (0, reader->lengthInSamples);
    decoded.samples.resize ((size_t) length);
    // One destination channel, so further channels of the file are not kept.
    float* channels[] = { decoded.samples.data() };
    if (length > 0)
        reader->read (channels, 1, 0, length);
    normaliseSample (decoded.samples);
    return decoded;
}

SampleTable ArchiveSet::tableFrom (std::vector<DecodedEntry>&& decoded) const
{
    SampleTable table;
    // Walking in entry order is what lets a later duplicate name win, whichever thread finished
    // first.
    for (size_t i = 0; i < decoded.size() && i < entries.size(); ++i)
        if (decoded[i].readable)
            table[entries[i].name] = std::move (decoded[i].samples);
    return table;
}

SampleTable decodeArchives (const std::vector<ArchiveBytes>& archives)
{
    const ArchiveSet set (archives);
    // Sized before the jobs start, so each job writes its own slot and needs no lock.
    std::vector<DecodedEntry> decoded (set.entryCount());
    runJobs (decoded.size(), [&] (size_t i) { decoded[i] = set.decode (i); });
    return set.tableFrom (std::move (decoded));
}
} // namespace quarn

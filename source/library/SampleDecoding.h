#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <memory>
#include <vector>

namespace quarn
{
// The bytes of one ZIP archive of FLAC files, read in place.
struct ArchiveBytes
{
    const void* data = nullptr;
    size_t size = 0;
};

// Archive entry file name to its decoded, normalised mono buffer; lives only
// while a Bank is built.
using SampleTable = std::map<juce::String, std::vector<float>>;

// One entry's outcome: no buffer at all when it was not a readable FLAC file.
struct DecodedEntry
{
    bool readable = false;
    std::vector<float> samples;
};

// The entries of a list of in-memory archives, in archive order and entry
// order within each. Entries decode independently, so several threads may
// call decode() at once.
class ArchiveSet
{
public:
    explicit ArchiveSet (const std::vector<ArchiveBytes>& archives);
    ~ArchiveSet();

    size_t entryCount() const noexcept { return entries.size(); }
    const juce::String& entryName (size_t entry) const { return entries[entry].name; }

    // Decodes the first channel of entry's FLAC file to float and normalises it.
    DecodedEntry decode (size_t entry) const;

    // Files the decoded entries under their names; a later entry of the same
    // name replaces an earlier one.
    SampleTable tableFrom (std::vector<DecodedEntry>&& decoded) const;

private:
    struct Entry
    {
        juce::ZipFile* archive;
        int index;
        juce::String name;
    };
    std::vector<std::unique_ptr<juce::ZipFile>> archives;
    std::vector<Entry> entries;
};

// Decodes every entry of every archive into a table (on several threads).
SampleTable decodeArchives (const std::vector<ArchiveBytes>& archives);
} // namespace quarn

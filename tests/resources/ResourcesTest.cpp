// Checks of the committed sound library in resources/: the documents, the
// archives they name, the stored audio, the timbres, and the provenance of
// every file. Reads the files from the folder, not from the embedded copy.

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace
{
// The index is the family number used in the documents. The texts serve only in failure messages,
// but the list must keep familyCount entries because the tests index it up to that number.
const char* const familyTable[] = {
    "Kick",         "Snare",           "Hi-hat",           "Rim / Stick", "Tom / Timpani",    "Metal / Cymbal",
    "Clap",         "Shaker / Jingle", "Wood / Clave",     "Bell",        "Tuned percussion", "Hand drum",
    "FX / Texture", "Pitched bass",    "Concert bass drum"
};
constexpr int familyCount = 15;
constexpr int minimumPerFamily = 30;
constexpr int minimumBankSize = 1570;
constexpr int minSamples = 2689;   // 0.084 s at 32 kHz
constexpr int maxSamples = 224000; // 7 s

// The sounds the engine synthesises itself: kit names per source, instruments with their families.
const char* const originalKits[3][8] = { { "Circuit", "Velvet", "Wire", "Ember", "Hollow", "Chrome", "Dust", "Pulse" },
                                         { "Vector", "Prism", "Ion", "Quartz", "Lattice", "Pixel", "Alloy", "Phase" },
                                         { "Debris", "Tidal", "Spark", "Fault", "Orbit", "Glass", "Static", "Comet" } };
// The second number is the family, not the instrument's place in the list: both hats are family 2,
// and "Zap", the twelfth entry, is family 12.
const std::pair<const char*, int> originalInstruments[12] = { { "Kick", 0 },  { "Snare", 1 },    { "Closed Hat", 2 },
                                                              { "Rim", 3 },   { "Low Tom", 4 },  { "Metal Hit", 5 },
                                                              { "Clap", 6 },  { "Open Hat", 2 }, { "Shaker", 7 },
                                                              { "Clave", 8 }, { "Bell", 9 },     { "Zap", 12 } };

// Matched as exact text including case, so a licence spelled differently in a document fails even
// if it means the same.
const juce::StringArray allowedLicences { "CC0-1.0",      "public-domain",    "MIT",
                                          "BSD-3-Clause", "GPL-2.0-or-later", "GPL-3.0-or-later",
                                          "CC-BY-3.0",    "CC-BY-SA-3.0",     "CC-BY-SA-3.0-US" };
// The first word of a timbre comes from this list and the second from spectrumWords. Some entries
// contain spaces, so a timbre can only be split at its commas.
const juce::StringArray lengthWords { "short",     "short to medium",   "medium", "medium to sustained",
                                      "sustained", "short to sustained" };
const juce::StringArray spectrumWords { "bass-heavy", "midrange", "bright", "mixed spectrum" };

// One sound as its document describes it. The accessors read the JSON at each call and turn a
// missing property into an empty text or 0, so a missing family looks like family 0; a test that
// cares must look at the object itself.
struct Row
{
    juce::String document;
    int position = 0;
    juce::var object;
    juce::String name() const { return object["name"].toString(); }
    int family() const { return (int) object["family"]; }
    // Rows of acoustic.json all belong to one fixed collection, whatever the object holds.
    juce::String collection() const
    {
        return document == "acoustic.json" ? juce::String ("Acoustic / World & orchestra")
                                           : object["collection"].toString();
    }
    // Gives an empty list when "files" is missing or is no array, so that a test can report the
    // row by name.
    juce::StringArray files() const
    {
        juce::StringArray out;
        if (auto* a = object["files"].getArray())
            for (auto& f : *a)
                out.add (f.toString());
        return out;
    }
};

// The unpacked bytes of one entry, as they are both decoded and hashed by the tests.
struct StoredEntry
{
    juce::String archive;
    juce::MemoryBlock bytes;
};

// Kept apart from the entries map, which sorts by name and so cannot tell in what order an archive
// holds its files.
struct ArchiveOrder
{
    juce::String archive;
    juce::StringArray names; // in archive order
};

juce::File resources()
{
    return juce::File (QUARN_RESOURCES_DIR);
}

// Everything the tests look at, read once.
struct Library
{
    std::vector<Row> rows;
    std::map<juce::String, StoredEntry> entries;
    std::vector<ArchiveOrder> archives;
    // Faults met while reading are collected in these two lists and reported by a test later,
    // since the constructor itself checks nothing with the test framework.
    juce::StringArray duplicateEntries;
    juce::StringArray unstoredEntries;
    juce::var timbres;
    std::map<juce::String, int> originals; // name -> family

    // The library is built at the first call and shared by the tests from then on; it is const, so
    // no test can change what another one sees.
    static const Library& get()
    {
        static const Library library;
        return library;
    }

private:
    Library()
    {
        // The position restarts at 0 in each document because the file names are built from it. A
        // document that is missing or does not parse adds no rows.
        for (auto* doc : { "acoustic.json", "expansion.json", "design.json" })
        {
            auto parsed = juce::JSON::parse (resources().getChildFile (doc));
            if (auto* a = parsed.getArray())
                for (int i = 0; i < a->size(); ++i)
                    rows.push_back ({ doc, i, a->getReference (i) });
        }
        timbres = juce::JSON::parse (resources().getChildFile ("timbres.json"));
        // Builds 3 * 8 * 12 = 288 names such as "Circuit Kick". Two equal names would fall
        // together in the map.
        for (int a = 0; a < 3; ++a)
            for (int j = 0; j < 8; ++j)
                for (auto& [instrument, family] : originalInstruments)
                    originals[juce::String (originalKits[a][j]) + " " + instrument] = family;

        for (auto& file : resources().findChildFiles (juce::File::findFiles, false, "*.zip"))
        {
            juce::MemoryBlock raw;
            file.loadFileAsData (raw);
            // Needs the raw bytes, since juce::ZipFile finds its entries through the directory at
            // the end of the archive and not through the local headers.
            checkLocalHeaders (file.getFileName(), raw);
            juce::ZipFile zip (file);
            archives.push_back ({ file.getFileName(), {} });
            for (int i = 0; i < zip.getNumEntries(); ++i)
            {
                auto name = zip.getEntry (i)->filename;
                archives.back().names.add (name);
                std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (i));
                // If no stream can be opened the entry stays empty but is still recorded, so it
                // counts as stored and the FLAC test then reports it as unreadable.
                StoredEntry entry { file.getFileName(), {} };
                if (in != nullptr)
                    in->readIntoMemoryBlock (entry.bytes);
                // Must be asked before the assignment below, which replaces an entry of the same
                // name from this or an earlier archive.
                if (entries.count (name) != 0)
                    duplicateEntries.add (name);
                entries[name] = std::move (entry);
            }
        }
    }

    // Walks the local file headers: every entry must be stored (method 0) with
    // the fixed 1980-01-01 00:00 time stamp, so that rebuilding changes no byte.
    void checkLocalHeaders (const juce::String& archive, const juce::MemoryBlock& raw)
    {
        auto* p = static_cast<const uint8_t*> (raw.getData());
        size_t pos = 0, size = raw.getSize();
        // Zip fields are little-endian and may start at any offset, so they are put together byte
        // by byte instead of being read through a wider pointer.
        auto u16 = [&] (size_t at) { return (uint32_t) p[at] | ((uint32_t) p[at + 1] << 8); };
        auto u32 = [&] (size_t at) { return u16 (at) | (u16 (at + 2) << 16); };
        // A local header has 30 fixed bytes before the name. The walk ends at the first record
        // with another signature, which in a regular archive is the central directory after the
        // last entry.
        while (pos + 30 <= size && u32 (pos) == 0x04034b50)
        {
            auto method = u16 (pos + 8), time = u16 (pos + 10), date = u16 (pos + 12);
            auto compressed = u32 (pos + 18), nameLength = u16 (pos + 26), extraLength = u16 (pos + 28);
            juce::String name (juce::CharPointer_UTF8 ((const char*) p + pos + 30), (size_t) nameLength);
            // The date packs the years since 1980 above bit 9, the month from bit 5 and the day in
            // the low five bits, so 1 January 1980 is 0 + 32 + 1 = 33.
            if (method != 0 || time != 0 || date != ((0u << 9) | (1u << 5) | 1u))
                unstoredEntries.add (archive + ":" + name);
            // Steps over header, name, extra field and data to the next header. An 11-byte name
            // without extra field and 1000 bytes of data move the position by 30 + 11 + 0 + 1000 =
            // 1041. This relies on the size being written in the local header.
            pos += 30 + nameLength + extraLength + compressed;
        }
    }
};

// SHA-256 (FIPS 180-4) of a block, as lower-case hex; the documents record these
// for every stored file.
juce::String sha256Hex (const juce::MemoryBlock& bytes)
{
    static const uint32_t k[64] = { 0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
                                    0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
                                    0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
                                    0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
                                    0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
                                    0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
                                    0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
                                    0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
                                    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
                                    0xc67178f2 };
    uint32_t h[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    // A copy, because the padding is appended to it.
    std::vector<uint8_t> m ((const uint8_t*) bytes.getData(), (const uint8_t*) bytes.getData() + bytes.getSize());
    // Taken before the padding, since the hash covers the length of the message alone.
    const uint64_t bits = (uint64_t) m.size() * 8;
    m.push_back (0x80);
    // Leaves exactly eight bytes for the length in the last block. Three bytes of input become 4
    // with the marker, 56 with zeros and 64 with the length; 56 bytes of input no longer fit and
    // grow to 128, two blocks.
    while (m.size() % 64 != 56)
        m.push_back (0);
    // The length goes in with its highest byte first.
    for (int i = 7; i >= 0; --i)
        m.push_back ((uint8_t) (bits >> (8 * i)));
    // Valid for n from 1 to 31; a shift by 32 bits would be undefined.
    auto rotr = [] (uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (size_t block = 0; block < m.size(); block += 64)
    {
        uint32_t w[64];
        // Words are read with the highest byte first on any machine. The casts come before the
        // shifts, because a byte would otherwise be promoted to a signed int and could overflow at
        // 24 bits.
        for (int i = 0; i < 16; ++i)
            w[i] = ((uint32_t) m[block + 4 * i] << 24) | ((uint32_t) m[block + 4 * i + 1] << 16)
                 | ((uint32_t) m[block + 4 * i + 2] << 8) | (uint32_t) m[block + 4 * i + 3];
        for (int i = 16; i < 64; ++i)
        {
            auto s0 = rotr (w[i - 15], 7) ^ rotr (w[i - 15], 18) ^ (w[i - 15] >> 3);
            auto s1 = rotr (w[i - 2], 17) ^ rotr (w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i)
        {
            // Both sums are formed from the old values before any variable moves. The assignments
            // then run from hh back to a, so that each one takes its neighbour's value before that
            // is overwritten.
            auto t1 = hh + (rotr (e, 6) ^ rotr (e, 11) ^ rotr (e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            auto t2 = (rotr (a, 2) ^ rotr (a, 13) ^ rotr (a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // The block's result is added to the running state, wrapping at 32 bits, and the next
        // block starts from there.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
        h[5] += f;
        h[6] += g;
        h[7] += hh;
    }
    juce::String out;
    // toHexString leaves out leading zeros, so 0x00abcdef would give six digits; padding each word
    // to eight keeps the text at 64.
    for (auto v : h)
        out << juce::String::toHexString ((int) v).paddedLeft ('0', 8);
    return out;
}

// Capital letters are refused, because the recorded hashes are compared as text with the
// lower-case output of sha256Hex.
bool isHex64 (const juce::String& s)
{
    return s.length() == 64 && s.containsOnly ("0123456789abcdef");
}

// Returns the first row of that name, or nullptr. The pointer leads into the shared library, which
// does not change after it is built, so it stays valid for the rest of the run.
const Row* findRow (const juce::String& name)
{
    for (auto& r : Library::get().rows)
        if (r.name() == name)
            return &r;
    return nullptr;
}

// Checks the link in both directions: each file a row names must be in an archive, and each entry
// of an archive must be named by a row. The set of names gathered in the first pass is what the
// second one compares with.
TEST (Resources, EveryNamedFileIsStoredOnceAndEveryStoredFileIsNamed)
{
    auto& lib = Library::get();
    // Without rows the loops below would have nothing to compare.
    ASSERT_FALSE (lib.rows.empty());
    EXPECT_TRUE (lib.duplicateEntries.isEmpty()) << lib.duplicateEntries.joinIntoString (", ");
    EXPECT_TRUE (lib.unstoredEntries.isEmpty()) << lib.unstoredEntries.joinIntoString (", ");

    std::set<juce::String> named;
    for (auto& r : lib.rows)
    {
        auto files = r.files();
        EXPECT_FALSE (files.isEmpty()) << r.name();
        for (int k = 0; k < files.size(); ++k)
        {
            // the file name carries the document, the position and the alternate number
            juce::String expected;
            // Position 7 with alternate 1 gives "a007_1.flac" in the acoustic document, and
            // position 12 gives "ex0012_0.flac" in the expansion one. Design names carry no
            // alternate number: position 3 is "d0003.flac", so a second file in such a row could
            // not have a valid name of its own.
            if (r.document == "acoustic.json")
                expected = "a" + juce::String (r.position).paddedLeft ('0', 3) + "_" + juce::String (k) + ".flac";
            else if (r.document == "expansion.json")
                expected = "ex" + juce::String (r.position).paddedLeft ('0', 4) + "_" + juce::String (k) + ".flac";
            else
                expected = "d" + juce::String (r.position).paddedLeft ('0', 4) + ".flac";
            EXPECT_EQ (files[k], expected) << r.name();
            EXPECT_EQ (lib.entries.count (files[k]), 1u) << files[k] << " of " << r.name() << " is in no archive";
            // insert reports false when an earlier row, or the same one, has already taken the
            // file.
            EXPECT_TRUE (named.insert (files[k]).second) << files[k] << " is named twice";
        }
    }
    for (auto& [name, entry] : lib.entries)
        EXPECT_EQ (named.count (name), 1u) << name << " in " << entry.archive << " is named by no document";

    // one sound lives in one archive, and an archive holds a sorted run of one document's files,
    // so that rebuilding after a change to one sound rewrites one archive
    for (auto& r : lib.rows)
        for (auto& f : r.files())
            if (lib.entries.count (f) != 0 && lib.entries.count (r.files()[0]) != 0)
                EXPECT_EQ (lib.entries.at (f).archive, lib.entries.at (r.files()[0]).archive) << r.name();
    for (auto& a : lib.archives)
    {
        // Sorting as text gives the order of the positions because the numbers are padded with
        // zeros: a002 comes before a010.
        auto sorted = a.names;
        sorted.sort (false);
        EXPECT_EQ (a.names, sorted) << a.archive << " entries are not sorted";
        // Takes the extension and then the trailing digits off, so an archive "expansion12.zip"
        // would give "expansion".
        auto prefix = a.archive.upToFirstOccurrenceOf (".", false, false).trimCharactersAtEnd ("0123456789");
        auto letters = prefix == "acoustic"  ? juce::String ("a")
                     : prefix == "expansion" ? juce::String ("ex")
                                             : juce::String ("d");
        // A digit must follow the letters, so a name that merely begins with the same letter does
        // not pass.
        for (auto& n : a.names)
            EXPECT_TRUE (n.startsWith (letters)
                         && n.substring (letters.length(), letters.length() + 1).containsOnly ("0123456789"))
                << n << " in " << a.archive;
    }
}

TEST (Resources, EveryStoredSoundIsCleanMonoFlacAtThirtyTwoKilohertz)
{
    auto& lib = Library::get();
    juce::FlacAudioFormat flac;
    // Faults are gathered and reported together, so one run lists every bad file and not just the
    // first.
    juce::StringArray faults;
    for (auto& [name, entry] : lib.entries)
    {
        // The stream reads entry.bytes in place, without a copy. createReaderFor takes it over,
        // and the true makes it delete the stream when no reader can be made, so it must not be
        // deleted here.
        auto* stream = new juce::MemoryInputStream (entry.bytes, false);
        std::unique_ptr<juce::AudioFormatReader> reader (flac.createReaderFor (stream, true));
        if (reader == nullptr)
        {
            faults.add (name + ": not a readable FLAC file");
            continue;
        }
        if (reader->sampleRate != 32000.0 || reader->numChannels != 1 || reader->bitsPerSample != 16)
            faults.add (name + ": " + juce::String (reader->sampleRate) + " Hz, " + juce::String (reader->numChannels)
                        + " channels, " + juce::String (reader->bitsPerSample) + " bits");
        auto n = (int) reader->lengthInSamples;
        // Skips the rest for such a file: n sizes the buffer, and a length of 0 would lead to a
        // division by zero and a read before the first sample.
        if (n < minSamples || n > maxSamples)
        {
            faults.add (name + ": " + juce::String (n) + " samples");
            continue;
        }
        // One channel is enough even for a file wrongly stored in stereo, whose channel count has
        // been reported above.
        juce::AudioBuffer<float> buffer (1, n);
        reader->read (&buffer, 0, n, 0, true, false);
        auto* x = buffer.getReadPointer (0);
        double sum = 0.0, peak = 0.0;
        int clipped = 0, onset = -1;
        for (int i = 0; i < n; ++i)
        {
            sum += x[i];
            peak = std::max (peak, (double) std::abs (x[i]));
            // 32767/32768 is the highest positive value of 16-bit audio; the lowest negative one,
            // -1.0, is caught by the same test.
            clipped += std::abs (x[i]) >= 32767.0f / 32768.0f ? 1 : 0;
        }
        // The onset is the first sample to reach 0.3 % of the peak, about 50 dB below it. It takes
        // a second pass because the peak is only known after the first. For an all-zero buffer the
        // threshold is 0 and the onset 0, so such a file is not also reported for leading silence.
        for (int i = 0; i < n && onset < 0; ++i)
            if (std::abs (x[i]) >= peak * 0.003)
                onset = i;
        if (peak < 0.01)
            faults.add (name + ": silent");
        if (clipped > 0)
            faults.add (name + ": " + juce::String (clipped) + " clipped samples");
        if (std::abs (sum / n) > 0.002)
            faults.add (name + ": DC offset " + juce::String (sum / n));
        // 64 samples are 2 ms at 32 kHz.
        if (onset > 64)
            faults.add (name + ": " + juce::String (onset) + " samples of leading silence");
        // The limit follows the peak, with a small constant for quiet sounds: a peak of 0.5 allows
        // 0.0055 at the last sample, and a peak of 0.01 still allows 0.0006.
        if (std::abs (x[n - 1]) > 0.01 * peak + 0.0005)
            faults.add (name + ": tail ends at " + juce::String (x[n - 1]) + " without a fade");
    }
    EXPECT_TRUE (faults.isEmpty()) << faults.size() << " faults: " << faults.joinIntoString ("\n");
}

TEST (Resources, NamesAreUniqueAndFamiliesCoverTheBank)
{
    auto& lib = Library::get();
    std::map<juce::String, int> seen;
    std::vector<int> perFamily (familyCount, 0);
    // The synthesised sounds go in first, so a stored sound that takes one of their names is
    // reported, and they count towards the minimum of their family.
    for (auto& [name, family] : lib.originals)
    {
        seen[name] = 1;
        ++perFamily[(size_t) family];
    }
    for (auto& r : lib.rows)
    {
        EXPECT_TRUE (r.name().trim().isNotEmpty() && r.name() == r.name().trim()) << "'" << r.name() << "'";
        // A new name starts at 0 in the map, and the increment returns the old value: 0 at the
        // first use, 1 at the second.
        EXPECT_EQ (seen[r.name()]++, 0) << r.name() << " is used twice";
        // The type is checked because family() reads a missing value as 0, which would pass for a
        // kick. It is an assertion since the number indexes perFamily in the next line.
        ASSERT_TRUE (r.object["family"].isInt() && r.family() >= 0 && r.family() < familyCount) << r.name();
        ++perFamily[(size_t) r.family()];
    }
    EXPECT_GE ((int) (lib.originals.size() + lib.rows.size()), minimumBankSize);
    for (int f = 0; f < familyCount; ++f)
        EXPECT_GE (perFamily[(size_t) f], minimumPerFamily) << familyTable[f];
}

TEST (Resources, CategoriesCollectionsAndLayersFollowTheDocumentRules)
{
    const juce::StringArray expansionGroups { "Hardware", "Studio", "Foley", "Concert", "Field" };
    const juce::StringArray designGroups { "Classic", "Style", "FX" };
    const juce::StringArray expansionCategories { "Analog", "Acoustic", "FX" };
    const juce::StringArray designCategories { "Acoustic", "Analog", "Digital", "FX" };
    for (auto& r : Library::get().rows)
    {
        // Rows of this document have a fixed collection and one file per alternate, so the only
        // rule left is that they never speak of layers.
        if (r.document == "acoustic.json")
        {
            EXPECT_FALSE (r.object.hasProperty ("layers")) << r.name();
            continue;
        }
        auto collection = r.collection();
        // "Classic / TR-909 Study" gives "Classic"; the separator includes its spaces, and some
        // text must follow it.
        auto group = collection.upToFirstOccurrenceOf (" / ", false, false);
        EXPECT_TRUE (collection.contains (" / ") && collection.fromFirstOccurrenceOf (" / ", false, false).isNotEmpty())
            << r.name() << ": " << collection;
        bool expansion = r.document == "expansion.json";
        EXPECT_TRUE ((expansion ? expansionGroups : designGroups).contains (group)) << r.name() << ": " << collection;
        EXPECT_TRUE ((expansion ? expansionCategories : designCategories).contains (r.object["category"].toString()))
            << r.name();
        // A missing "layers" reads as false. Together with the rule below, this means that a
        // design sound cannot be layered, since it would need two files and may have only one.
        if ((bool) r.object["layers"])
            EXPECT_GE (r.files().size(), 2) << r.name() << " is layered but has one file";
        if (! expansion)
            EXPECT_EQ (r.files().size(), 1) << r.name();
    }
}

// The sounds the factory kits play, with the family each must have.
TEST (Resources, FactoryKitSoundsExistWithTheRightFamily)
{
    const std::pair<const char*, int> cases[] = {
        { "TR-909 Study Kick", 0 },
        { "TR-909 Study Clap", 6 },
        { "TR-909 Study Closed Hat", 2 },
        { "TR-909 Study Low Tom", 4 },
        { "TR-909 Study Ride", 5 },
        { "TR-808 Rim", 3 },
        { "SP-1200 Study Kick", 0 },
        { "SP-1200 Study Snare", 1 },
        { "SP-1200 Study Closed Hat", 2 },
        { "SP-1200 Study Rim", 3 },
        { "SP-1200 Study Mid Tom", 4 },
        { "SP-1200 Study Open Hat", 2 },
        { "MPC60 Study Kick", 0 },
        { "MPC60 Study Snare", 1 },
        { "MPC60 Study Closed Hat", 2 },
        { "MPC60 Study Low Tom", 4 },
        { "MPC60 Study Clap", 6 },
        { "MPC60 Study Mid Tom", 4 },
        { "MPC60 Study Open Hat", 2 },
        { "Studio 13in Snare Side Stick", 3 },
        { "LinnDrum Study Kick", 0 },
        { "LinnDrum Study Clap", 6 },
        { "LinnDrum Study Open Hat", 2 },
        { "LinnDrum Study Rim", 3 },
        { "LinnDrum Study Maracas", 7 },
        { "LinnDrum Study Cowbell", 9 },
        { "TR-626 Study Woodblock", 8 },
        { "TR-808 Kick 50 / 100", 0 },
        { "TR-808 Snare 50 / 25", 1 },
        { "TR-808 Closed Hat", 2 },
        { "TR-808 Low Tom 50", 4 },
        { "TR-808 Clap", 6 },
        { "Bass Drum 1", 0 },
        { "Snare Drum Modern 1", 1 },
        { "Session Egg Shaker Soft", 7 },
        { "Session Claves", 8 },
        { "Session Low Conga", 11 },
        { "Agogo Bells", 9 },
        { "Session Cajón Flamenco 1", 11 },
        { "Session Hand Clap", 6 },
        { "Session Maracas Fw", 7 },
        { "Session Bongo Low Accent", 11 },
        { "Cowbells", 9 },
        { "KR-55 Study Kick", 0 },
        { "KR-55 Study Snare", 1 },
        { "KR-55 Study Closed Hat", 2 },
        { "KR-55 Study Low Tom", 4 },
        { "KR-55 Study Cowbell", 9 },
        { "Frame Drum", 11 },
        { "Session Darbuka Tak", 11 },
        { "Session Egg Shaker Fast", 7 },
        { "Slit Drum", 8 },
        { "Session Muted Conga", 11 },
        { "Agogo Bells Alt", 9 },
        { "CR-78 Study Kick", 0 },
        { "CR-78 Study Snare", 1 },
        { "CR-78 Study Open Hat", 2 },
        { "CR-78 Study Low Conga", 11 },
        { "CR-78 Study Cowbell", 9 },
        { "SDS 7 Study Kick", 0 },
        { "SDS 7 Study Snare", 1 },
        { "SDS 7 Study Closed Hat", 2 },
        { "SDS 7 Study High Tom", 4 },
        { "SDS 7 Study Low Tom", 4 },
        { "SDS 7 Study Crash", 5 },
        { "MPC3000 Study Kick", 0 },
        { "MPC3000 Study Snare", 1 },
        { "MPC3000 Study Closed Hat", 2 },
        { "MPC3000 Study High Tom", 4 },
        { "MPC3000 Study Low Tom", 4 },
        { "Brake Drum", 5 },
        { "TR-606 Mod Siren Sweep", 12 },
    };
    for (auto& [name, family] : cases)
    {
        // The names are UTF-8 in the source, as "Session Cajón Flamenco 1" shows, and have to be
        // decoded as such to match the names parsed from the JSON.
        auto* row = findRow (juce::String (juce::CharPointer_UTF8 (name)));
        // The row is dereferenced next, so a missing sound ends the test here.
        ASSERT_NE (row, nullptr) << name << " is missing";
        EXPECT_EQ (row->family(), family) << name;
        const auto n = juce::String (juce::CharPointer_UTF8 (name));
        if (n.contains (" Study "))
        {
            // a machine study lives in that machine's study collection
            auto machine = n.upToFirstOccurrenceOf (" Study ", false, false);
            // "MPC60 Study Kick" must be in "Classic / MPC60 Study". Names without the word, such
            // as "TR-808 Rim", are not held to this.
            EXPECT_EQ (row->collection(), "Classic / " + machine + " Study") << name;
        }
    }
    // the program that mixes in a synthesised bell
    EXPECT_EQ (Library::get().originals.count ("Prism Bell"), 1u);
}

TEST (Resources, EverySoundHasOneTimbreInTheVocabulary)
{
    auto& lib = Library::get();
    auto* object = lib.timbres.getDynamicObject();
    // Null when the file is missing or does not hold a JSON object.
    ASSERT_NE (object, nullptr);
    // The names that need a timbre, synthesised and stored alike; the two sets are then compared
    // in both directions, so neither a stale timbre nor a sound without one gets through.
    std::set<juce::String> expected;
    for (auto& [name, family] : lib.originals)
        expected.insert (name);
    for (auto& r : lib.rows)
        expected.insert (r.name());
    std::set<juce::String> present;
    for (auto& property : object->getProperties())
    {
        auto name = property.name.toString();
        present.insert (name);
        EXPECT_EQ (expected.count (name), 1u) << "timbre for unknown sound " << name;
        // Split at commas only and then trimmed, so "short to medium, bright" gives two words. A
        // third word is allowed and is not compared with any list.
        auto words = juce::StringArray::fromTokens (property.value.toString(), ",", "");
        words.trim();
        ASSERT_TRUE (words.size() == 2 || words.size() == 3) << name << ": " << property.value.toString();
        EXPECT_TRUE (lengthWords.contains (words[0])) << name << ": " << words[0];
        EXPECT_TRUE (spectrumWords.contains (words[1])) << name << ": " << words[1];
    }
    for (auto& name : expected)
        EXPECT_EQ (present.count (name), 1u) << name << " has no timbre";
}

// Provenance has two forms. A design sound has a single record of how it was made and keeps its
// hash on the row; the others have one record per file, each with its own hashes.
TEST (Resources, EveryFileHasCompleteProvenanceUnderAnAllowedLicence)
{
    auto& lib = Library::get();
    for (auto& r : lib.rows)
    {
        auto files = r.files();
        auto* sources = r.object["sources"].getArray();
        ASSERT_NE (sources, nullptr) << r.name();
        if (r.document == "design.json")
        {
            // a rendered sound records its recipe and the hash of what it rendered
            ASSERT_EQ (sources->size(), 1) << r.name();
            auto& s = sources->getReference (0);
            EXPECT_TRUE (s["method"].toString().isNotEmpty() && s["recipe"].toString().isNotEmpty()) << r.name();
            EXPECT_EQ (s["licence"].toString(), "GPL-3.0-or-later") << r.name();
            auto sha = r.object["sha256"].toString();
            EXPECT_TRUE (isHex64 (sha)) << r.name();
            // A file that is in no archive is passed over here, because the test of the named
            // files already reports it.
            if (lib.entries.count (files[0]) != 0)
                EXPECT_EQ (sha, sha256Hex (lib.entries.at (files[0]).bytes)) << r.name();
            // The list of ingredients is optional, but each one listed needs an allowed licence
            // and a well-formed hash of its own.
            if (auto* from = s["from"].getArray())
                for (auto& f : *from)
                {
                    EXPECT_TRUE (allowedLicences.contains (f["licence"].toString())) << r.name();
                    EXPECT_TRUE (isHex64 (f["sha256"].toString())) << r.name();
                }
            continue;
        }
        // Record k describes file k, so the counts must agree before the loop takes references by
        // index.
        ASSERT_EQ (sources->size(), files.size()) << r.name() << ": one provenance record per file";
        for (int k = 0; k < files.size(); ++k)
        {
            auto& s = sources->getReference (k);
            for (auto* key : { "package", "path", "licence", "author", "page" })
                EXPECT_TRUE (s[key].toString().isNotEmpty()) << r.name() << " lacks " << key;
            EXPECT_TRUE (allowedLicences.contains (s["licence"].toString()))
                << r.name() << ": " << s["licence"].toString();
            // Only the form of this hash is checked; the one compared with the stored bytes is
            // flacSha256 below.
            EXPECT_TRUE (isHex64 (s["sha256"].toString())) << r.name();
            EXPECT_EQ (s["file"].toString(), files[k]) << r.name();
            if (lib.entries.count (files[k]) != 0)
                EXPECT_EQ (s["flacSha256"].toString(), sha256Hex (lib.entries.at (files[k]).bytes)) << files[k];
        }
    }
}
} // namespace

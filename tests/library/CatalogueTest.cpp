// The catalogue assembled from a fixture library: two small archives and
// four documents, with the rendered kits in front.

#include "library/Catalogue.h"
#include "library/GainMatching.h"
#include "library/SynthesisedKits.h"
#include "support/LibraryFixtures.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::fixtures;

constexpr int first = originals::soundCount; // the first position after the rendered kits

// The first entry carries a category, a collection and "layers" that must not reach the result.
// a001_0.flac is stored in neither archive, so its sound has no buffer. The last entry mistypes
// three keys: a number among the files, a family given as text and an articulation given as a
// number.
const char* const acousticJson = R"([
  { "name": "Tom 2 Stick", "files": ["a000_0.flac", "a000_1.flac"], "family": 4, "articulation": "stick strike",
    "category": "FX", "collection": "Ignored / Here", "layers": true },
  { "name": "Lost Cowbell", "files": ["a001_0.flac"], "family": 9 },
  { "name": "Frame Drum", "files": ["a002_0.flac", 7, "a002_1.flac"], "family": "11", "articulation": 3 }
])";

// Covers the ways an entry can go wrong or overlap. It repeats the acoustic name "Tom 2 Stick",
// names a file the acoustic document already uses, points at an entry that does not decode,
// includes an element that is not an object, and gives a family outside the list of 15 with
// "layers" as text.
const char* const expansionJson = R"([
  { "name": "Box Kick", "files": ["ex0000_0.flac", "ex0000_1.flac"], "family": 0, "layers": true,
    "category": "Analog", "collection": "Hardware / Box", "articulation": "hard" },
  { "name": "Tom 2 Stick", "files": ["d0000.flac"], "family": 1, "category": "Acoustic", "collection": "Studio / Room" },
  { "name": "Borrowed", "files": ["a000_0.flac"], "family": 4, "category": "Acoustic", "collection": "Studio / Room" },
  { "name": "Broken", "files": ["junk.flac"], "family": 12, "category": "FX", "collection": "Field / Junk" },
  "not an object",
  { "name": "Odd Family", "files": ["ex0002_0.flac"], "family": 40, "layers": "yes",
    "category": "FX", "collection": "Foley / Odd" }
])";

// d0000.flac is also named by the second "Tom 2 Stick" above, so one stored file has to supply two
// sounds. "Design Kick" has two files but no "layers" key, which makes them alternates.
const char* const designJson = R"([
  { "name": "Design Kick", "files": ["d0000.flac", "d0001.flac"], "family": 0, "category": "Digital",
    "collection": "Classic / Kit" },
  { "name": "TR-606 Mod Siren Sweep", "files": ["d0002.flac"], "family": 12, "category": "FX",
    "collection": "FX / Sirens" }
])";

// Timbres are looked up by sound name, so one entry can serve a rendered kit sound as well as a
// recorded one. The number for "Box Kick" must read as no timbre.
const char* const timbresJson = R"({
  "Tom 2 Stick": "medium, bass-heavy", "Design Kick": "medium, bass-heavy", "Circuit Kick": "short, bass-heavy",
  "Box Kick": 5
})";

// The stored files: each one a distinct tone so that buffers can be told apart.
struct Library
{
    std::map<juce::String, std::vector<float>> audio {
        { "a000_0.flac", tone (3000, 0.3, 20) },   { "a000_1.flac", tone (3100, 0.6, 21) },
        { "a002_0.flac", tone (3300, 0.5, 23) },   { "a002_1.flac", tone (3400, 0.5, 24) },
        { "ex0000_0.flac", tone (9000, 0.9, 25) }, { "ex0000_1.flac", tone (9000, 0.9, 26) },
        { "ex0002_0.flac", tone (3500, 0.2, 27) }, { "d0000.flac", tone (3600, 0.7, 28) },
        { "d0001.flac", tone (3700, 0.7, 29) },    { "d0002.flac", tone (3800, 0.7, 30) },
    };
    std::vector<juce::MemoryBlock> archives;

    // Splits the files by name: those starting with "d" go into the second archive, the others
    // into the first together with an entry that is not FLAC. Names in leftOut stay in the audio
    // map and are missing from the archives alone, which imitates a library with files lost.
    explicit Library (const juce::StringArray& leftOut = {})
    {
        std::vector<std::pair<juce::String, juce::MemoryBlock>> one, two;
        for (auto& [name, samples] : audio)
            if (! leftOut.contains (name))
                (name.startsWith ("d") ? two : one).push_back ({ name, flacFile (samples) });
        one.push_back ({ "junk.flac", textFile ("not a FLAC file at all") });
        archives.push_back (zipArchive (one));
        archives.push_back (zipArchive (two));
    }

    CatalogueSources sources() const
    {
        CatalogueSources s;
        for (auto& a : archives)
            s.archives.push_back (bytesOf (a));
        s.acoustic = acousticJson;
        s.expansion = expansionJson;
        s.design = designJson;
        s.timbres = timbresJson;
        return s;
    }

    // The buffer a sound should hold for a stored file, after normalisation and before any layer
    // matching. at() throws for an unknown name, so a typing error in a test fails it instead of
    // comparing against an empty buffer.
    std::vector<float> decoded (const char* name) const { return normalised (audio.at (name)); }
};

// Names from position from to the end, in bank order. Tests pass first to skip the rendered kits
// and compare just what the documents added.
juce::StringArray namesOf (const Bank& bank, int from)
{
    juce::StringArray names;
    for (size_t i = (size_t) from; i < bank.sounds.size(); ++i)
        names.add (bank.sounds[i].name);
    return names;
}

TEST (Catalogue, AssemblesRenderedKitsThenTheDocumentsInOrder)
{
    const Library library;
    const auto bank = buildBank (library.sources());

    EXPECT_EQ (bank.sounds[0].name, "Circuit Kick");
    // The comparison is exact, so rendering has to give identical floats each time and the bank
    // must store them without further gain.
    EXPECT_EQ (bank.sounds[0].samples[0], synthesiseOriginalSound (0, 0, 0));
    EXPECT_EQ (bank.sounds[0].timbre, "short, bass-heavy");
    EXPECT_EQ (bank.sounds[first - 1].name, "Comet Zap");
    // "Lost Cowbell" and "Broken" find no buffer, "Borrowed" finds one the
    // acoustic document already took, the bare string is no sound.
    EXPECT_EQ (namesOf (bank, first), juce::StringArray ({ "Tom 2 Stick", "Frame Drum", "Box Kick", "Tom 2 Stick",
                                                           "Odd Family", "Design Kick", "TR-606 Mod Siren Sweep" }));
}

TEST (Catalogue, AcousticSoundsHaveFixedSourceAndRotate)
{
    const Library library;
    const auto bank = buildBank (library.sources());
    const auto& tom = bank.sounds[first];
    // The document says "FX" and "Ignored / Here" for this sound. Acoustic entries get a fixed
    // category and collection, whatever their own keys say, and the same goes for "layers": true,
    // which ends up false below.
    EXPECT_EQ (tom.category, "Acoustic");
    EXPECT_EQ (tom.collection, "Acoustic / World & orchestra");
    EXPECT_FALSE (tom.layers);
    EXPECT_EQ (tom.family, 4);
    EXPECT_EQ (tom.articulation, "stick strike");
    EXPECT_EQ (tom.timbre, "medium, bass-heavy");
    ASSERT_EQ (tom.samples.size(), 2u);
    EXPECT_EQ (tom.samples[0], library.decoded ("a000_0.flac"));
    EXPECT_EQ (tom.samples[1], library.decoded ("a000_1.flac"));
    EXPECT_EQ (tom.describe(), "Recording / Tom / Timpani / stick strike / medium, bass-heavy");

    // Mistyped keys read as absent: the file list keeps its strings only.
    const auto& frame = bank.sounds[first + 1];
    // The text "11" is not converted: the family falls back to 0, which is why describe() below
    // says "Kick".
    EXPECT_EQ (frame.family, 0);
    EXPECT_TRUE (frame.articulation.isEmpty());
    ASSERT_EQ (frame.samples.size(), 2u);
    EXPECT_EQ (frame.samples[1], library.decoded ("a002_1.flac"));
    EXPECT_TRUE (frame.timbre.isEmpty());
    EXPECT_EQ (frame.describe(), "Recording / Kick");
}

TEST (Catalogue, DescribedSoundsReadTheirKeysAndMatchLayers)
{
    const Library library;
    const auto bank = buildBank (library.sources());

    const auto& box = bank.sounds[first + 2];
    EXPECT_EQ (box.category, "Analog");
    EXPECT_EQ (box.collection, "Hardware / Box");
    EXPECT_TRUE (box.layers);
    EXPECT_TRUE (box.timbre.isEmpty()); // not a text
    // The expected layers are made in the same order as in the bank: each file is normalised by
    // itself first, then the set is matched. Swapping the two steps would let normalisation undo
    // the matching.
    auto layers = std::vector<std::vector<float>> { library.decoded ("ex0000_0.flac"),
                                                    library.decoded ("ex0000_1.flac") };
    matchLayers (layers);
    EXPECT_EQ (box.samples, layers);
    EXPECT_EQ (box.describe(), "Recording / Kick / hard");

    const auto& odd = bank.sounds[first + 4];
    // An unknown family number is kept as read. The family list answers an index such as 40 with
    // an empty string, so the description ends right after the slash.
    EXPECT_EQ (odd.family, 40);
    EXPECT_FALSE (odd.layers);
    EXPECT_EQ (odd.describe(), "Recording / ");

    // Without "layers" several files are alternates, unchanged.
    const auto& kick = bank.sounds[first + 5];
    EXPECT_FALSE (kick.layers);
    // matchLayers() must not touch these buffers, since alternates are separate takes and not
    // steps of loudness.
    EXPECT_EQ (kick.samples,
               (std::vector<std::vector<float>> { library.decoded ("d0000.flac"), library.decoded ("d0001.flac") }));
    EXPECT_EQ (kick.describe(), "Sound design / Kick / medium, bass-heavy");

    // A file named by two described sounds serves both.
    EXPECT_EQ (bank.sounds[first + 3].samples[0], library.decoded ("d0000.flac"));
    // Family 12 gives "FX / Texture". With neither articulation nor timbre, the description stops
    // there with no trailing separator.
    EXPECT_EQ (bank.sounds[first + 6].describe(), "Sound design / FX / Texture");
}

TEST (Catalogue, FirstSoundOfANameWinsAndFindResolvesTheOldName)
{
    const Library library;
    const auto bank = buildBank (library.sources());
    // Two sounds carry this name, at first and first + 3, and the lookup must give the earlier
    // one.
    EXPECT_EQ (bank.find ("Tom 2 Stick"), first);
    EXPECT_EQ (bank.find ("Circuit Kick"), 0);
    // An old name that no sound in the bank carries. It leads to the same position as the sound's
    // present name.
    EXPECT_EQ (bank.find ("TR-606 Mod Bass 01"), first + 6);
    EXPECT_EQ (bank.find ("TR-606 Mod Siren Sweep"), first + 6);
    EXPECT_EQ (bank.find (""), -1);
    EXPECT_EQ (bank.find ("Lost Cowbell"), -1);
    EXPECT_EQ (bank.find ("tom 2 stick"), -1);
    // The repeated "Tom 2 Stick" shares one entry, which accounts for the difference of one. The
    // old name works through find() and has no entry of its own.
    EXPECT_EQ (bank.byName.size(), bank.sounds.size() - 1);
}

TEST (Catalogue, AMissingFileDropsItsSoundAndShiftsTheRest)
{
    const Library full;
    // Both files of "Box Kick" are withheld, so the sound is left with no buffer at all and is
    // dropped.
    const Library partial ({ "ex0000_0.flac", "ex0000_1.flac" });
    const auto before = buildBank (full.sources());
    const auto after = buildBank (partial.sources());

    ASSERT_EQ (after.sounds.size(), before.sounds.size() - 1);
    EXPECT_EQ (after.find ("Box Kick"), -1);
    // "Box Kick" stood at first + 2. Sounds before it keep their position, and those from first +
    // 3 on move down by one with unchanged samples.
    for (size_t i = first + 3; i < before.sounds.size(); ++i)
    {
        const auto& name = before.sounds[i].name;
        EXPECT_EQ (after.sounds[i - 1].name, name);
        EXPECT_EQ (after.sounds[i - 1].samples, before.sounds[i].samples);
    }
    // The name index has to be built from the positions after the drop. An index made from
    // document positions would point one too far for the sounds behind the gap.
    for (size_t i = 0; i < after.sounds.size(); ++i)
        EXPECT_EQ (after.find (after.sounds[i].name), after.byName.at (after.sounds[i].name));
    EXPECT_EQ (after.find ("Design Kick"), before.find ("Design Kick") - 1);
}

TEST (Catalogue, BadDocumentsAndArchivesContributeNothing)
{
    const Library library;
    auto sources = library.sources();
    // Three kinds of bad document: valid JSON with an object where an array is needed, text that
    // breaks off before its brackets close, and a timbre list that is an array where an object is
    // needed.
    sources.acoustic = R"({ "name": "Tom 2 Stick", "files": ["a000_0.flac"] })";
    sources.expansion = "[ { \"name\": \"Box Kick\", \"files\": [\"ex0000_0.flac\"] ";
    sources.timbres = R"(["medium, bass-heavy"])";
    // Starts with the signature of a zip end record, so a search for it succeeds, but what follows
    // is plain text. The 24 bytes are the 23 characters and the terminating zero.
    const juce::MemoryBlock garbage ("PK\x05\x06 this is no archive", 24);
    // A zip file keeps its directory at the end, so half an archive has lost it. The complete
    // archive is still in the list, which is why the design sounds survive below.
    const juce::MemoryBlock truncated (library.archives[1].getData(), library.archives[1].getSize() / 2);
    sources.archives.push_back (bytesOf (garbage));
    sources.archives.push_back (bytesOf (truncated));
    sources.archives.push_back ({ nullptr, 0 });

    const auto bank = buildBank (sources);
    EXPECT_EQ (namesOf (bank, first), juce::StringArray ({ "Design Kick", "TR-606 Mod Siren Sweep" }));
    EXPECT_TRUE (bank.sounds[first].timbre.isEmpty());
    EXPECT_TRUE (bank.sounds[0].timbre.isEmpty());

    // With no archives and no documents the rendered kits are still there, and nothing follows
    // them.
    const auto empty = buildBank ({});
    EXPECT_EQ ((int) empty.sounds.size(), first);
    EXPECT_EQ (empty.find ("Comet Zap"), first - 1);
}
} // namespace

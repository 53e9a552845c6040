// The Bank built from the library compiled into the plug-in: every sound the
// documents name is there, in document order after the rendered kits.

#include "library/Bank.h"
#include "library/Catalogue.h"
#include "library/SynthesisedKits.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

// Lists the "name" of each element in document order without checking that its files exist. Text
// that does not parse to an array gives an empty list.
juce::StringArray documentNames (const juce::String& text)
{
    juce::StringArray names;
    const auto document = juce::JSON::parse (text);
    if (auto* objects = document.getArray())
        for (auto& object : *objects)
            names.add (object["name"].toString());
    return names;
}

TEST (EmbeddedBank, HoldsTheRenderedKitsAndEveryDocumentSoundInOrder)
{
    const auto sources = embeddedCatalogueSources();
    juce::StringArray expected;
    // Source, then kit, then instrument, with the instrument changing fastest. This nesting fixes
    // the position of each rendered sound, so changing it here would make the comparison by index
    // fail.
    for (int a = 0; a < originals::sourceCount; ++a)
        for (int j = 0; j < originals::kitCount; ++j)
            for (int k = 0; k < originals::instrumentCount; ++k)
                expected.add (juce::String (originals::kitName (a, j)) + " " + originals::instrumentName (k));
    expected.addArray (documentNames (sources.acoustic));
    expected.addArray (documentNames (sources.expansion));
    expected.addArray (documentNames (sources.design));

    const auto bank = acquireBank();
    // Stops the test on a mismatch, because the loop below uses the expected index on the bank. A
    // difference means that a sound was dropped for want of a buffer or that one was added.
    ASSERT_EQ ((int) bank->sounds.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
    {
        const auto& sound = bank->sounds[(size_t) i];
        EXPECT_EQ (sound.name, expected[i]) << i;
        // Stricter than finding the name at all: the first sound of a name wins, so a name used
        // twice would return the earlier position and fail here. Names must therefore be unique
        // across the kits and the three documents.
        EXPECT_EQ (bank->find (sound.name), i) << sound.name;
        ASSERT_FALSE (sound.samples.empty()) << sound.name;
        for (auto& buffer : sound.samples)
            EXPECT_FALSE (buffer.empty()) << sound.name;
        EXPECT_TRUE (sourceNames().contains (sound.category)) << sound.name;
    }
    EXPECT_EQ (bank->sounds[0].name, "Circuit Kick");
}

TEST (EmbeddedBank, RecordingsSitBetweenTheRenderedAndTheDesignedSounds)
{
    const auto sources = embeddedCatalogueSources();
    // Acoustic and expansion sounds both count as recordings. They follow each other in the bank,
    // so one range covers them.
    const auto recordings = documentNames (sources.acoustic).size() + documentNames (sources.expansion).size();
    const auto bank = acquireBank();
    for (int i = 0; i < (int) bank->sounds.size(); ++i)
    {
        // The range starts at soundCount and excludes its end. With 100 rendered sounds and 50
        // recordings, positions 100 to 149 would be recorded and 150 would be the first designed
        // one.
        const bool recorded = i >= originals::soundCount && i < originals::soundCount + recordings;
        const auto& sound = bank->sounds[(size_t) i];
        EXPECT_TRUE (sound.describe().startsWith (recorded ? "Recording / " : "Sound design / ")) << sound.name;
        EXPECT_TRUE (sound.describe().contains (familyNames()[sound.family])) << sound.name;
    }
    EXPECT_EQ (bank->find ("TR-606 Mod Bass 01"), bank->find ("TR-606 Mod Siren Sweep"));
    EXPECT_EQ (bank->find (""), -1);
}

} // namespace

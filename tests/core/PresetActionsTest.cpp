/*
 * Runs savePreset and openPreset on real files and checks the file, the returned result and the
 * processor afterwards. A save goes first to a neighbour with .saving added to its name, and the
 * old file and the pattern's title change only if the save succeeds. Preset files carry the same
 * marker, length and terminator as a host state, so one set of damaged blocks can be written out
 * as files and opened.
 */
#include "core/PluginState.h"
#include "core/PresetActions.h"
#include "core/Processor.h"
#include "document/PresetFile.h"
#include "support/TempFolder.h"
#include "support/TreeFixtures.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;

// GoogleTest builds a new fixture object for each test, so every test gets a folder of its own. A
// fatal failure in SetUp skips the test body, but TearDown still runs and deletes the folder with
// its contents.
struct Presets : ::testing::Test
{
    juce::File folder = quarntest::uniqueTempFolder ("quarn-presets");

    void SetUp() override { ASSERT_TRUE (folder.isDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    static std::string title (Processor& p) { return p.snapshot().titleText(); }
    static float value (Processor& p, const char* id) { return p.getState().getRawParameterValue (id)->load(); }
};

TEST_F (Presets, SaveForcesTheExtensionAndTitlesThePattern)
{
    Processor processor;
    // The extension is replaced, not appended, and the bare file name becomes the title:
    // groove.txt gives the file groove.quarn and the title groove.
    const auto result = savePreset (processor, folder.getChildFile ("groove.txt"));
    ASSERT_TRUE (result.ok);
    EXPECT_TRUE (result.message.isEmpty());
    EXPECT_EQ (result.file, folder.getChildFile ("groove.quarn"));
    EXPECT_FALSE (folder.getChildFile ("groove.txt").exists());
    EXPECT_EQ (title (processor), "groove");

    juce::MemoryBlock bytes;
    ASSERT_TRUE (result.file.loadFileAsData (bytes));
    ASSERT_GT (bytes.getSize(), 9u);
    const auto* data = static_cast<const juce::uint8*> (bytes.getData());
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (data), 0x21324356u);
    // The stored length counts the text alone, without the eight header bytes and the closing
    // zero, hence size minus 9.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (data + 4), bytes.getSize() - 9);
    EXPECT_EQ (data[bytes.getSize() - 1], 0);
    const juce::String xml = juce::String::fromUTF8 ((const char*) data + 8, (int) bytes.getSize() - 9);
    EXPECT_TRUE (xml.contains ("<QuarnLab") && ! xml.containsChar ('\n'));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1); // no temporary left
}

TEST_F (Presets, SavedPresetReopensWithPatternAndParameters)
{
    Processor first;
    first.edit ([] (Sequence& s) {
        s.tracks = 7;
        s.swing = 22;
        s.pageForWrite (0)[6][9] = { true, 64, 80, 5, 3, 72, 2 };
    });
    first.setParameterNotifyingHost ("drive", 80.0f);
    first.setParameterNotifyingHost ("volume7", -20.0f);
    ASSERT_TRUE (savePreset (first, folder.getChildFile ("Kit One")).ok);
    // Renaming after the save sets the processor apart from the file: the reopened title must be
    // the saved one, and expected needs its title put back before the comparison.
    first.edit ([] (Sequence& s) { s.setTitle ("renamed since"); });

    Processor second;
    const auto result = openPreset (second, folder.getChildFile ("Kit One.quarn"));
    ASSERT_TRUE (result.ok);
    EXPECT_EQ (title (second), "Kit One");
    auto expected = first.snapshot();
    expected.setTitle ("Kit One");
    if (first.getBank().sounds.empty())
        expected.lanes = second.snapshot().lanes; // an empty catalogue names no sound to save
    EXPECT_TRUE (quarn::testing::samePattern (expected, second.snapshot()));
    EXPECT_FLOAT_EQ (value (second, "drive"), 80.0f);
    EXPECT_FLOAT_EQ (value (second, "volume7"), -20.0f);
}

TEST_F (Presets, UnreadableOrRejectedFilesChangeNothing)
{
    Processor source;
    juce::MemoryBlock good;
    source.getStateInformation (good);
    juce::MemoryBlock wrongMagic = good;
    // Byte 3 is the top byte of the little-endian marker, so it now reads 0x00324356 instead of
    // 0x21324356.
    static_cast<char*> (wrongMagic.getData())[3] = 0;
    juce::MemoryBlock otherRoot;
    // This block is well framed, so it has to be refused for its root and not for its header.
    writeStateBlock (juce::ValueTree ("Other"), otherRoot);

    const std::pair<const char*, juce::MemoryBlock> files[] = {
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock (good.getData(), 8) },
        { "wrong magic", wrongMagic },
        { "truncated", juce::MemoryBlock (good.getData(), good.getSize() / 3) },
        { "other root", otherRoot },
        { "text", juce::MemoryBlock ("just some text here", 19) },
    };

    Processor target;
    target.edit ([] (Sequence& s) { s.setTitle ("mine"); });
    target.setParameterNotifyingHost ("drive", 12.0f);
    const auto before = target.snapshot();

    // Each cause must give the same message and leave pattern and parameters alone.
    auto expectRefused = [&] (const juce::File& file) {
        const auto result = openPreset (target, file);
        EXPECT_FALSE (result.ok);
        EXPECT_EQ (result.message, "The preset could not be opened.");
        EXPECT_TRUE (quarn::testing::untouched (before, target.snapshot()));
        EXPECT_FLOAT_EQ (value (target, "drive"), 12.0f);
    };
    for (const auto& [name, bytes] : files)
    {
        SCOPED_TRACE (name);
        const auto file = folder.getChildFile (juce::String (name) + ".quarn");
        // Writing no bytes may leave no file behind, which would turn this into the missing-file
        // case, so the empty file is created outright.
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()) || bytes.isEmpty());
        if (bytes.isEmpty())
            ASSERT_TRUE (file.create());
        expectRefused (file);
    }
    expectRefused (folder.getChildFile ("missing.quarn"));
    expectRefused (folder);
}

TEST_F (Presets, FailedSaveKeepsTheOldFileAndTheTitle)
{
    Processor processor;
    processor.edit ([] (Sequence& s) { s.setTitle ("Working title"); });
    const auto target = folder.getChildFile ("keep.quarn");
    ASSERT_TRUE (target.replaceWithText ("old preset"));

    // Something that cannot be replaced stands where the new file is written
    // first (permission bits would not stop a root test user).
    const auto blocker = folder.getChildFile ("keep.quarn.saving");
    ASSERT_TRUE (blocker.createDirectory());
    ASSERT_TRUE (blocker.getChildFile ("inside").replaceWithText ("x"));

    const auto result = savePreset (processor, target);
    EXPECT_FALSE (result.ok);
    EXPECT_EQ (result.message, "The preset could not be written.");
    EXPECT_EQ (target.loadFileAsString(), "old preset");
    EXPECT_EQ (title (processor), "Working title");
    // The blocker's content must survive too: a failed save may not clear its way by deleting a
    // folder tree.
    EXPECT_TRUE (blocker.getChildFile ("inside").existsAsFile());
}

// The parent is a regular file, so no folder can be made to hold the preset. Neither that file nor
// the title may change.
TEST_F (Presets, SaveBelowARegularFileFails)
{
    Processor processor;
    const auto notAFolder = folder.getChildFile ("plain");
    ASSERT_TRUE (notAFolder.replaceWithText ("x"));
    const auto result = savePreset (processor, notAFolder.getChildFile ("groove.quarn"));
    EXPECT_FALSE (result.ok);
    EXPECT_EQ (result.message, "The preset could not be written.");
    EXPECT_EQ (notAFolder.loadFileAsString(), "x");
    EXPECT_EQ (title (processor), "");
}

TEST_F (Presets, SaveOverAnExistingPresetReplacesIt)
{
    Processor processor;
    const auto target = folder.getChildFile ("again.quarn");
    ASSERT_TRUE (target.replaceWithText ("old preset"));
    // A plain file left under the temporary name, unlike the filled folder in the failed save
    // above, must not stop the save and must be gone after it.
    ASSERT_TRUE (folder.getChildFile ("again.quarn.saving").replaceWithText ("stale"));
    ASSERT_TRUE (savePreset (processor, target).ok);
    juce::MemoryBlock bytes;
    EXPECT_TRUE (readPresetFile (target, bytes));
    EXPECT_FALSE (folder.getChildFile ("again.quarn.saving").exists());
}

// This is a plain TEST with a suite name of its own, since GoogleTest does not let TEST and TEST_F
// share one. It compares paths and needs no temporary folder.
TEST (PresetFolder, LivesUnderTheUsersDocuments)
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    EXPECT_EQ (presetsFolder(), documents.getChildFile ("Nuvra Audio").getChildFile ("Quarn Lab"));
}
} // namespace

/*
 * Checks that a saved state survives a round trip, that older versions get defaults for parameters
 * they lack, and that a refused block leaves the target as it was. Several tests follow one path:
 * stateTreeOf unpacks a processor's block into a tree, the test edits it, blobOf packs it again
 * and restore feeds it to a second Processor. Others call migrateControls or readStateBlock
 * directly, with no Processor.
 */
#include "clips/AudioRegion.h"
#include "core/ParameterLayout.h"
#include "core/PluginState.h"
#include "core/Processor.h"
#include "support/ProcessorAccess.h"
#include "support/TreeFixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using namespace quarn;
using quarn::testing::samePattern;

float valueOf (Processor& p, const juce::String& id)
{
    return p.getState().getRawParameterValue (id)->load();
}

void setValue (Processor& p, const juce::String& id, float real)
{
    p.setParameterNotifyingHost (id, real);
}

std::map<juce::String, float> allValues (Processor& p)
{
    std::map<juce::String, float> values;
    for (const auto& spec : params::table())
        values[spec.id] = valueOf (p, spec.id);
    return values;
}

juce::MemoryBlock blobOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    writeStateBlock (tree, block);
    return block;
}

juce::ValueTree stateTreeOf (Processor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

// ValueTree is a handle to shared data, so removing here changes the caller's tree. The loop runs
// backwards because removing a child moves those after it down by one, and a forward loop would
// skip the next one.
void removeParams (juce::ValueTree& state, const std::function<bool (const juce::String&)>& which)
{
    auto controls = state.getChildWithName ("Controls");
    for (int i = controls.getNumChildren(); --i >= 0;)
        if (which (controls.getChild (i)["id"].toString()))
            controls.removeChild (i, nullptr);
}

bool restore (Processor& p, const juce::MemoryBlock& block)
{
    return p.restore (block.getData(), (int) block.getSize());
}

TEST (PluginState, SavedStateRestoresPatternParametersAndModes)
{
    Processor first;
    first.edit ([] (Sequence& s) {
        s.setTitle ("Saved");
        s.tracks = 9;
        s.count = 2;
        s.program = 7;
        s.host = false;
        s.midiOnly = true;
        s.padMidi = true;
        s.swing = 31;
        s.pageForWrite (1)[8][15] = { true, 77, 50, -3, 2, 64, 8 };
    });
    setValue (first, "drive", 71.0f);
    setValue (first, "pan40", -30.0f);
    setValue (first, "mute9", 1.0f);
    juce::MemoryBlock saved;
    first.getStateInformation (saved);

    // The frame takes nine bytes: four of marker, four of length and one terminator, so a larger
    // block has some text in it.
    ASSERT_GT (saved.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (saved.getData()), 0x21324356u);
    const auto tree = stateTreeOf (first);
    EXPECT_EQ (tree.getType().toString(), "QuarnLab");
    EXPECT_EQ ((int) tree["version"], 6);
    ASSERT_EQ (tree.getNumChildren(), 2);
    EXPECT_EQ (tree.getChild (0).getType().toString(), "Sequence");
    EXPECT_EQ (tree.getChild (1).getType().toString(), "Controls");

    Processor second;
    const int epoch = second.getEpoch();
    // Armed on purpose, so that finding it disarmed later shows that the restore did it.
    quarn::ProcessorTestAccess::transport (second).recordArmed = true;
    ASSERT_TRUE (restore (second, saved));
    auto expected = first.snapshot();
    if (first.getBank().sounds.empty())
        expected.lanes = second.snapshot().lanes; // an empty catalogue names no sound to save
    EXPECT_TRUE (samePattern (expected, second.snapshot()));
    EXPECT_EQ (allValues (first), allValues (second));
    EXPECT_EQ (second.getCurrentProgram(), 7);
    EXPECT_FALSE (second.transport().recordArmed.load());
    // The whole restore counts as one step of the epoch, however many parameters it sets.
    EXPECT_EQ (second.getEpoch(), epoch + 1);
}

TEST (PluginState, VersionFiveStateGetsDefaultPansForItsSoundTracks)
{
    Processor source;
    source.edit ([] (Sequence& s) { s.tracks = 20; });
    auto tree = stateTreeOf (source);
    tree.setProperty ("version", 5, nullptr);
    removeParams (tree, [] (const juce::String& id) { return id.startsWith ("pan"); });

    Processor target;
    // 44 is no lane's default, so a pan left over from before the restore would show, also in
    // lanes 21 to 30, which lie past the saved tracks.
    for (int n = 1; n <= 30; ++n)
        setValue (target, params::trackId ("pan", n), 44.0f);
    ASSERT_TRUE (restore (target, blobOf (tree)));
    // The six defaults repeat: lane 15 takes index 14 % 6 = 2, which is -18, and lane 20 takes
    // index 1, which is 0. From lane 21 on, past the 20 saved tracks, the pan is centred.
    const float defaults[] = { 0, 0, -18, 18, -11, 27 };
    for (int n = 1; n <= 30; ++n)
        EXPECT_FLOAT_EQ (valueOf (target, params::trackId ("pan", n)), n <= 20 ? defaults[(n - 1) % 6] : 0.0f) << n;
}

TEST (PluginState, PanMigrationKeepsSavedPansAndCentresAudioTracks)
{
    Sequence restored;
    // With four tracks the defaults still run through lane 16: lane 5 gets -11 and lane 16 gets
    // 18, but lane 17 gets 0 where the cycle would give -11. With 20 tracks, as in the test above,
    // the cycle goes on to lane 20.
    restored.tracks = 4;
    // Index 2 is lane 3. The region makes it an audio track, so its pan is 0 instead of the -18
    // from the cycle.
    restored.regions[2] = std::make_shared<AudioRegion>();
    juce::ValueTree controls ("Controls");
    juce::ValueTree saved ("PARAM");
    saved.setProperty ("id", "pan4", nullptr).setProperty ("value", 9.0f, nullptr);
    controls.appendChild (saved, nullptr);

    migrateControls (controls, 5, restored);
    std::map<juce::String, float> values;
    for (const auto& child : controls)
        values[child["id"].toString()] = (float) child["value"];
    EXPECT_EQ (values.size(), 257u); // 256 pans and "punch"
    EXPECT_FLOAT_EQ (values["pan2"], 0.0f);
    EXPECT_FLOAT_EQ (values["pan3"], 0.0f); // audio track
    EXPECT_FLOAT_EQ (values["pan4"], 9.0f);
    EXPECT_FLOAT_EQ (values["pan5"], -11.0f);
    EXPECT_FLOAT_EQ (values["pan16"], 18.0f);
    EXPECT_FLOAT_EQ (values["pan17"], 0.0f);
    EXPECT_FLOAT_EQ (values["punch"], 0.0f);
}

TEST (PluginState, VersionTwoStateRestoresLaterParametersAtDefaults)
{
    Processor source;
    auto tree = stateTreeOf (source);
    removeParams (tree, [] (const juce::String& id) { return id == "hallMix" || id == "delayMix"; });

    Processor target;
    setValue (target, "hallMix", 90.0f);
    setValue (target, "delayMix", 90.0f);

    // At version 2 both missing parameters must return to their defaults and not keep the 90 set
    // in the target.
    tree.setProperty ("version", 2, nullptr);
    ASSERT_TRUE (restore (target, blobOf (tree)));
    EXPECT_FLOAT_EQ (valueOf (target, "hallMix"), 38.0f);
    EXPECT_FLOAT_EQ (valueOf (target, "delayMix"), 40.0f);
}

TEST (PluginState, OnlyStatesBeforeVersionThreeGetEveryMissingParameter)
{
    const Sequence restored;
    // The same content goes in under both versions. At 2 the missing parameters are added; at 3 a
    // missing hallMix stays missing. The saved delayMix of 7 survives in both.
    for (const int version : { 2, 3 })
    {
        juce::ValueTree controls ("Controls");
        juce::ValueTree saved ("PARAM");
        saved.setProperty ("id", "delayMix", nullptr).setProperty ("value", 7.0f, nullptr);
        controls.appendChild (saved, nullptr);
        migrateControls (controls, version, restored);

        const auto hall = controls.getChildWithProperty ("id", "hallMix");
        EXPECT_EQ (hall.isValid(), version == 2) << version;
        if (version == 2)
        {
            EXPECT_FLOAT_EQ ((float) hall["value"], 38.0f);
            // One saved value plus the added ones make the full count, so delayMix was not added a
            // second time.
            EXPECT_EQ (controls.getNumChildren(), params::parameterCount);
        }
        EXPECT_FLOAT_EQ ((float) controls.getChildWithProperty ("id", "delayMix")["value"], 7.0f);
    }
}

// The tree keeps the current version here, so it is the absence of punch, not an old version
// number, that brings in the default.
TEST (PluginState, StateWithoutPunchRestoresItAtZero)
{
    Processor source;
    auto tree = stateTreeOf (source);
    removeParams (tree, [] (const juce::String& id) { return id == "punch"; });
    Processor target;
    setValue (target, "punch", 50.0f);
    ASSERT_TRUE (restore (target, blobOf (tree)));
    EXPECT_FLOAT_EQ (valueOf (target, "punch"), 0.0f);
}

TEST (PluginState, EveryVersionFromOneToSixIsAccepted)
{
    Processor source;
    auto tree = stateTreeOf (source);
    Processor target;
    for (int v = 1; v <= 6; ++v)
    {
        tree.setProperty ("version", v, nullptr);
        EXPECT_TRUE (restore (target, blobOf (tree))) << v;
    }
}

TEST (PluginState, RefusedStatesChangeNothing)
{
    Processor source;
    const auto good = stateTreeOf (source);
    const auto goodBlob = blobOf (good);

    // Each case starts from a deep copy, because editing good itself would carry one case's damage
    // into the next.
    auto mutated = [&] (const std::function<void (juce::ValueTree&)>& change) {
        auto tree = good.createCopy();
        change (tree);
        return blobOf (tree);
    };
    auto withVersion = [&] (const juce::var& v) {
        return mutated ([v] (juce::ValueTree& t) { t.setProperty ("version", v, nullptr); });
    };
    auto withoutChild = [&] (const char* type) {
        return mutated ([type] (juce::ValueTree& t) { t.removeChild (t.getChildWithName (type), nullptr); });
    };
    auto brokenPage = mutated ([] (juce::ValueTree& t) {
        juce::ValueTree page ("Page");
        page.setProperty ("b", 0, nullptr).setProperty ("events", "AAAAAAAAAAAAAAAA", nullptr); // track 0, vel 0
        t.getChildWithName ("Sequence").appendChild (page, nullptr);
    });
    auto nanValue = mutated ([] (juce::ValueTree& t) {
        t.getChildWithName ("Controls").getChild (0).setProperty ("value", "nan", nullptr);
    });
    // A tree's type is fixed once it is made, so the content is copied under a new root to change
    // the name alone.
    auto otherRoot = [&] {
        auto tree = good.createCopy();
        juce::ValueTree renamed ("QuarnLabs");
        renamed.copyPropertiesAndChildrenFrom (tree, nullptr);
        return blobOf (renamed);
    }();
    juce::MemoryBlock truncated (goodBlob.getData(), goodBlob.getSize() / 2);
    juce::MemoryBlock wrongMagic = goodBlob;
    static_cast<char*> (wrongMagic.getData())[0] = 'W';
    juce::MemoryBlock notXml;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("x"), notXml);
    // Byte 8 is the first of the text, right after the eight-byte header.
    static_cast<char*> (notXml.getData())[8] = '>'; // still framed, no longer a document

    // 4294967302 is 2^32 + 6, so a reader that cut it to 32 bits would see version 6 and accept
    // it. The "8 bytes" case is a header with no text after it.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "version 0", withVersion (0) },
        { "version 7", withVersion (7) },
        { "version -1", withVersion (-1) },
        { "version wraps to 6", withVersion ("4294967302") },
        { "no version", mutated ([] (juce::ValueTree& t) { t.removeProperty ("version", nullptr); }) },
        { "no Controls", withoutChild ("Controls") },
        { "no Sequence", withoutChild ("Sequence") },
        { "unreadable Sequence", brokenPage },
        { "value not a number", nanValue },
        { "other root", otherRoot },
        { "truncated", truncated },
        { "wrong magic", wrongMagic },
        { "not XML", notXml },
        { "8 bytes", juce::MemoryBlock (goodBlob.getData(), 8) },
        { "empty", juce::MemoryBlock() },
    };

    Processor target;
    target.edit ([] (Sequence& s) {
        s.setTitle ("Keep me");
        s.tracks = 11;
        s.pageForWrite (3)[10][2].on = true;
    });
    setValue (target, "drive", 64.0f);
    quarn::ProcessorTestAccess::transport (target).recordArmed = true;
    // The reference is taken after the edits and once for all cases, so a change that slips
    // through in one case also fails the cases after it.
    const auto pattern = target.snapshot();
    const auto values = allValues (target);
    const int epoch = target.getEpoch();
    const int version = target.getVersion();

    for (const auto& [name, blob] : cases)
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (restore (target, blob));
        EXPECT_TRUE (quarn::testing::untouched (pattern, target.snapshot()));
        EXPECT_EQ (allValues (target), values);
        EXPECT_TRUE (target.transport().recordArmed.load());
        EXPECT_EQ (target.getEpoch(), epoch);
        EXPECT_EQ (target.getVersion(), version);
    }
    EXPECT_FALSE (target.restore (nullptr, 100));
}

// No Processor takes part. A lane is saved by the name of its sound, so the bank must have sounds
// for 9 to come back. Controls goes in empty and comes out with punch, which shows that the reader
// also fills in missing parameters.
TEST (PluginState, ReaderAloneTakesAStateApartWithLanesByName)
{
    const Bank bank = quarn::testing::fixtureBank();
    Sequence pattern;
    pattern.tracks = 3;
    pattern.lanes[2] = 9;
    juce::ValueTree controls ("Controls");
    const auto block = blobOf (makeStateTree (pattern, bank, controls));

    RestoredState restored;
    ASSERT_TRUE (readStateBlock (block.getData(), (int) block.getSize(), bank, restored));
    EXPECT_EQ (restored.sequence.lanes[2], 9);
    EXPECT_EQ (restored.controls.getType().toString(), "Controls");
    EXPECT_TRUE (restored.controls.getChildWithProperty ("id", "punch").isValid());
}
} // namespace

namespace
{
// 200000 open elements would take a recursive parser that many levels deep and could exhaust the
// stack, so the refusal has to come before parsing. The marker and length are correct, so the
// frame itself gives no ground for refusal.
TEST (PluginState, DeeplyNestedStateIsRefusedWithoutParsing)
{
    const auto xml = "<QuarnLab version=\"6\"><Controls/>" + juce::String::repeatedString ("<a>", 200000);
    juce::MemoryBlock block;
    const auto length = (juce::uint32) xml.getNumBytesAsUTF8();
    const juce::uint32 magic = 0x21324356;
    block.append (&magic, 4);
    block.append (&length, 4);
    block.append (xml.toRawUTF8(), length);
    block.append ("", 1);

    quarn::Processor processor;
    EXPECT_FALSE (processor.restore (block.getData(), (int) block.getSize()));
}
} // namespace

// Every sound name that ever shipped keeps resolving: a saved state naming a
// sound that was renamed, re-filed or left out plays the sound meant now.

#include "core/Processor.h"
#include "library/Bank.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using namespace quarn;

// Old name -> the sound it must play now. Written out rather than read from
// the alias table, so a change of the table is a change of this list too.
const std::vector<std::pair<const char*, const char*>> renamedOrRemoved {
    { "Audiophob Cowbell", "GM Bank Cowbell" },
    { "Electric Empire Hat Closed Bs", "Electric Empire Kick Bs" },
    { "Electric Empire Hat Low", "Electric Empire Thud Low" },
    { "Electric Empire Hat Ring 2", "Electric Empire Kick Ring 2" },
    { "Electric Empire Snare Low", "Electric Empire Tom Low" },
    { "Electric Empire Snare Ring", "Electric Empire Tom Ring" },
    { "Electronic Acoustic Snare", "Electronic Tone Tom" },
    { "Fluid Maracas", "Session Maracas Fw" },
    { "Fluid Open Hi Conga", "Studio Open Hi Conga" },
    { "Fluid Power Acoustic Bass Drum", "Studio Power Acoustic Bass Drum" },
    { "Fluid Power Bass Drum 1", "Studio Power Bass Drum 1" },
    { "Fluid Tambourine", "Orchestra Tambourine" },
    { "Hard Electro Closed Hi-Hat 3", "Hard Electro Closed Hi-Hat 2" },
    { "LMMS Snare Electro 1", "LMMS Electro Tom 1" },
    { "LMMS Snare Harsh 1", "LMMS Kick Harsh 1" },
    { "LinnDrum Study Claves", "Session Claves" },
    { "LinnDrum Study Conga", "GM Bank Open Hi Conga" },
    { "LinnDrum Study High Tom", "Black Pearl High Tom" },
    { "LinnDrum Study Low Tom", "Black Pearl Low Tom" },
    { "LinnDrum Study Mid Tom", "Studio Standard Low-Mid Tom" },
    { "LinnDrum Study Ride", "Black Pearl Ride Cymbal 2" },
    { "LinnDrum Study Snare", "Pacific Snare Roll" },
    { "LinnDrum Study Snare 2", "Red Zeppelin Electric Snare" },
    { "LinnDrum Study Woodblock", "Studio Hi Wood Block" },
    { "MPC3000 Study Mid Tom", "MPC3000 Study High Tom" },
    { "MPC3000 Study Woodblock", "GM Bank Hi Wood Block" },
    { "MPC60 Study Conga", "Studio Open Hi Conga" },
    { "MPC60 Study Cowbell", "GM Bank Cowbell" },
    { "MPC60 Study High Tom", "Black Pearl High Floor Tom" },
    { "MPC60 Study Snare 2", "Pacific Snare Dry" },
    { "MPC60 Study Woodblock", "Studio Low Wood Block" },
    { "Mirage Study Claves", "Session Claves" },
    { "Mirage Study Conga", "Session Low Conga" },
    { "Mirage Study Cowbell", "GM Bank Cowbell" },
    { "Mirage Study High Tom", "S900 Study Mid Tom" },
    { "Mirage Study Kick", "TR-626 Study Kick 2" },
    { "Mirage Study Mid Tom", "Rock Kit Tom 2" },
    { "Mirage Study Snare", "Black Pearl Acoustic Snare" },
    { "Mirage Study Woodblock", "Studio Low Wood Block" },
    { "Mono Hi Bongo", "Studio Hi Bongo" },
    { "Mono Hi Wood Block", "Studio Hi Wood Block" },
    { "Mono High Agogo", "Agogo Bells" },
    { "Mono Low Bongo", "Session Bongo Low Accent" },
    { "Mono Low Wood Block", "Studio Low Wood Block" },
    { "Mono Mute Hi Conga", "Session Muted Conga" },
    { "Mono Open Hi Conga", "Studio Open Hi Conga" },
    { "Mono Tambourine", "Orchestra Tambourine" },
    { "Rumpf Cymbal 1", "Rumpf Wobble 1" },
    { "Rumpf Cymbal 2", "Rumpf Wobble 2" },
    { "S900 Study Claves", "GM Bank Claves" },
    { "S900 Study Conga", "Studio Open Hi Conga" },
    { "S900 Study Cowbell", "LinnDrum Study Cowbell" },
    { "S900 Study Crash", "Rock Kit Crash" },
    { "S900 Study Kick", "LinnDrum Study Kick 2" },
    { "S900 Study Low Tom", "Studio Standard High Floor Tom" },
    { "S900 Study Ride", "Black Pearl Ride Cymbal 1" },
    { "S900 Study Rim", "Rock Kit Stick" },
    { "S900 Study Snare", "Red Zeppelin Electric Snare" },
    { "S900 Study Snare 2", "Studio Standard Acoustic Snare" },
    { "S900 Study Woodblock", "Studio Hi Wood Block" },
    { "SP-1200 Study Conga", "Studio Open Hi Conga" },
    { "SP-1200 Study High Tom", "Rock Kit Tom 1" },
    { "SP-1200 Study Snare 2", "Pacific Snare Roll" },
    { "Sonic Pi Electro Lo Snare", "Sonic Pi Electro Lo Tom" },
    { "Sonic Pi Hat Len", "Sonic Pi Perc Len" },
    { "Sonic Pi Perc Hat", "Sonic Pi Perc Mid" },
    { "Synth Pop Bell", "Techno Bell" },
    { "Synth Pop Perc", "Techno Perc" },
    { "Synth Pop Rim", "Techno Rim" },
    { "Synth Pop Zap", "Techno Zap" },
    { "TR-606 Mod Bass 01", "TR-606 Mod Siren Sweep" },
    { "TR-626 Study Claves", "GM Bank Claves" },
    { "TR-626 Study Conga", "GM Bank Low Conga" },
    { "TR-626 Study Cowbell", "GM Bank Cowbell" },
    { "TR-626 Study High Tom", "Studio Standard High Floor Tom" },
    { "TR-626 Study Kick", "MPC60 Study Kick 2" },
    { "TR-626 Study Low Tom", "Black Pearl Low-Mid Tom" },
    { "TR-626 Study Mid Tom", "Studio Standard Hi-Mid Tom" },
    { "TR-626 Study Snare", "Pacific Snare Dry" },
    { "TR-808 High Conga 0", "TR-808 Mid Conga 75" },
    { "TR-808 Kick 0 / 50", "TR-808 Kick 0 / 100" },
    { "TR-808 Kick 0 / 75", "TR-808 Kick 0 / 100" },
    { "TR-808 Kick 100 / 50", "TR-808 Kick 100 / 100" },
    { "TR-808 Kick 100 / 75", "TR-808 Kick 100 / 100" },
    { "TR-808 Kick 25 / 50", "TR-808 Kick 25 / 100" },
    { "TR-808 Kick 25 / 75", "TR-808 Kick 25 / 100" },
    { "TR-808 Kick 50 / 50", "TR-808 Kick 50 / 100" },
    { "TR-808 Kick 50 / 75", "TR-808 Kick 50 / 100" },
    { "TR-808 Kick 75 / 50", "TR-808 Kick 75 / 100" },
    { "TR-808 Kick 75 / 75", "TR-808 Kick 75 / 100" },
    { "TR-808 Mid Conga 25", "TR-808 Low Conga 100" },
    { "TR-808 Open Hat 100", "TR-808 Open Hat 50" },
    { "TR-808 Open Hat 75", "TR-808 Open Hat 50" },
    { "Timpani F2", "Orchestra Timpani Low" },
};

// Re-filed sounds that kept their name, with the family they are now.
const std::pair<const char*, int> refiledInPlace[] = {
    { "Electric Empire Drum 2", 4 },
    { "Sonic Pi Perc Swash", 12 },
    { "Rumpf Ride Bell", 9 },
    { "LMMS Dong 2", 10 },
};

// The real catalogue, held for the suite only: the bank cache's own test
// expects nothing else to hold it (under Wine every suite runs in one process).
struct SoundAliases : ::testing::Test
{
    // Runs once before the first test of the suite, so the tests read one bank instead of each
    // acquiring their own.
    static void SetUpTestSuite() { shared = acquireBank(); }
    // A static would otherwise live until the process ends and keep the bank alive for the suites
    // that run after this one.
    static void TearDownTestSuite() { shared.reset(); }
    static inline std::shared_ptr<const Bank> shared;
};

// Dereferences without a check, so it may only be called from a test of the SoundAliases fixture,
// between its set-up and its tear-down. The caller gets a reference and no share in the ownership,
// so it must not be kept beyond the suite.
const Bank& realBank()
{
    return *SoundAliases::shared;
}

// Compares two ways of looking a name up: byName holds the names the catalogue carries itself,
// while find also has to follow an old name to its replacement. For "Synth Pop Bell", byName must
// count 0 and find must return the position of "Techno Bell".
TEST_F (SoundAliases, EveryOldNameResolvesToItsReplacementAndNoneIsStillInTheCatalogue)
{
    const auto& bank = realBank();
    for (auto& [old, now] : renamedOrRemoved)
    {
        EXPECT_EQ (bank.byName.count (old), 0u) << old << " is still a sound of its own";
        // This has to come before the comparison: if the old and the new name were both missing,
        // the two results could be equal and the line below would pass. Being an assertion, it
        // also ends the test at the first missing replacement.
        ASSERT_GE (bank.find (now), 0) << now << " is missing";
        EXPECT_EQ (bank.find (old), bank.find (now)) << old;
    }
    // These names must still be found as they are; what changed is the family, so that is what
    // gets compared.
    for (auto& [name, family] : refiledInPlace)
    {
        // A negative position cast to size_t would become a huge index into sounds, so the test
        // must stop here when the name is missing.
        ASSERT_GE (bank.find (name), 0) << name;
        EXPECT_EQ (bank.sounds[(size_t) bank.find (name)].family, family) << name;
    }
}

// Goes through the program's own table, so it also covers an alias that nobody added to the list
// above. The target is looked up in byName and not with find, so an alias that points to another
// alias fails: every entry must reach a real sound in one step.
TEST_F (SoundAliases, TheTableNamesOnlySoundsThatExist)
{
    const auto& bank = realBank();
    for (auto& [old, now] : soundAliases())
    {
        EXPECT_EQ (bank.byName.count (old), 0u) << old;
        EXPECT_EQ (bank.byName.count (now), 1u) << old << " -> " << now;
    }
}

// A state saved with every old name on its tracks, restored as a host does.
TEST_F (SoundAliases, AStateNamingEachChangedOrRemovedSoundPlaysTheIntendedOne)
{
    // The state starts as one the processor wrote itself and is then edited, so its layout is the
    // real one and only the track count and the lane names differ.
    Processor processor (acquireBank());
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    auto xml = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
    ASSERT_NE (xml, nullptr);
    auto* sequence = xml->getChildByName ("Sequence");
    ASSERT_NE (sequence, nullptr);
    // One track per name, numbered straight through both lists: track 0 is "Audiophob Cowbell",
    // and the last four tracks are the re-filed names.
    const int tracks = (int) renamedOrRemoved.size() + (int) std::size (refiledInPlace);
    // Both lists together must stay within 256 names, since each takes a track of its own. A
    // longer list ends the test here, before the state is touched.
    ASSERT_LE (tracks, 256);
    sequence->setAttribute ("tracks", tracks);
    int track = 0;
    // Writes lane0, lane1 and so on, each holding a sound's name and not its position, because
    // turning a name into a position is the step under test.
    for (auto& entry : renamedOrRemoved)
        sequence->setAttribute ("lane" + juce::String (track++), entry.first);
    // The counter is not reset between the loops; starting again at 0 would overwrite the first
    // lanes.
    for (auto& entry : refiledInPlace)
        sequence->setAttribute ("lane" + juce::String (track++), entry.first);
    juce::MemoryBlock edited;
    juce::AudioProcessor::copyXmlToBinary (*xml, edited);

    processor.setStateInformation (edited.getData(), (int) edited.getSize());
    const auto restored = processor.snapshot();
    // The lanes are indexed by track below, so a state restored with another number of tracks must
    // stop the test first.
    ASSERT_EQ (restored.tracks, tracks);
    // Positions are looked up in the bank the processor itself uses, since the restored lanes are
    // positions in that bank.
    const auto& bank = processor.getBank();
    // The second walk must visit the lists in the same order as the writing loops did, because the
    // track number is the only link between a lane and its name.
    track = 0;
    for (auto& [old, now] : renamedOrRemoved)
    {
        EXPECT_EQ (restored.lanes[(size_t) track], bank.find (now)) << "track " << track << ": " << old;
        ++track;
    }
    // For these the name was never replaced, so the lane must hold the position of the very name
    // that was saved.
    for (auto& [name, family] : refiledInPlace)
    {
        EXPECT_EQ (restored.lanes[(size_t) track], bank.find (name)) << name;
        ++track;
    }
}
} // namespace

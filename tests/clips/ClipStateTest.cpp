/*
 * Runs an import through a whole Processor and EditSession. A good file has to end up as a new
 * track, and its original bytes have to come back when the saved state is loaded into a second
 * processor. A bad file has to leave the pattern and the undo history untouched. The session
 * reports through the link, where an empty last status text stands for success.
 */
#include "ClipFiles.h"
#include "clips/ClipImport.h"
#include "core/ParameterLayout.h"
#include "core/Processor.h"
#include "editing/EditSession.h"
#include "library/Bank.h"
#include "support/RecordingLink.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::testing;

std::shared_ptr<const Bank> oneSoundBank()
{
    auto bank = std::make_shared<Bank>();
    bank->sounds.resize (1);
    bank->sounds[0].name = "Only";
    bank->byName["Only"] = 0;
    return bank;
}

// Reads the parameter in its own units, not as the host's 0 to 1 value. The id has to exist, since
// the pointer is dereferenced directly.
float real (Processor& p, const juce::String& id)
{
    return p.getState().getRawParameterValue (id)->load();
}

TEST (ClipState, AnImportedClipSurvivesTheHostStateWithItsBytes)
{
    Processor processor (oneSoundBank());
    processor.setParameterNotifyingHost ("bpm", 120.0f);
    const int tracksBefore = processor.snapshot().tracks;
    // Tracks count from 0 but parameter ids from 1, so this is the volume of the track about to be
    // added.
    const auto volumeId = "volume" + juce::String (tracksBefore + 1);
    processor.setParameterNotifyingHost (volumeId, -20.0f); // left over from an earlier track
    TempFolder temp;
    const auto bytes = encode ("flac", makeAudio (2, 96000), 48000.0, 16);
    const auto file = temp.write ("Break.flac", bytes);

    RecordingLink link;
    EditSession session (processor, link);
    session.importAudio (file, true);
    ASSERT_FALSE (link.statusTexts.empty());
    EXPECT_TRUE (link.statusTexts.back().isEmpty()) << link.statusTexts.back();
    const int track = session.selectedTrack();
    ASSERT_EQ (track, tracksBefore);
    EXPECT_EQ (real (processor, volumeId), params::find (volumeId)->defaultValue);
    // If the default were -20, the check above would pass without any reset.
    EXPECT_NE (params::find (volumeId)->defaultValue, -20.0f);

    auto pattern = processor.snapshot();
    ASSERT_NE (pattern.regions[(size_t) track], nullptr);
    EXPECT_EQ (pattern.tracks, tracksBefore + 1);
    EXPECT_GE (pattern.length(), 16);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // Only the state block passes between the two processors, so the clip has to be restored from
    // it alone.
    Processor other (oneSoundBank());
    other.setStateInformation (state.getData(), (int) state.getSize());
    const auto restored = other.snapshot();
    ASSERT_NE (restored.regions[(size_t) track], nullptr);
    const auto& media = *restored.regions[(size_t) track]->media;
    EXPECT_EQ (media.name, "Break.flac");
    EXPECT_EQ (media.bytes, bytes);
    EXPECT_EQ (media.length(), 96000);
}

TEST (ClipState, AFailedImportLeavesThePatternAlone)
{
    Processor processor (oneSoundBank());
    TempFolder temp;
    RecordingLink link;
    EditSession session (processor, link);
    const auto before = processor.getVersion();
    session.importAudio (temp.write ("bad.mp3", juce::MemoryBlock (2000, true)), true);
    ASSERT_FALSE (link.statusTexts.empty());
    EXPECT_EQ (link.statusTexts.back(), clipMessages::unsupported);
    // An unchanged version shows that no edit was made, not even one that was taken back.
    EXPECT_EQ (processor.getVersion(), before);
    EXPECT_TRUE (session.undoStack().empty());
}
} // namespace

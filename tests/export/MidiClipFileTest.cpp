/*
 * Checks that a clip is written to a file named after the hash of its bytes. The tests compute the
 * expected name from bytesOf, which must produce the same bytes as writeMidiClipFile does. Equal
 * clips therefore share one file, which is kept if its content matches and replaced if it does
 * not. Failure is reported as an empty juce::File. Tests that use the default temporary folder
 * delete what they wrote; the others work in a ScratchFolder.
 */
#include "export/MidiClipFile.h"

#include "export/ClipReading.h"
#include "export/MidiClip.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

namespace quarn
{
namespace
{
    using namespace quarn::testing;

    // A clip whose bytes no other test writes: its tempo is unusual.
    juce::MidiFile clipAt (double bpm, int steps = 4)
    {
        Sequence s;
        s.tracks = 2;
        for (int i = 0; i < steps; ++i)
            s.pageForWrite (0)[0][(size_t) i].on = true;
        std::array<bool, maxTracks> audible;
        audible.fill (true);
        return buildMidiClip (s, fixtureSounds(), audible, bpm, 2, -1, false);
    }

    juce::String hexOf (uint64_t h)
    {
        // Holds 16 hex digits and the terminator.
        char text[17];
        std::snprintf (text, sizeof (text), "%" PRIx64, h);
        return text;
    }

    // createTempFile only picks an unused name, so the constructor creates the folder; the
    // destructor removes it with all its content, also when an assertion ends the test early.
    struct ScratchFolder
    {
        juce::File dir = juce::File::createTempFile ("clip-test");
        ScratchFolder() { dir.createDirectory(); }
        ~ScratchFolder() { dir.deleteRecursively(); }
    };
} // namespace

TEST (MidiClipFile, Fnv1a64MatchesReferenceValues)
{
    // File names are built from these values, so a different hash would give the same clip a new
    // name.
    EXPECT_EQ (0xcbf29ce484222325ull, fnv1a64 ("", 0));
    EXPECT_EQ (0xaf63dc4c8601ec8cull, fnv1a64 ("a", 1));
    EXPECT_EQ (0x85944171f73967e8ull, fnv1a64 ("foobar", 6));
}

TEST (MidiClipFile, NameIsLowerCaseHexWithoutLeadingZeros)
{
    EXPECT_EQ (juce::String ("Quarn Lab - 85944171f73967e8.mid"), midiClipFileName ("foobar", 6));

    // Find a short input whose hash has a leading zero nibble.
    for (uint32_t n = 0;; ++n)
        if (const auto h = fnv1a64 (&n, sizeof (n)); h >> 60 == 0)
        {
            // h >> 60 is the top hex digit. When it is zero the number prints with at most 15
            // digits, and a padded name would show "- 0".
            const auto name = midiClipFileName (&n, sizeof (n));
            EXPECT_EQ ("Quarn Lab - " + hexOf (h) + ".mid", name);
            EXPECT_FALSE (name.contains ("- 0"));
            break;
        }
}

TEST (MidiClipFile, WritesTheBytesIntoTheTemporaryFolderUnderTheirHash)
{
    const auto clip = clipAt (131.25);
    const auto bytes = bytesOf (clip);
    const auto file = writeMidiClipFile (clip);
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Quarn Lab MIDI"),
               file.getParentDirectory());
    EXPECT_EQ ("Quarn Lab - " + hexOf (fnv1a64 (bytes.getData(), bytes.getSize())) + ".mid", file.getFileName());

    juce::MemoryBlock onDisk;
    ASSERT_TRUE (file.loadFileAsData (onDisk));
    EXPECT_EQ (bytes, onDisk);
    // The conductor track and two clip tracks.
    EXPECT_EQ (3, parse (onDisk).getNumTracks());
    file.deleteFile();
}

TEST (MidiClipFile, SecondExportOfAnUnchangedPatternReusesTheFile)
{
    const auto clip = clipAt (97.5);
    const auto first = writeMidiClipFile (clip);
    ASSERT_TRUE (first.existsAsFile());
    // Any time far in the past works: a second write would replace it with the current time.
    const juce::Time old (2001, 0, 1, 12, 0);
    ASSERT_TRUE (first.setLastModificationTime (old));

    const auto second = writeMidiClipFile (clipAt (97.5));
    EXPECT_EQ (first, second);
    EXPECT_EQ (old, second.getLastModificationTime()); // not written again

    const auto changed = writeMidiClipFile (clipAt (97.5, 5));
    EXPECT_TRUE (changed.existsAsFile());
    EXPECT_NE (first, changed);
    first.deleteFile();
    changed.deleteFile();
}

TEST (MidiClipFile, ReplacesAFileOfTheSameNameWithOtherContent)
{
    ScratchFolder scratch;
    const auto clip = clipAt (120.0);
    const auto bytes = bytesOf (clip);
    const auto target = scratch.dir.getChildFile (midiClipFileName (bytes.getData(), bytes.getSize()));
    // The name alone must not count as proof that the clip is already there: this file has the
    // right name and the wrong bytes.
    ASSERT_TRUE (target.replaceWithText ("not a clip"));

    EXPECT_EQ (target, writeMidiClipFile (clip, scratch.dir));
    juce::MemoryBlock onDisk;
    ASSERT_TRUE (target.loadFileAsData (onDisk));
    EXPECT_EQ (bytes, onDisk);
}

TEST (MidiClipFile, CreatesAMissingFolder)
{
    ScratchFolder scratch;
    const auto folder = scratch.dir.getChildFile ("a").getChildFile ("b");
    EXPECT_TRUE (writeMidiClipFile (clipAt (120.0), folder).existsAsFile());
}

TEST (MidiClipFile, FailuresGiveAnEmptyFile)
{
    ScratchFolder scratch;
    const auto clip = clipAt (120.0);

    // The folder cannot be created: a plain file holds its name.
    const auto blocker = scratch.dir.getChildFile ("Quarn Lab MIDI");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    EXPECT_EQ (juce::File(), writeMidiClipFile (clip, blocker));

    // The file cannot be written: a non-empty folder holds its name.
    const auto bytes = bytesOf (clip);
    const auto taken = scratch.dir.getChildFile (midiClipFileName (bytes.getData(), bytes.getSize()));
    ASSERT_TRUE (taken.getChildFile ("inside").create().wasOk());
    EXPECT_EQ (juce::File(), writeMidiClipFile (clip, scratch.dir));
    // A failed write must leave the folder in its way untouched.
    EXPECT_TRUE (taken.getChildFile ("inside").existsAsFile());
}
} // namespace quarn

/*
 * Guards the copy of the pattern that the audio thread plays from against fields that were
 * forgotten. One test compares the size of Sequence with the sum of its listed fields, and the
 * other sets the fields through Processor::edit, runs one block and compares the audio copy with
 * the values set or with the snapshot. The first notices a new field, the second a listed one that
 * is not copied.
 */
#include "clips/AudioRegion.h"
#include "core/Processor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using quarn::Sequence;

// The size of every field the audio copy knows of. A field added to
// Sequence without a place in copyIntoAudioSequence (and here) changes
// sizeof (Sequence) but not this sum.
constexpr size_t listedFieldBytes = sizeof (Sequence::regions) + sizeof (Sequence::lanes) + sizeof (Sequence::title)
                                  + sizeof (Sequence::count) + sizeof (Sequence::bar) + sizeof (Sequence::program)
                                  + sizeof (Sequence::tracks) + sizeof (Sequence::lastBlockSteps)
                                  + sizeof (Sequence::rangeStart) + sizeof (Sequence::rangeEnd)
                                  + sizeof (Sequence::swing) + sizeof (Sequence::midiBank) + sizeof (Sequence::cycle)
                                  + sizeof (Sequence::loopBlock) + sizeof (Sequence::host) + sizeof (Sequence::midiOnly)
                                  + sizeof (Sequence::padMidi) + sizeof (Sequence::pages)
                                  + sizeof (Sequence::revisions);

// The sum has no term for padding, so the test also requires that the fields lie without gaps. A
// new order or type that adds padding fails here even when no field is new.
TEST (AudioCopyFields, EveryFieldOfThePatternIsListed)
{
    EXPECT_EQ (sizeof (Sequence), listedFieldBytes)
        << "a new Sequence field: copy it into the audio sequence and list it in this test";
}

// Every field set away from its default arrives in the audio copy after one block.
TEST (AudioCopyFields, EveryFieldReachesTheAudioCopyAfterABlock)
{
    quarn::Processor processor;
    processor.prepareToPlay (48000.0, 256);
    const auto region = std::make_shared<quarn::AudioRegion>();
    processor.edit ([&region] (Sequence& s) {
        s.regions[3] = region;
        s.lanes[5] = 7;
        s.setTitle ("Copied");
        s.count = 3;
        s.bar = 2;
        s.program = 9;
        // Edit clamps the MIDI bank by the number of tracks. With 40 tracks bank 2 is valid and
        // arrives unchanged.
        s.tracks = 40;
        s.lastBlockSteps = 5;
        s.rangeStart = 4;
        s.rangeEnd = 20;
        s.swing = 33;
        s.midiBank = 2;
        s.cycle[2] = 8;
        s.loopBlock = true;
        s.host = false;
        s.midiOnly = true;
        s.padMidi = true;
        // Pages hold 16 steps, so step 6 of page 1 is step 22 in stepAt below.
        s.pageForWrite (1)[0][6].on = true;
    });
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    const auto edit = processor.snapshot();
    const auto& audio = processor.audioCopy();
    // The region itself is shared: the audio copy holds the same pointer, not a copy.
    EXPECT_EQ (audio.regions[3], region);
    EXPECT_EQ (audio.regions, edit.regions);
    EXPECT_EQ (audio.lanes, edit.lanes);
    EXPECT_STREQ (audio.titleText(), "Copied");
    EXPECT_EQ (audio.count, 3);
    EXPECT_EQ (audio.bar, 2);
    EXPECT_EQ (audio.program, 9);
    EXPECT_EQ (audio.tracks, 40);
    EXPECT_EQ (audio.lastBlockSteps, 5);
    EXPECT_EQ (audio.rangeStart, 4);
    EXPECT_EQ (audio.rangeEnd, 20);
    EXPECT_EQ (audio.swing, 33);
    EXPECT_EQ (audio.midiBank, 2);
    EXPECT_EQ (audio.cycle, edit.cycle);
    EXPECT_EQ (audio.cycle[2], 8);
    EXPECT_TRUE (audio.loopBlock);
    EXPECT_FALSE (audio.host);
    EXPECT_TRUE (audio.midiOnly);
    EXPECT_TRUE (audio.padMidi);
    EXPECT_TRUE (audio.stepAt (0, 22).on);
    EXPECT_EQ (audio.revisions, edit.revisions);
}
} // namespace

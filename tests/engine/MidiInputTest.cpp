#include "PlaybackFixture.h"
#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using quarn::Sequence;
using quarn::Voice;
using quarntest::FixtureSounds;
using quarntest::Rig;

// The voices that sound after the last block.
std::vector<Voice> sounding (Rig& rig)
{
    std::vector<Voice> out;
    const auto& pool = rig.engine().voicePool();
    for (int s = 0; s < pool.highWaterMark(); ++s)
        if (pool.voice (s).sample != nullptr)
            out.push_back (pool.voice (s));
    return out;
}

std::vector<int> soundingTracks (Rig& rig)
{
    std::vector<int> tracks;
    for (const auto& v : sounding (rig))
        tracks.push_back (v.track);
    return tracks;
}

juce::MidiMessage noteOn (int channel, int note, int velocity = 100)
{
    return juce::MidiMessage::noteOn (channel, note, (juce::uint8) velocity);
}

// Plays one block with the given messages at their frames.
void playBlock (Rig& rig, std::initializer_list<std::pair<juce::MidiMessage, int>> messages)
{
    for (const auto& [message, frame] : messages)
        rig.midi.addEvent (message, frame);
    rig.block();
}

// The gain a hit of a track at a velocity starts with.
float gainOf (Rig& rig, int track, int velocity)
{
    const auto volume = rig.processor.getState().getRawParameterValue ("volume" + juce::String (track + 1))->load();
    return quarn::VoicePool::gainFor (velocity, volume);
}

const float* firstBuffer (const Rig& rig, int sound)
{
    return rig.processor.getBank().sounds[(size_t) sound].samples[0].data();
}

TEST (MidiInput, PadModeNote40PlaysPad5BeyondTheTracksAndRecordingGrowsThePattern)
{
    Rig rig;
    rig.processor.edit ([] (Sequence& s) {
        s.tracks = 3;
        s.padMidi = true;
    });
    playBlock (rig, { { noteOn (10, 40), 0 } });
    const auto voices = sounding (rig);
    ASSERT_EQ (voices.size(), 1u);
    EXPECT_EQ (voices[0].track, 4);
    EXPECT_EQ (voices[0].sample, firstBuffer (rig, quarn::defaultPadLanes[4])); // the pad's own sound
    EXPECT_EQ (rig.processor.display().padHitCounts[4].load(), 1);

    rig.processor.setRecording (true);
    rig.block();
    playBlock (rig, { { noteOn (10, 40, 90), 0 } });
    EXPECT_EQ (rig.processor.audioCopy().tracks, 3); // nothing grows before the merge
    quarn::ProcessorTestAccess::tick (rig.processor);

    const auto s = rig.processor.snapshot();
    ASSERT_EQ (s.tracks, 5);
    EXPECT_EQ (s.lanes[3], quarn::defaultPadLanes[3]);
    EXPECT_EQ (s.lanes[4], quarn::defaultPadLanes[4]);
    EXPECT_TRUE (s.stepAt (4, 0).on);
    EXPECT_EQ (s.stepAt (4, 0).vel, 90);
    EXPECT_FALSE (s.stepAt (3, 0).on);
}

TEST (MidiInput, GeneralMidiDrumKeysPlayTheTracksOfTheBank)
{
    Rig rig;
    playBlock (rig, { { noteOn (10, 42), 0 }, { noteOn (10, 62), 10 } });
    EXPECT_EQ (soundingTracks (rig), (std::vector<int> { 2, 2 }));
    EXPECT_EQ (rig.processor.display().padHitCounts[2].load(), 2);

    rig.processor.reset();
    rig.processor.edit ([] (Sequence& s) {
        s.tracks = 20;
        s.midiBank = 1;
    });
    playBlock (rig, { { noteOn (10, 36), 0 }, { noteOn (10, 46), 0 } }); // track 21 does not exist
    EXPECT_EQ (soundingTracks (rig), (std::vector<int> { 15 }));
    EXPECT_EQ (rig.processor.display().padHitCounts[15].load(), 1);
}

TEST (MidiInput, PitchedChannelPlaysAtTheNoteUntilItsNoteOff)
{
    Rig rig;
    playBlock (rig, { { noteOn (11, 72), 0 } });
    auto voices = sounding (rig);
    ASSERT_EQ (voices.size(), 1u);
    EXPECT_EQ (voices[0].track, 0);
    EXPECT_EQ (voices[0].key, 72);
    EXPECT_NEAR (voices[0].rate, 2.0 * 32000.0 / 48000.0, 1e-9);
    EXPECT_EQ (voices[0].hold, 20 * 48000 - 256);

    playBlock (rig, { { juce::MidiMessage::noteOff (11, 71), 0 }, { juce::MidiMessage::noteOff (12, 72), 0 } });
    EXPECT_GT (sounding (rig).at (0).hold, 0); // another key, another track: still held

    playBlock (rig, { { juce::MidiMessage::noteOff (11, 72), 100 } });
    EXPECT_EQ (sounding (rig).at (0).hold, 0);
    rig.renderLeft (48000); // the release fades it out
    EXPECT_TRUE (sounding (rig).empty());
}

TEST (MidiInput, AChannelWithoutItsPitchedTrackFallsBackToDrumKeys)
{
    Rig rig; // six tracks: channel 1 would play track 7
    playBlock (rig, { { noteOn (1, 38), 0 }, { noteOn (1, 72), 0 } });
    const auto voices = sounding (rig);
    ASSERT_EQ (voices.size(), 1u);
    EXPECT_EQ (voices[0].track, 1);
    EXPECT_EQ (voices[0].key, -1); // a drum key ignores note-offs
    EXPECT_NEAR (voices[0].rate, 32000.0 / 48000.0, 1e-9);
}

TEST (MidiInput, AllSoundOffAndAllNotesOffReleaseEveryVoice)
{
    for (int controller : { 120, 123 })
    {
        Rig rig;
        playBlock (rig, { { noteOn (10, 36), 0 }, { noteOn (11, 60), 0 }, { noteOn (10, 40), 0 } });
        ASSERT_EQ (sounding (rig).size(), 2u);
        playBlock (rig, { { juce::MidiMessage::controllerEvent (5, controller, 0), 0 } });
        for (const auto& v : sounding (rig))
            EXPECT_EQ (v.hold, 0) << controller;
    }
}

// A note-on and its note-off at one frame: handled in buffer order.
TEST (MidiInput, MessagesOfOneFrameAreHandledInBufferOrder)
{
    Rig rig;
    playBlock (rig, { { noteOn (11, 64), 50 }, { juce::MidiMessage::noteOff (11, 64), 50 } });
    EXPECT_EQ (sounding (rig).at (0).hold, 0);

    Rig other;
    playBlock (other, { { juce::MidiMessage::noteOff (11, 64), 50 }, { noteOn (11, 64), 50 } });
    EXPECT_GT (sounding (other).at (0).hold, 0);
}

TEST (MidiInput, NotesStartAtTheirFrameAndTheBufferIsEmptiedEveryBlock)
{
    Rig rig;
    rig.midi.addEvent (noteOn (10, 36), 100);
    rig.midi.addEvent (noteOn (10, 38), 300); // the second chunk of a larger block
    rig.midi.addEvent (juce::MidiMessage::programChange (10, 3), 0);
    const auto* sysex = "\xF0\x7E\x7F\x09\x01\xF7";
    rig.midi.addEvent (sysex, 6, 0);

    juce::AudioBuffer<float> big (2, 512);
    rig.processor.processBlock (big, rig.midi);
    EXPECT_TRUE (rig.midi.isEmpty());
    std::vector<float> left (big.getReadPointer (0), big.getReadPointer (0) + 512);
    EXPECT_EQ (quarntest::onsets (left), (std::vector<int> { 100, 300 }));

    juce::AudioBuffer<float> mono (1, 256); // nothing plays, yet the buffer is emptied
    rig.midi.addEvent (noteOn (10, 36), 0);
    rig.processor.processBlock (mono, rig.midi);
    EXPECT_TRUE (rig.midi.isEmpty());
}

// At the frame of a scheduled step, the live hit comes first and takes the
// step's place in this pass.
TEST (MidiInput, ALiveHitIsHandledBeforeTheScheduledHitsOfItsFrame)
{
    Rig rig;
    rig.processor.edit ([] (Sequence& s) { s.pageForWrite (0)[0][0].on = true; });
    rig.processor.setRecording (true);
    playBlock (rig, { { noteOn (10, 36, 50), 0 } });
    const auto voices = sounding (rig);
    ASSERT_EQ (voices.size(), 1u);
    EXPECT_FLOAT_EQ (voices[0].gain, gainOf (rig, 0, 50));
}

TEST (MidiInput, HitsWhileStoppedSoundButAreNotRecorded)
{
    Rig rig;
    quarn::ProcessorTestAccess::transport (rig.processor).recordArmed = true; // armed, but the transport does not run
    playBlock (rig, { { noteOn (10, 36), 0 } });
    rig.processor.triggerPad (1, 100);
    rig.block();
    EXPECT_EQ (soundingTracks (rig), (std::vector<int> { 0, 1 }));

    quarn::ProcessorTestAccess::tick (rig.processor);
    const auto s = rig.processor.snapshot();
    for (int t = 0; t < s.tracks; ++t)
        for (int p = 0; p < s.length(); ++p)
            EXPECT_FALSE (s.stepAt (t, p).on) << t << "," << p;
}

TEST (MidiInput, IncomingMidiOnlyPlaysButDoesNotRecord)
{
    Rig rig;
    rig.processor.edit ([] (Sequence& s) { s.midiOnly = true; });
    rig.processor.setRecording (true);
    playBlock (rig, { { noteOn (10, 36), 0 } });
    EXPECT_EQ (soundingTracks (rig), (std::vector<int> { 0 }));
    EXPECT_FALSE (rig.processor.snapshot().stepAt (0, 0).on);
}

// Pitched hits record their note; the position is the nearest sixteenth of
// the hit's own frame in the block.
TEST (MidiInput, RecordingQuantisesTheFrameOfEachHit)
{
    Rig rig;
    rig.set ("bpm", 120.0f); // 6,000 frames a sixteenth
    rig.processor.setRecording (true);
    for (int k = 0; k < 24; ++k) // up to frame 6,144: 1.02 sixteenths
        rig.block();
    playBlock (rig, { { noteOn (11, 67, 80), 0 }, { noteOn (10, 38, 70), 200 } });
    const auto s = rig.processor.snapshot();
    EXPECT_TRUE (s.stepAt (0, 1).on);
    EXPECT_EQ (s.stepAt (0, 1).pitch, 67);
    EXPECT_EQ (s.stepAt (0, 1).vel, 80);
    EXPECT_TRUE (s.stepAt (1, 1).on);
    EXPECT_EQ (s.stepAt (1, 1).pitch, 60);
}

TEST (MidiInput, EditorPadsPlayAtTheNextBlockAndRecordAtItsFirstFrame)
{
    Rig rig;
    rig.set ("bpm", 120.0f);
    rig.processor.setRecording (true);
    for (int k = 0; k < 35; ++k) // 8,960 frames: 1.49 sixteenths
        rig.block();
    rig.processor.triggerPad (9, 300);  // beyond the six tracks, velocity clamped
    rig.processor.triggerPad (16, 100); // no such pad
    rig.processor.triggerPad (-1, 100);
    rig.block();
    const auto voices = sounding (rig);
    ASSERT_EQ (voices.size(), 1u);
    EXPECT_EQ (voices[0].track, 9);
    EXPECT_EQ (voices[0].sample, firstBuffer (rig, quarn::defaultPadLanes[9]));
    EXPECT_FLOAT_EQ (voices[0].gain, gainOf (rig, 9, 127));
    EXPECT_EQ (voices[0].hold, 5 * 48000 - 256);
    EXPECT_EQ (rig.processor.display().padHitCounts[9].load(), 1);

    const auto s = rig.processor.snapshot();
    EXPECT_EQ (s.tracks, 10);
    EXPECT_TRUE (s.stepAt (9, 1).on); // 1.49 rounds down
    EXPECT_EQ (s.stepAt (9, 1).vel, 127);
}

TEST (MidiInput, AFullPadQueueDropsThePress)
{
    Rig rig;
    for (int k = 0; k < quarn::PadQueue::entries - 1; ++k)
        rig.processor.triggerPad (0, 100);
    rig.processor.triggerPad (1, 100); // no room left: neither sounds nor records
    rig.block();
    EXPECT_EQ (rig.processor.display().padHitCounts[0].load(), quarn::PadQueue::entries - 1);
    EXPECT_EQ (rig.processor.display().padHitCounts[1].load(), 0);

    rig.processor.triggerPad (1, 100); // drained: there is room again
    rig.block();
    EXPECT_EQ (rig.processor.display().padHitCounts[1].load(), 1);
}

TEST (MidiInput, PrepareAndResetDiscardQueuedPadsAuditionsAndPreviews)
{
    for (bool prepare : { false, true })
    {
        Rig rig;
        rig.processor.triggerPad (2, 100);
        rig.processor.audition (1, 60, 100);
        rig.processor.previewSound (FixtureSounds::half);
        if (prepare)
            rig.processor.prepareToPlay (48000.0, 256);
        else
            rig.processor.reset();
        rig.block();
        EXPECT_TRUE (sounding (rig).empty()) << prepare;
        EXPECT_EQ (rig.processor.display().padHitCounts[2].load(), 0) << prepare;
        EXPECT_EQ (rig.buffer.getMagnitude (0, 0, 256), 0.0f) << prepare;
    }
}

// A hit recorded just before a program change belongs to the old pattern:
// whether it was merged before the change or arrives after it with the old
// epoch, the new pattern never shows it.
TEST (MidiInput, AHitJustBeforeAProgramChangeIsDropped)
{
    Rig rig, reference;
    reference.processor.setCurrentProgram (1);
    const auto expected = reference.processor.snapshot();

    rig.processor.setRecording (true);
    rig.block();
    playBlock (rig, { { noteOn (10, 36, 7), 0 } }); // pending when the program changes
    rig.processor.setCurrentProgram (1);
    quarn::ProcessorTestAccess::transport (rig.processor).recordArmed = true;
    {
        // The block after the change still plays the old copy and its epoch.
        const juce::SpinLock::ScopedLockType hold (quarn::ProcessorTestAccess::lock (rig.processor));
        playBlock (rig, { { noteOn (10, 38, 7), 0 } });
    }
    quarn::ProcessorTestAccess::tick (rig.processor);

    const auto s = rig.processor.snapshot();
    ASSERT_EQ (s.tracks, expected.tracks);
    for (int t = 0; t < s.tracks; ++t)
        for (int p = 0; p < s.length(); ++p)
        {
            EXPECT_EQ (s.stepAt (t, p).on, expected.stepAt (t, p).on) << t << "," << p;
            EXPECT_EQ (s.stepAt (t, p).vel, expected.stepAt (t, p).vel) << t << "," << p;
        }
}
// Pads and drum keys fire an audio track's clip from the start of its
// window, also while the transport is stopped; the overdub skips the track.
TEST (MidiInput, PadsAndKeysFireTheClipOfAnAudioTrack)
{
    Rig rig;
    auto media = std::make_shared<quarn::ClipMedia>();
    media->sampleRate = 48000.0;
    media->audio.setSize (2, 48000);
    for (int i = 0; i < 48000; ++i)
        for (int c = 0; c < 2; ++c)
            media->audio.setSample (c, i, 0.5f);
    media->buildOverview();
    rig.processor.edit ([&] (Sequence& s) {
        auto region = std::make_shared<quarn::AudioRegion>();
        quarn::setMedia (*region, media);
        s.regions[1] = region;
    });
    rig.renderLeft (2560);

    rig.processor.triggerPad (1, 127);
    const float* left = rig.block();
    EXPECT_GT (std::abs (left[0]), 0.0f);
    EXPECT_EQ (rig.processor.display().clipDisplayTrack.load(), 1);
    EXPECT_TRUE (sounding (rig).empty()); // a clip, not a voice

    rig.processor.stop(); // silences the clip
    rig.renderLeft (48000);
    playBlock (rig, { { noteOn (10, 38, 127), 100 } });
    EXPECT_EQ (rig.buffer.getSample (0, 99), 0.0f);
    EXPECT_GT (std::abs (rig.buffer.getSample (0, 200)), 0.0f);

    rig.processor.setRecording (true);
    playBlock (rig, { { noteOn (10, 38, 127), 0 } });
    EXPECT_FALSE (rig.processor.snapshot().stepAt (1, 0).on);
}
} // namespace

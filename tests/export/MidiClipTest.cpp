/*
 * Checks buildMidiClip on small patterns whose ticks can be worked out by hand: one step is 240
 * ticks and a block of 16 steps is 3840. stepOf and setOn fill a Sequence, exported builds the
 * clip and reads it back from its bytes, and notesOf turns a track into a list to compare. Track 0
 * of a file is the conductor, so clip tracks start at 1. Two tests skip the read-back, one to
 * compare raw bytes and one to see the order of events at equal ticks. The last test checks the
 * step ranges behind the export modes.
 */
#include "export/MidiClip.h"

#include "clips/AudioRegion.h"
#include "engine/MidiMap.h"
#include "export/ClipReading.h"
#include "export/MidiClipSettings.h"

#include <gtest/gtest.h>

namespace quarn
{
namespace
{
    using namespace quarn::testing;

    constexpr int selection = (int) ExportRange::selection;
    constexpr int editingBlock = (int) ExportRange::editingBlock;
    constexpr int fullPattern = (int) ExportRange::fullPattern;
    constexpr int selectedTrack = (int) ExportRange::selectedTrack;

    std::array<bool, maxTracks> allAudible()
    {
        std::array<bool, maxTracks> a;
        a.fill (true);
        return a;
    }

    // position counts steps through the whole pattern: position 20 is step 4 of page 1.
    Step& stepOf (Sequence& s, int track, int position)
    {
        return s.pageForWrite (position / stepsPerBlock)[(size_t) track][(size_t) (position % stepsPerBlock)];
    }

    // Only the on flag changes. The tests below count on such a step otherwise playing pitch 60
    // for 4 steps, or 960 ticks.
    Step& setOn (Sequence& s, int track, int position)
    {
        auto& step = stepOf (s, track, position);
        step.on = true;
        return step;
    }

    Sequence oneTrack()
    {
        Sequence s;
        s.tracks = 1;
        return s;
    }

    juce::MidiFile exported (const Sequence& s, int mode = fullPattern, double bpm = 120.0, bool drumKeys = false,
                             int selected = -1, const std::array<bool, maxTracks>& audible = allAudible())
    {
        return roundTrip (buildMidiClip (s, fixtureSounds(), audible, bpm, mode, selected, drumKeys));
    }

    std::vector<ReadNote> firstTrackNotes (const juce::MidiFile& file)
    {
        // Without a clip track getTrack (1) would return null, so this reports a failure and goes
        // on with no notes.
        if (file.getNumTracks() < 2)
        {
            ADD_FAILURE() << "no clip track";
            return {};
        }
        return notesOf (*file.getTrack (1));
    }

    // The end event must come last, and its tick is the length of the clip.
    int endOfTrackTick (const juce::MidiMessageSequence& track)
    {
        const auto& last = track.getEventPointer (track.getNumEvents() - 1)->message;
        EXPECT_TRUE (last.isEndOfTrackMetaEvent());
        return (int) last.getTimeStamp();
    }

    // The sequencer's probability rule, written out independently.
    bool hashPlays (int track, int index, int chance)
    {
        // The product is taken in 64 bits and cut to 32, so the wrap is explicit. track + 1
        // matters: with a seed of 0, index 0 would hash to 0 and play at any chance above 0.
        uint32_t h = (uint32_t) (((uint64_t) (track + 1) * 0x9E3779B9ull) & 0xFFFFFFFFull) ^ (uint32_t) index;
        h ^= h >> 16;
        h = (uint32_t) ((uint64_t) h * 0x7FEB352Dull);
        h ^= h >> 15;
        h = (uint32_t) ((uint64_t) h * 0x846CA68Bull);
        h ^= h >> 16;
        // The remainder is 0 to 99, so chance 0 never plays and 100 always does.
        return h % 100 < (uint32_t) chance;
    }
} // namespace

// ---------------------------------------------------------------------------
// Header and conductor track, checked on the raw bytes.

struct TempoCase
{
    double bpm;
    // The length of a quarter note, 60000000 / bpm rounded: 124 bpm gives 483870.97, so 483871.
    // Tempos are limited to 10 to 600 bpm, so 5 is written like 10 and 900 like 600.
    uint32_t microseconds;
};

class ConductorBytes : public ::testing::TestWithParam<TempoCase>
{
};

TEST_P (ConductorBytes, HeaderTempoAndTimeSignatureAreExact)
{
    auto s = oneTrack();
    setOn (s, 0, 0);
    const auto bytes = bytesOf (
        buildMidiClip (s, fixtureSounds(), allAudible(), GetParam().bpm, fullPattern, -1, false));
    const auto* b = static_cast<const uint8_t*> (bytes.getData());
    ASSERT_GT (bytes.getSize(), 40u);

    // "MThd", length 6, format 1, two tracks, 960 ticks per quarter.
    const uint8_t header[] = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x03, 0xC0 };
    EXPECT_EQ (0, std::memcmp (b, header, sizeof (header)));

    // The tempo is stored in three bytes, high byte first: 500000 is 07 A1 20. The track length of
    // 20 is 7 bytes of tempo, 8 of time signature and 5 of track end, whose delta 9E 00 is 30 *
    // 128 = 3840.
    const auto us = GetParam().microseconds;
    // clang-format off: one line per event of the conductor track
    const uint8_t conductor[] = { 'M', 'T', 'r', 'k', 0, 0, 0, 20,
                                  0x00, 0xFF, 0x51, 0x03, (uint8_t) (us >> 16), (uint8_t) (us >> 8), (uint8_t) us,
                                  0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x01, 0x60,
                                  0x9E, 0x00, 0xFF, 0x2F, 0x00 }; // end of track after 16 steps = 3840 ticks
    // clang-format on
    EXPECT_EQ (0, std::memcmp (b + sizeof (header), conductor, sizeof (conductor)));
}

INSTANTIATE_TEST_SUITE_P (MidiClip, ConductorBytes,
                          ::testing::Values (TempoCase { 120.0, 500000 }, TempoCase { 124.0, 483871 },
                                             TempoCase { 5.0, 6000000 }, TempoCase { 10.0, 6000000 },
                                             TempoCase { 600.0, 100000 }, TempoCase { 900.0, 100000 }));

TEST (MidiClip, ClipTrackStartsWithNameAndEndsAtRangeLength)
{
    Sequence s;
    s.tracks = 2;
    s.lanes[0] = 7;
    s.lanes[1] = 9999; // not in the catalogue: the name event is still written, empty
    setOn (s, 0, 3);
    const auto file = exported (s);
    ASSERT_EQ (3, file.getNumTracks());
    EXPECT_EQ (juce::String ("Sound 7"), trackName (*file.getTrack (1)));
    EXPECT_EQ (juce::String (""), trackName (*file.getTrack (2)));
    EXPECT_EQ (-1, portOf (*file.getTrack (1))); // 15 tracks or fewer: no port event
    EXPECT_EQ (3840, endOfTrackTick (*file.getTrack (1)));
    EXPECT_EQ (3840, endOfTrackTick (*file.getTrack (2)));
    EXPECT_EQ (2, file.getTrack (2)->getNumEvents()); // a silent track keeps its name and end only
    EXPECT_EQ (1 + 2 + 1, file.getTrack (1)->getNumEvents());
}

// ---------------------------------------------------------------------------
// Timing: ratchets, swing, micro shift, lengths.

TEST (MidiClip, RatchetOfThreeIsTrimmedAtEachNextHit)
{
    auto s = oneTrack();
    auto& step = setOn (s, 0, 4);
    step.repeat = 3;
    step.len = 2;
    const auto notes = firstTrackNotes (exported (s));
    // The step starts at 4 * 240 = 960 and three hits share its 240 ticks, 80 apart. They have the
    // same pitch, so each ends where the next begins; only the last gets the full length of 2
    // steps.
    EXPECT_EQ ((std::vector<int> { 960, 1040, 1120 }), startsOf (notes));
    EXPECT_EQ ((std::vector<int> { 80, 80, 2 * 240 }), lengthsOf (notes));
}

TEST (MidiClip, SwingDelaysOddStepsAndStretchesRatchetSpacing)
{
    auto s = oneTrack();
    // A swing of 50 moves odd steps late by a quarter step, 60 ticks. The even step 2 then has 300
    // ticks until step 3, so its hits are 150 apart; step 5 starts at 1260 and has 180 ticks left,
    // so its hits are 60 apart.
    s.swing = 50;
    setOn (s, 0, 1).len = 1;    // odd, single hit: 60 ticks late
    setOn (s, 0, 2).repeat = 2; // even: span 1.25 steps
    setOn (s, 0, 5).repeat = 3; // odd: span 0.75 steps
    for (int p : { 2, 5 })
        stepOf (s, 0, p).len = 1;
    stepOf (s, 0, 2).pitch = 40;
    stepOf (s, 0, 5).pitch = 50;
    const auto notes = firstTrackNotes (exported (s));
    EXPECT_EQ ((std::vector<int> { 300, 480, 630, 1260, 1320, 1380 }), startsOf (notes));
}

TEST (MidiClip, EarlyFirstStepIsWrittenAtTickZero)
{
    auto s = oneTrack();
    s.rangeStart = 4;
    s.rangeEnd = 8;
    // At 120 bpm a step lasts 125 ms, so this hit would start at tick -86.4. It is held at 0
    // because a MIDI file has no ticks before its start.
    setOn (s, 0, 4).ms = -45; // range start: -0.36 steps at 120 bpm
    setOn (s, 0, 6).ms = -45; // 2 - 0.36 steps = 393.6 ticks
    stepOf (s, 0, 6).pitch = 70;
    const auto notes = firstTrackNotes (exported (s, selection, 120.0));
    EXPECT_EQ ((std::vector<int> { 0, 394 }), startsOf (notes));
}

TEST (MidiClip, LateMicroShiftScalesWithTempo)
{
    auto s = oneTrack();
    setOn (s, 0, 0).ms = 30; // 30 ms at 150 bpm = 0.3 steps = 72 ticks
    EXPECT_EQ ((std::vector<int> { 72 }), startsOf (firstTrackNotes (exported (s, fullPattern, 150.0))));
}

TEST (MidiClip, SameNoteIsCutAtItsNextStartAndEverythingAtTheRangeEnd)
{
    auto s = oneTrack();
    setOn (s, 0, 0).len = 4;
    setOn (s, 0, 1).len = 4;    // same pitch one step later: cuts the first to 240
    setOn (s, 0, 2).pitch = 72; // another pitch overlaps freely
    stepOf (s, 0, 2).len = 8;
    setOn (s, 0, 14).len = 16; // cut at the end of the 16-step range
    const auto notes = firstTrackNotes (exported (s));
    // The second note keeps its 960 ticks and runs on across the start at 480, since only a note
    // of the same pitch cuts it. The last one asks for 3840 ticks and gets 3840 - 3360 = 480.
    EXPECT_EQ ((std::vector<int> { 0, 240, 480, 3360 }), startsOf (notes));
    EXPECT_EQ ((std::vector<int> { 240, 960, 1920, 480 }), lengthsOf (notes));
}

TEST (MidiClip, NoteOffComesBeforeTheNextNoteOnAtTheSameTick)
{
    auto s = oneTrack();
    // The second hit starts at 120, the tick where the first ends. With the note-on first, a
    // receiver could take the note-off as the end of the new note. The last hit runs for the
    // default 960 ticks, to 1080.
    setOn (s, 0, 0).repeat = 2;
    // The built file, not a read-back one: readers reorder equal ticks themselves.
    const auto file = buildMidiClip (s, fixtureSounds(), allAudible(), 120.0, fullPattern, -1, false);
    const auto& track = *file.getTrack (1);
    std::vector<juce::String> order;
    for (int i = 0; i < track.getNumEvents(); ++i)
    {
        const auto& m = track.getEventPointer (i)->message;
        if (m.isNoteOnOrOff())
            order.push_back ((m.isNoteOn() ? "on@" : "off@") + juce::String ((int) m.getTimeStamp()));
    }
    EXPECT_EQ ((std::vector<juce::String> { "on@0", "off@120", "on@120", "off@1080" }), order);
}

TEST (MidiClip, CycleRepeatsTheFirstStepsOfTheTrack)
{
    auto s = oneTrack();
    // Position p reads step p % 3, so position 3 plays step 0 again and not the step stored there;
    // position 15 starts a sixth pass.
    s.cycle[0] = 3;
    setOn (s, 0, 0).len = 1;
    setOn (s, 0, 1).len = 1;
    stepOf (s, 0, 1).pitch = 62;
    setOn (s, 0, 3).pitch = 90; // beyond the cycle: never read
    std::vector<int> at60, at62;
    for (const auto& n : firstTrackNotes (exported (s)))
    {
        ASSERT_NE (90, n.note);
        (n.note == 60 ? at60 : at62).push_back (n.start / 240);
    }
    EXPECT_EQ ((std::vector<int> { 0, 3, 6, 9, 12, 15 }), at60);
    EXPECT_EQ ((std::vector<int> { 1, 4, 7, 10, 13 }), at62);
}

TEST (MidiClip, VelocityAndPitchComeFromTheStep)
{
    auto s = oneTrack();
    auto& step = setOn (s, 0, 0);
    step.vel = 33;
    step.pitch = 47;
    const auto notes = firstTrackNotes (exported (s));
    ASSERT_EQ (1u, notes.size());
    EXPECT_EQ (33, notes[0].velocity);
    EXPECT_EQ (47, notes[0].note);
    EXPECT_EQ (11, notes[0].channel);
}

// ---------------------------------------------------------------------------
// Chance: the sequencer's hash, counted from the loop start when the clip is the loop.

TEST (MidiClip, ChanceFollowsTheSequencerHashWithThePassOffset)
{
    Sequence s;
    s.tracks = 3;
    s.count = 4;
    s.rangeStart = 16;
    s.rangeEnd = 48;
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 64; ++i)
        {
            setOn (s, t, i).chance = 50;
            stepOf (s, t, i).len = 1;
        }

    for (bool loop : { false, true })
    {
        s.loopBlock = loop;
        const auto file = exported (s, selection);
        ASSERT_EQ (4, file.getNumTracks());
        for (int t = 0; t < 3; ++t)
        {
            std::vector<int> expected;
            // Position 20 is hashed as 20 without the loop and as 4 with it, but its tick is (20 -
            // 16) * 240 = 960 in both.
            for (int i = 16; i < 48; ++i)
                if (hashPlays (t, loop ? i - 16 : i, 50))
                    expected.push_back ((i - 16) * 240);
            EXPECT_EQ (expected, startsOf (notesOf (*file.getTrack (t + 1)))) << "track " << t << " loop " << loop;
        }
    }
}

TEST (MidiClip, ChanceZeroNeverAndHundredAlwaysPlays)
{
    Sequence s;
    s.tracks = 2;
    for (int i = 0; i < 16; ++i)
    {
        setOn (s, 0, i).chance = 0;
        setOn (s, 1, i).chance = 100;
        stepOf (s, 1, i).len = 1;
    }
    const auto file = exported (s);
    // A track on which no step plays still keeps its place in the file.
    EXPECT_TRUE (notesOf (*file.getTrack (1)).empty());
    EXPECT_EQ (16u, notesOf (*file.getTrack (2)).size());
}

// ---------------------------------------------------------------------------
// Which tracks are written.

TEST (MidiClip, SilentAndAudioTracksAreLeftOut)
{
    Sequence s;
    s.tracks = 5;
    for (int t = 0; t < 5; ++t)
    {
        s.lanes[(size_t) t] = t;
        setOn (s, t, 0);
    }
    // The pointer alone marks an audio track; the region itself is left empty.
    s.regions[3] = std::make_shared<AudioRegion>();
    auto audible = allAudible();
    audible[1] = false; // muted, or not soloed while another track is
    const auto file = exported (s, fullPattern, 120.0, false, -1, audible);
    // Three of the five tracks are left, and they close up: sequence track 4 becomes file track 3.
    ASSERT_EQ (4, file.getNumTracks());
    EXPECT_EQ (juce::String ("Sound 0"), trackName (*file.getTrack (1)));
    EXPECT_EQ (juce::String ("Sound 2"), trackName (*file.getTrack (2)));
    EXPECT_EQ (juce::String ("Sound 4"), trackName (*file.getTrack (3)));
}

TEST (MidiClip, TwentyTracksUsePortsAndBothChannelMaps)
{
    Sequence s;
    s.tracks = 20;
    for (int t = 0; t < 20; ++t)
    {
        s.lanes[(size_t) t] = t;
        setOn (s, t, t % 16).pitch = (uint8_t) (40 + t);
    }
    for (bool drumKeys : { false, true })
    {
        const auto file = exported (s, fullPattern, 120.0, drumKeys);
        ASSERT_EQ (21, file.getNumTracks());
        for (int t = 0; t < 20; ++t)
        {
            const auto& track = *file.getTrack (t + 1);
            EXPECT_EQ (t / 15, portOf (track)) << t;
            EXPECT_EQ ("Sound " + juce::String (t), trackName (track));
            const auto notes = notesOf (track);
            ASSERT_EQ (1u, notes.size()) << t;
            // Each port carries 15 tracks. The first six use channels 11 to 16 and the other nine
            // channels 1 to 9, which leaves 10 to the drum keys. Track 17 has port 1 and place 2,
            // so it is on channel 13, or on channel 10 with the third drum key.
            const int pitched = t % 15 < 6 ? 11 + t % 15 : t % 15 - 5;
            EXPECT_EQ (drumKeys ? 10 : pitched, notes[0].channel) << t;
            EXPECT_EQ (drumKeys ? gmDrumKeys[(size_t) (t % 15)] : 40 + t, notes[0].note) << t;
        }
        // States the channels of the second port without the formula above, so that a mistake in
        // it cannot hide.
        for (int t = 15; t < 20 && ! drumKeys; ++t)
            EXPECT_EQ (11 + t - 15, notesOf (*file.getTrack (t + 1))[0].channel);
    }
}

// A clip played back into the input maps with the bank of its port reaches
// the track it came from, in both mappings.
TEST (MidiClip, EveryNoteMapsBackToItsTrackThroughTheInputMaps)
{
    Sequence s;
    s.tracks = 40;
    for (int t = 0; t < 40; ++t)
        setOn (s, t, 0).pitch = 64;
    for (bool drumKeys : { false, true })
    {
        const auto file = exported (s, fullPattern, 120.0, drumKeys);
        for (int t = 0; t < 40; ++t)
        {
            const auto& track = *file.getTrack (t + 1);
            const int bank = portOf (track);
            for (const auto& n : notesOf (track))
            {
                if (drumKeys)
                {
                    ASSERT_EQ (drumChannel, n.channel);
                    const auto key = std::find (gmDrumKeys.begin(), gmDrumKeys.end(), n.note);
                    ASSERT_NE (gmDrumKeys.end(), key);
                    // For track 32 the port is 2 and the key is the one at index 2: 2 * 15 + 2 =
                    // 32. This needs each key to occur once in the list, since find stops at the
                    // first match.
                    EXPECT_EQ (t, bank * tracksPerMidiBank + (int) (key - gmDrumKeys.begin()));
                }
                else
                {
                    EXPECT_EQ (t, pitchedTrackOfChannel (bank, n.channel, s.tracks));
                }
            }
        }
    }
}

TEST (MidiClip, SelectedTrackWithoutSelectionUsesTheDefaultRangeOfThatTrackOnly)
{
    Sequence s;
    s.tracks = 3;
    s.count = 3;
    s.bar = 1;
    for (int t = 0; t < 3; ++t)
    {
        s.lanes[(size_t) t] = 10 + t;
        for (int i = 0; i < 48; i += 8)
            setOn (s, t, i).len = 1;
    }

    // With no selection and no loop the range is all 48 steps; the file holds the conductor and
    // track 1 only.
    auto file = exported (s, selectedTrack, 120.0, false, 1);
    ASSERT_EQ (2, file.getNumTracks());
    EXPECT_EQ (juce::String ("Sound 11"), trackName (*file.getTrack (1)));
    EXPECT_EQ (48 * 240, endOfTrackTick (*file.getTrack (1)));
    EXPECT_EQ ((std::vector<int> { 0, 1920, 3840, 5760, 7680, 9600 }), startsOf (notesOf (*file.getTrack (1))));

    s.loopBlock = true; // the default range becomes the editing block
    file = exported (s, selectedTrack, 120.0, false, 1);
    ASSERT_EQ (2, file.getNumTracks());
    EXPECT_EQ (16 * 240, endOfTrackTick (*file.getTrack (1)));
    // The editing block is steps 16 to 31; its hits at 16 and 24 land at ticks 0 and 1920 of the
    // clip.
    EXPECT_EQ ((std::vector<int> { 0, 1920 }), startsOf (notesOf (*file.getTrack (1))));

    EXPECT_EQ (1, exported (s, selectedTrack, 120.0, false, -1).getNumTracks()); // nothing selected
}

TEST (MidiClip, EmptyRangeGivesMetaEventsOnly)
{
    Sequence s;
    s.tracks = 17;
    s.bar = 1; // beyond the one-block pattern: the editing block is empty
    // These hits lie outside the empty block and are shifted early as well, yet none may be
    // written.
    for (int t = 0; t < 17; ++t)
        setOn (s, t, 0).ms = -45;
    const auto file = exported (s, editingBlock);
    ASSERT_EQ (18, file.getNumTracks());
    EXPECT_EQ (0, endOfTrackTick (*file.getTrack (0)));
    for (int t = 1; t < 18; ++t)
    {
        const auto& track = *file.getTrack (t);
        EXPECT_EQ (3, track.getNumEvents()); // port, name, end of track
        EXPECT_TRUE (notesOf (track).empty());
        EXPECT_EQ (0, endOfTrackTick (track));
    }
}

// ---------------------------------------------------------------------------
// Ranges of the four modes.

struct RangeCase
{
    const char* what;
    int count, lastBlockSteps, bar, rangeStart, rangeEnd;
    bool loopBlock;
    // Ranges are half-open, so { 5, 20 } holds 15 steps and equal ends hold none. selectionMode is
    // expected of the selected-track mode too.
    StepRange play, selectionMode, blockMode, fullMode;
};

class ClipRanges : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P (ClipRanges, FollowTheSelectionBlockAndLoop)
{
    const auto& c = GetParam();
    Sequence s;
    s.count = c.count;
    s.lastBlockSteps = c.lastBlockSteps;
    s.bar = c.bar;
    s.rangeStart = c.rangeStart;
    s.rangeEnd = c.rangeEnd;
    s.loopBlock = c.loopBlock;
    // Playback takes the selection, or else the editing block. Without a selection, the selection
    // mode falls back to the block only while loopBlock is set, and to the whole pattern
    // otherwise.
    EXPECT_EQ (c.play, clipPlayRange (s));
    EXPECT_EQ (c.selectionMode, clipExportRange (s, selection));
    EXPECT_EQ (c.selectionMode, clipExportRange (s, selectedTrack));
    EXPECT_EQ (c.blockMode, clipExportRange (s, editingBlock));
    EXPECT_EQ (c.fullMode, clipExportRange (s, fullPattern));
}

// shortLastBlock ends at 2 * 16 + 5 = 37. A bar past the end gives an empty range at its own
// start, 48. Selections with equal or reversed ends count as none. The strings become part of the
// test names, so they must be unique and have no spaces.
INSTANTIATE_TEST_SUITE_P (
    MidiClip, ClipRanges,
    ::testing::Values (
        RangeCase { "selection", 4, 16, 2, 5, 20, false, { 5, 20 }, { 5, 20 }, { 32, 48 }, { 0, 64 } },
        RangeCase { "noSelection", 4, 16, 2, 0, 0, false, { 32, 48 }, { 0, 64 }, { 32, 48 }, { 0, 64 } },
        RangeCase { "noSelectionLooped", 4, 16, 2, 0, 0, true, { 32, 48 }, { 32, 48 }, { 32, 48 }, { 0, 64 } },
        RangeCase { "shortLastBlock", 3, 5, 2, 9, 9, true, { 32, 37 }, { 32, 37 }, { 32, 37 }, { 0, 37 } },
        RangeCase { "barBeyondLength", 1, 16, 3, 0, 0, true, { 48, 48 }, { 48, 48 }, { 48, 48 }, { 0, 16 } },
        RangeCase { "reversedSelection", 2, 16, 1, 20, 4, false, { 16, 32 }, { 0, 32 }, { 16, 32 }, { 0, 32 } }),
    [] (const auto& info) { return std::string (info.param.what); });
} // namespace quarn

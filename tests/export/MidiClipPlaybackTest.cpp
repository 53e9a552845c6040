/*
 * Exports a pattern of 40 tracks, reads the file back and feeds its notes to a processor, then
 * looks at the voices that sound. The port of each clip track is used as the input bank, which is
 * what tells tracks on the same channel apart. The whole path runs once with pitched notes and
 * once with drum keys.
 */
#include "engine/PlaybackFixture.h"
#include "export/ClipReading.h"
#include "export/MidiClip.h"
#include "export/MidiClipSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using quarn::Sequence;
using quarntest::Rig;

// 40 tracks over three banks, each with one note.
Sequence fortyTracks()
{
    Sequence s;
    s.host = false;
    s.tracks = 40;
    for (int t = 0; t < s.tracks; ++t)
    {
        auto& step = s.pageForWrite (0)[(size_t) t][(size_t) (t % 16)];
        step.on = true;
        step.pitch = (uint8_t) (50 + t);
    }
    return s;
}

std::vector<quarn::Voice> sounding (Rig& rig)
{
    std::vector<quarn::Voice> out;
    const auto& pool = rig.engine().voicePool();
    // A slot below the high-water mark can be free, so one without a sample is skipped.
    for (int s = 0; s < pool.highWaterMark(); ++s)
        if (pool.voice (s).sample != nullptr)
            out.push_back (pool.voice (s));
    return out;
}

// The exported file played back into the processor, each clip track with
// the bank of its port, lands on the tracks it came from: pitched notes at
// their pitch until their note-off, drum keys as one-shots.
TEST (MidiClip, TheExportedFilePlayedBackWithTheMatchingBankLandsOnTheSameTracks)
{
    const auto pattern = fortyTracks();
    std::array<bool, quarn::maxTracks> audible;
    audible.fill (true);

    for (bool drumKeys : { false, true })
    {
        const auto file = quarn::testing::roundTrip (
            quarn::buildMidiClip (pattern, quarn::testing::fixtureSounds(), audible, 120.0,
                                  (int) quarn::ExportRange::fullPattern, -1, drumKeys));
        ASSERT_EQ (file.getNumTracks(), pattern.tracks + 1);

        Rig rig;
        // The third bank holds tracks 30 to 39, so the receiving pattern needs 40 tracks as well.
        rig.processor.edit ([] (Sequence& s) { s.tracks = 40; });
        for (int t = 0; t < pattern.tracks; ++t)
        {
            const auto& track = *file.getTrack (t + 1);
            const int bank = quarn::testing::portOf (track);
            rig.processor.edit ([bank] (Sequence& s) { s.midiBank = bank; });
            for (int i = 0; i < track.getNumEvents(); ++i)
            {
                const auto& message = track.getEventPointer (i)->message;
                if (! message.isNoteOnOrOff())
                    continue;
                if (message.isNoteOn())
                    rig.processor.reset();
                rig.midi.addEvent (message, 0);
                rig.block();

                const auto voices = sounding (rig);
                ASSERT_EQ (voices.size(), 1u) << "track " << t << (drumKeys ? " (drum keys)" : "");
                EXPECT_EQ (voices[0].track, t) << (drumKeys ? "drum keys" : "pitched");
                if (drumKeys)
                {
                    // One-shots have key -1 after the note-on and the note-off alike, and the hold
                    // check below does not apply to them.
                    EXPECT_EQ (voices[0].key, -1) << t;
                    continue;
                }
                EXPECT_EQ (voices[0].key, pattern.stepAt (t, t % 16).pitch) << t;
                // hold is non-zero while the key is down and zero once the note-off came; the
                // voice itself is still in the pool then.
                EXPECT_EQ (voices[0].hold == 0, message.isNoteOff()) << t;
            }
        }
    }
}
} // namespace

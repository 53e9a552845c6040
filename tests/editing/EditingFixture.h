/*
 * Provides the shared base for the editing tests: a processor with a six-sound bank, a link that
 * records what the session reports, and an EditSession joining them. Set-up helpers edit the
 * processor directly and so bypass the session's undo history, while commands under test go
 * through the session. Tracks, steps and mixer words are counted from 0 here. The mixer helpers
 * write and read whole rows, so a test can tell whether a row moved along with its track.
 */
#pragma once

#include "core/ParameterLayout.h"
#include "core/Processor.h"
#include "document/EmptyPattern.h"
#include "document/PatternLength.h"
#include "editing/EditSession.h"
#include "support/FixtureBank.h"
#include "support/RecordingLink.h"
#include "support/SoundPattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarn::testing
{
// Sounds: 1 "Kick A" (kick), 2 "Kick B" (kick), 3 "Snare" (snare), 4 "Hat"
// (hi-hat), 5 "Bell" (bell), 6 "Clap" (clap).
inline std::shared_ptr<const Bank> editingBank()
{
    return std::make_shared<const Bank> (fixtures::makeFixtureBank (
        { { "Kick A", 0 }, { "Kick B", 0 }, { "Snare", 1 }, { "Hat", 2 }, { "Bell", 9 }, { "Clap", 6 } }));
}

struct Editing : ::testing::Test
{
    Processor processor { editingBank() };
    RecordingLink link;
    // The fixed seed makes commands that draw random numbers behave the same in each run.
    juce::Random random { 1234 };
    // The session is built from the three members above, so it has to be declared after them. It
    // is then also destroyed first.
    EditSession session { processor, link, random };

    // An empty pattern of `tracks` sound tracks (lanes 1, 2, ...) and `length` steps.
    void makePattern (int tracks, int length)
    {
        processor.edit ([=] (Sequence& s) { makeSoundPattern (s, tracks, length, 1, 6); });
        // Some tests call this repeatedly within one session, so the selection is brought back to
        // the start each time.
        session.setSelectedTrack (0);
        session.setSelectedStep (0);
    }

    // Returns a separate value, so a snapshot taken before a command still shows the old state
    // after it.
    Sequence pattern() { return processor.snapshot(); }

    // Puts a recognisable hit on a track: velocity and pitch name the position.
    void hit (int track, int position, int vel = 0)
    {
        processor.edit ([=] (Sequence& s) {
            auto& step = s.pageForWrite (position / 16)[(size_t) track][(size_t) (position % 16)];
            step.on = true;
            // The default stays within 1 to 127 and is never 0: position 40 gives 41. Positions
            // 127 apart share a velocity.
            step.vel = (uint8_t) (vel > 0 ? vel : 1 + position % 127);
            step.pitch = (uint8_t) track;
        });
    }

    float mixerValue (int track, int word)
    {
        // Parameter ids count tracks from 1, hence the + 1. The id must exist, since the result is
        // read without a check.
        return processor.getState()
            .getRawParameterValue (params::trackId (mixerParameterOrder[(size_t) word], track + 1))
            ->load();
    }
    void setMixerValue (int track, int word, float value)
    {
        processor.setParameterNotifyingHost (params::trackId (mixerParameterOrder[(size_t) word], track + 1), value);
    }

    // A recognisable, legal mixer row per track: tune names the track.
    static MixerRow markRow (int track)
    {
        // The last two words are switches and alternate between 0 and 1 with the track number.
        // Marking 5 gives -7 first and ends in 1, 0.
        return { (float) track - 12.0f, 40.0f + (float) track, -20.0f - (float) track, (float) (track % 50) - 25.0f,
                 (float) track,         10.0f + (float) track, 20.0f + (float) track,  30.0f + (float) track,
                 40.0f + (float) track, 50.0f + (float) track, (float) (track % 2),    (float) ((track + 1) % 2) };
    }
    void markMixer (int track, int as)
    {
        // The marking can differ from the track it is written to: markMixer (3, 5) puts the values
        // of row 5 on track 3.
        const auto row = markRow (as);
        for (int j = 0; j < mixerParameterCount; ++j)
            setMixerValue (track, j, row[(size_t) j]);
    }
    MixerRow mixerRow (int track)
    {
        MixerRow row {};
        for (int j = 0; j < mixerParameterCount; ++j)
            row[(size_t) j] = mixerValue (track, j);
        return row;
    }
    MixerRow defaultRow (int track)
    {
        MixerRow row {};
        for (int j = 0; j < mixerParameterCount; ++j)
            row[(size_t) j] = params::find (params::trackId (mixerParameterOrder[(size_t) j], track + 1))->defaultValue;
        return row;
    }
};
} // namespace quarn::testing

/*
 * Tests what happens when a host or the user changes the program: the pattern is replaced,
 * parameters go back to their defaults and then take the values of the new program. Factory
 * programs go through Processor::setCurrentProgram. Grooves are tested with changeProgram and a
 * ProgramCatalogue built from made-up grooves, where index 13, the first after the factory
 * programs, is the groove. The last test covers a change made on another thread, whose new
 * parameter values reach the host later from the message thread.
 */
#include "core/HostPrograms.h"
#include "core/ParameterLayout.h"
#include "core/Processor.h"
#include "library/Programs.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

namespace
{
using namespace quarn;

// Gives the value in the parameter's own units, not the 0..1 a host sees. An unknown id has no raw
// value, and the null pointer would be dereferenced, so ids must exist.
float value (Processor& p, const juce::String& id)
{
    return p.getState().getRawParameterValue (id)->load();
}

// Sounds and lanes grow together, one of each for a track. The mix stays empty, so a test that
// wants the groove to override parameters fills it in itself.
Groove grooveOf (const char* bank, const char* genre, int tracks)
{
    Groove g;
    g.name = "Fixture";
    g.bank = bank;
    g.genre = genre;
    g.bpm = 141.0f;
    for (int t = 0; t < tracks; ++t)
    {
        g.sounds.push_back ("Sound " + juce::String (t));
        g.lanes.push_back ({ 100, 0, 0, 0, 90, 0, 0, 0 });
    }
    return g;
}

// Records which parameters the host heard about, and whether inside gestures.
struct HostEar : juce::AudioProcessorListener
{
    // As these are sets, a count of 1 means heard at least once, not exactly once.
    std::set<int> changed, gestures;
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changed.insert (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        gestures.insert (index);
    }
};

TEST (HostPrograms, ListIsTheProgramCatalogue)
{
    Processor processor;
    EXPECT_EQ (processor.getNumPrograms(), programNames().size());
    EXPECT_EQ (processor.getProgramName (0), programNames()[0]);
    EXPECT_EQ (processor.getProgramName (12), "Copper Relay");
    // The index one past the last program gives an empty name.
    EXPECT_EQ (processor.getProgramName (processor.getNumPrograms()), "");
}

TEST (HostPrograms, ProgramTenSetsItsRoomAndEcho)
{
    Processor processor;
    HostEar ear;
    processor.addListener (&ear);
    processor.setCurrentProgram (10);
    // The listener is declared after the processor and so destroyed before it. It has to be
    // removed while both still exist.
    processor.removeListener (&ear);

    EXPECT_EQ (processor.getCurrentProgram(), 10);
    EXPECT_FLOAT_EQ (value (processor, "size"), 81.0f);
    EXPECT_FLOAT_EQ (value (processor, "tail"), 2.36f);
    EXPECT_FLOAT_EQ (value (processor, "roomMix"), 27.0f);
    EXPECT_FLOAT_EQ (value (processor, "toEcho4"), 52.0f);
    EXPECT_FLOAT_EQ (value (processor, "echoFeedback"), 41.0f);
    EXPECT_FLOAT_EQ (value (processor, "echoTime"), 3.0f);
    EXPECT_FLOAT_EQ (value (processor, "drive"), 22.0f);
    EXPECT_NEAR (value (processor, "master"), -2.4f, 1e-4f);
    EXPECT_FLOAT_EQ (value (processor, "bpm"), programCatalogue().tempo (10));
    EXPECT_FLOAT_EQ (value (processor, "decay3"), 76.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume3"), -6.0f); // program 10 has no -9 dB extra

    // Listeners get parameter indices, so the id is translated before looking it up.
    const int sizeIndex = processor.getState().getParameter ("size")->getParameterIndex();
    EXPECT_EQ (ear.changed.count (sizeIndex), 1u);
    EXPECT_EQ (ear.gestures.count (sizeIndex), 1u);
}

// Three changes on one processor show that nothing carries over: the echo send of 62 from program
// 12 is 0 in program 2, and volume3 goes from -9 back to -6 by program 9.
TEST (HostPrograms, FactoryExtrasAndMasterLevels)
{
    Processor processor;
    processor.setCurrentProgram (12);
    EXPECT_NEAR (value (processor, "master"), -3.0f, 1e-4f);
    EXPECT_FLOAT_EQ (value (processor, "toEcho8"), 62.0f);
    EXPECT_FLOAT_EQ (value (processor, "toCrush4"), 51.0f);
    EXPECT_FLOAT_EQ (value (processor, "toRoom1"), 14.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume3"), -9.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume7"), -8.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume8"), -12.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume6"), -5.0f);

    processor.setCurrentProgram (2);
    EXPECT_FLOAT_EQ (value (processor, "drive"), 39.0f);
    EXPECT_NEAR (value (processor, "master"), -2.7f, 1e-4f);
    EXPECT_FLOAT_EQ (value (processor, "toEcho8"), 0.0f); // reset with everything else

    processor.setCurrentProgram (9);
    EXPECT_FLOAT_EQ (value (processor, "volume6"), -9.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume3"), -6.0f);
}

// The clock source and the two MIDI modes survive a change of program. The swing, the armed
// recording and the parameters do not.
TEST (HostPrograms, ChangeResetsParametersAndKeepsClockAndMidiModes)
{
    Processor processor;
    processor.setParameterNotifyingHost ("hallMix", 90.0f);
    processor.setParameterNotifyingHost ("pan40", -30.0f);
    processor.setParameterNotifyingHost ("mute2", 1.0f);
    processor.edit ([] (Sequence& s) {
        s.host = false;
        s.midiOnly = true;
        s.padMidi = true;
        s.swing = 99;
    });
    quarn::ProcessorTestAccess::transport (processor).recordArmed = true;
    // Read after the edit above, so the difference of 1 belongs to the program change alone.
    const int epoch = processor.getEpoch();

    processor.setCurrentProgram (3);
    const auto pattern = processor.snapshot();
    EXPECT_EQ (pattern.program, 3);
    EXPECT_FALSE (pattern.host);
    EXPECT_TRUE (pattern.midiOnly);
    EXPECT_TRUE (pattern.padMidi);
    EXPECT_NE (pattern.swing, 99);
    EXPECT_FALSE (processor.transport().recordArmed.load());
    EXPECT_EQ (processor.getEpoch(), epoch + 1);
    EXPECT_FLOAT_EQ (value (processor, "hallMix"), params::find ("hallMix")->defaultValue);
    EXPECT_FLOAT_EQ (value (processor, "pan40"), params::find ("pan40")->defaultValue);
    EXPECT_FLOAT_EQ (value (processor, "mute2"), 0.0f);
    // The pans repeat every six tracks: track 9 takes entry (9 - 1) % 6 = 2, which is -18.
    const float pans[] = { 0, 0, -18, 18, -11, 27 };
    for (int n = 1; n <= 16; ++n)
        EXPECT_FLOAT_EQ (value (processor, params::trackId ("pan", n)), pans[(n - 1) % 6]) << n;
}

// One past the end and -1 are the nearest indices on either side of the list. An ignored change
// must leave the pattern version, the parameters and the record arm alone.
TEST (HostPrograms, IndicesOutsideTheListAreIgnored)
{
    Processor processor;
    processor.setParameterNotifyingHost ("drive", 77.0f);
    quarn::ProcessorTestAccess::transport (processor).recordArmed = true;
    const int version = processor.getVersion();
    processor.setCurrentProgram (processor.getNumPrograms());
    processor.setCurrentProgram (-1);
    EXPECT_EQ (processor.getVersion(), version);
    EXPECT_FLOAT_EQ (value (processor, "drive"), 77.0f);
    EXPECT_TRUE (processor.transport().recordArmed.load());
}

// In a genre base the sends go to the last track, here 9 of 9, so track 5 keeps its default. The
// same two amounts go to tracks 5 and 6 for the Rave groove in the next test.
TEST (HostPrograms, HardcoreGenreBaseSendsItsLastTrack)
{
    auto g = grooveOf ("Genre bases", "Hardcore", 9);
    // A name that matches no parameter is skipped, and the entries after it still apply.
    g.mix = { { "volume2", -7.0f }, { "noSuchParameter", 5.0f }, { "master", -1.5f }, { "drive", 60.0f } };
    const std::vector<Groove> grooves { g };
    const ProgramCatalogue catalogue (grooves);

    Processor processor;
    changeProgram (processor, catalogue, 13);
    const auto pattern = processor.snapshot();
    EXPECT_EQ (pattern.tracks, 9);
    EXPECT_EQ (pattern.program, 13);
    EXPECT_FLOAT_EQ (value (processor, "driveMix"), 38.0f);
    EXPECT_FLOAT_EQ (value (processor, "toReverb9"), 17.0f);
    EXPECT_FLOAT_EQ (value (processor, "toDelay9"), 13.0f);
    EXPECT_FLOAT_EQ (value (processor, "toReverb5"), params::find ("toReverb5")->defaultValue);
    EXPECT_FLOAT_EQ (value (processor, "roomMix"), 11.0f);
    EXPECT_FLOAT_EQ (value (processor, "tail"), 0.85f);
    EXPECT_FLOAT_EQ (value (processor, "bpm"), 141.0f);
    // The groove's own mix comes last and wins.
    EXPECT_FLOAT_EQ (value (processor, "drive"), 60.0f);
    EXPECT_FLOAT_EQ (value (processor, "volume2"), -7.0f);
    EXPECT_NEAR (value (processor, "master"), -1.5f, 1e-4f);
}

// Ambient grooves get a longer tail, more room and larger sends, and rave ones more drive. The
// rest share 18, 12, 11 and 0.85 and keep the default sends. "Dark AMBIENT" shows that case does
// not matter. Hardcore in the House bank counts as an ordinary groove, so there the genre alone
// does not decide.
TEST (HostPrograms, GrooveCharacterFromGenreAndBank)
{
    struct Case
    {
        const char* bank;
        const char* genre;
        float drive, driveMix, roomMix, tail, reverb5, delay6;
    };
    const float reverbDefault = params::find ("toReverb5")->defaultValue;
    const float delayDefault = params::find ("toDelay6")->defaultValue;
    const Case cases[] = {
        { "Ambient", "Dark AMBIENT", 18, 12, 26, 2.45f, 48, 39 },
        { "Cinematic", "Field & Atmosphere", 18, 12, 26, 2.45f, 48, 39 },
        { "Rave", "Rave", 53, 38, 11, 0.85f, 17, 13 },
        { "House", "Hardcore", 18, 12, 11, 0.85f, reverbDefault, delayDefault }, // hard only as a genre base
        { "House", "Deep House", 18, 12, 11, 0.85f, reverbDefault, delayDefault },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.genre);
        const std::vector<Groove> grooves { grooveOf (c.bank, c.genre, 8) };
        const ProgramCatalogue catalogue (grooves);
        // A new processor for each case, so no value is left over from the case before.
        Processor processor;
        changeProgram (processor, catalogue, 13);
        EXPECT_FLOAT_EQ (value (processor, "drive"), c.drive);
        EXPECT_FLOAT_EQ (value (processor, "driveMix"), c.driveMix);
        EXPECT_FLOAT_EQ (value (processor, "roomMix"), c.roomMix);
        EXPECT_FLOAT_EQ (value (processor, "tail"), c.tail);
        EXPECT_FLOAT_EQ (value (processor, "toReverb5"), c.reverb5);
        EXPECT_FLOAT_EQ (value (processor, "toDelay6"), c.delay6);
        // These grooves have no mix of their own, so the master stays at its default.
        EXPECT_FLOAT_EQ (value (processor, "master"), params::find ("master")->defaultValue);
    }
}
} // namespace

// What a plug-in wrapper passes on to a host: only the changes it hears of on
// the message thread (other threads' changes it cannot announce directly).
struct MessageThreadListener : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        // Changes heard on other threads are dropped. The map is thus written on the message
        // thread alone and needs no lock.
        if (juce::MessageManager::getInstance()->isThisTheMessageThread())
            heard[index] = value;
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    // The last value heard for each parameter index, in the 0..1 range that getValue also uses.
    std::map<int, float> heard;
};

TEST (HostPrograms, AProgramChangeOnAHostThreadReachesTheHostFromTheMessageThread)
{
    Processor p;
    MessageThreadListener host;
    p.addListener (&host);
    std::thread hostThread ([&p] { p.setCurrentProgram (10); });
    // Joining first means the program change is complete, so an empty map shows that nothing was
    // announced from the message thread yet, not that the change is still under way.
    hostThread.join();
    EXPECT_TRUE (host.heard.empty());

    ProcessorTestAccess::announceToHost (p); // the message thread runs
    for (const char* id : { "size", "tail", "toEcho4", "echoFeedback", "bpm" })
    {
        auto* parameter = p.getState().getParameter (id);
        ASSERT_EQ (host.heard.count (parameter->getParameterIndex()), 1u) << id;
        EXPECT_EQ (host.heard[parameter->getParameterIndex()], parameter->getValue()) << id;
    }
    // Only what changed is announced again.
    EXPECT_EQ (host.heard.count (p.getState().getParameter ("toEcho7")->getParameterIndex()), 0u);
    // A second announcement with no change in between must be silent: the first one used up what
    // was pending.
    host.heard.clear();
    ProcessorTestAccess::announceToHost (p);
    EXPECT_TRUE (host.heard.empty());
    p.removeListener (&host);
}

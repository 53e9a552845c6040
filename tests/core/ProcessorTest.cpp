/*
 * Exercises a Processor constructed fresh in each test: its identity and buses, startup pans,
 * block processing, saved state, tempo and transport. State goes out through getStateInformation
 * into a memory block and comes back through restore, which answers with a bool and moves the
 * epoch on by one when it accepts. Some parameters are set as normalised 0 to 1 values but read
 * back as plain values, so the expected numbers differ from the ones written. ProcessorTestAccess
 * lets a test write transport and display fields that the public calls just read.
 */
#include "core/Processor.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

namespace
{
using quarn::Processor;

TEST (Processor, Identity)
{
    Processor processor;
    EXPECT_EQ (processor.getName(), "Quarn Lab");
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_EQ (processor.getBusCount (true), 0);
    // The bool argument means "is input". This one asserts rather than expects because the lines
    // below dereference getBus (false, 0), which is null when there is no output bus.
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
}

TEST (Processor, OnlyStereoOutWithoutInputIsSupported)
{
    Processor processor;
    juce::AudioProcessor::BusesLayout stereo;
    stereo.outputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor.checkBusesLayoutSupported (stereo));

    auto mono = stereo;
    mono.outputBuses.getReference (0) = juce::AudioChannelSet::mono();
    EXPECT_FALSE (processor.checkBusesLayoutSupported (mono));

    auto withInput = stereo;
    withInput.inputBuses.add (juce::AudioChannelSet::stereo());
    // checkBusesLayoutSupported compares the bus counts first and would turn an extra input away
    // by itself, so the processor's own rule is called directly here.
    EXPECT_FALSE (processor.isBusesLayoutSupported (withInput));

    auto disabled = stereo;
    disabled.outputBuses.getReference (0) = juce::AudioChannelSet::disabled();
    EXPECT_FALSE (processor.isBusesLayoutSupported (disabled));
}

TEST (Processor, StartupPansCycleThroughTheDefaults)
{
    Processor processor;
    const float expected[] = { 0, 0, -18, 18, -11, 27 };
    for (int t = 1; t <= 20; ++t)
    {
        // The pans repeat with period 6 over tracks 1 to 16: track 9 gives (9 - 1) % 6 = 2, so
        // -18, and track 16 gives 3, so 18. Tracks 17 to 20 start centred.
        const auto* value = processor.getState().getRawParameterValue ("pan" + juce::String (t));
        EXPECT_FLOAT_EQ (value->load(), t <= 16 ? expected[(t - 1) % 6] : 0.0f) << t;
    }
}

TEST (Processor, OutputsSilenceAndEmptiesTheMidiBuffer)
{
    Processor processor;
    processor.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (10, 7, 100), 0); // plays nothing
    // The stray sample makes the output non-zero on entry, so the block has to clear what it is
    // handed and not merely add nothing to it.
    buffer.setSample (1, 10, 0.25f);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (buffer.getMagnitude (0, 0, 512), 0.0f);
    EXPECT_EQ (buffer.getMagnitude (1, 0, 512), 0.0f);
    EXPECT_TRUE (midi.isEmpty());
}

TEST (Processor, StateRoundTripKeepsParameterValues)
{
    Processor first;
    // This setter takes normalised values. Drive 0.25 reads back as 25, and pan 0.75 as 50, which
    // is -100 + 0.75 * 200.
    first.getState().getParameter ("drive")->setValueNotifyingHost (0.25f);
    first.getState().getParameter ("pan40")->setValueNotifyingHost (0.75f);
    juce::MemoryBlock saved;
    first.getStateInformation (saved);

    Processor second;
    // Compared as a difference, so the test does not depend on the epoch a new processor starts
    // with.
    const int epochBefore = second.getEpoch();
    ASSERT_TRUE (second.restore (saved.getData(), (int) saved.getSize()));
    EXPECT_FLOAT_EQ (second.getState().getRawParameterValue ("drive")->load(), 25.0f);
    EXPECT_FLOAT_EQ (second.getState().getRawParameterValue ("pan40")->load(), 50.0f);
    EXPECT_EQ (second.getEpoch(), epochBefore + 1);
}

TEST (Processor, RefusedStatesChangeNothing)
{
    Processor processor;
    processor.getState().getParameter ("drive")->setValueNotifyingHost (0.5f);
    // The armed recorder and drive at 50 are the marks checked at the end. A blob with Controls
    // carries drive 90, so a state that was applied before being refused would show.
    quarn::ProcessorTestAccess::transport (processor).recordArmed = true;

    auto blobOf = [] (const juce::XmlElement& xml) {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (xml, block);
        return block;
    };
    auto stateWith = [&] (const char* root, int version, bool controls) {
        juce::XmlElement xml (root);
        xml.setAttribute ("version", version);
        if (controls)
        {
            auto* c = xml.createNewChildElement ("Controls");
            auto* param = c->createNewChildElement ("PARAM");
            param->setAttribute ("id", "drive");
            param->setAttribute ("value", 90.0);
        }
        return blobOf (xml);
    };
    // Each entry has a different fault: version 7, version 0, no Controls child, a foreign root
    // name, and bytes that are not a stored XML block at all.
    const juce::MemoryBlock refused[] = { stateWith ("QuarnLab", 7, true), stateWith ("QuarnLab", 0, true),
                                          stateWith ("QuarnLab", 6, false), stateWith ("Other", 6, true),
                                          juce::MemoryBlock ("not xml", 7) };
    for (const auto& blob : refused)
        EXPECT_FALSE (processor.restore (blob.getData(), (int) blob.getSize()));
    EXPECT_FALSE (processor.restore (nullptr, 0));
    EXPECT_FLOAT_EQ (processor.getState().getRawParameterValue ("drive")->load(), 50.0f);
    EXPECT_TRUE (processor.transport().recordArmed.load());
}

TEST (Processor, CurrentTempoIsTheHostsWhileFollowingItElseTheBpmParameter)
{
    Processor processor;
    // Unlike setValueNotifyingHost above, this call takes the plain value, here in beats per
    // minute.
    processor.setParameterNotifyingHost ("bpm", 133.0f);
    EXPECT_FLOAT_EQ (133.0f, processor.currentTempo());
    quarn::ProcessorTestAccess::display (processor).hostSynced = true;
    quarn::ProcessorTestAccess::display (processor).displayTempo = 97.5f;
    EXPECT_FLOAT_EQ (97.5f, processor.currentTempo());
}

TEST (Processor, TransportOperations)
{
    Processor processor;
    processor.play();
    EXPECT_TRUE (processor.transport().playing.load());
    processor.pause();
    EXPECT_TRUE (processor.transport().paused.load());
    EXPECT_FALSE (processor.transport().playing.load());
    // Called while paused, so arming has to clear the pause as well as start playback.
    processor.setRecording (true);
    EXPECT_TRUE (processor.transport().recordArmed.load());
    EXPECT_TRUE (processor.transport().playing.load()); // arming the internal clock rolls it
    EXPECT_FALSE (processor.transport().paused.load());
    // Taken right before stop, so the check holds whatever the earlier calls did to the counter.
    const int stops = processor.transport().stopCount.load();
    processor.stop();
    EXPECT_FALSE (processor.transport().recordArmed.load());
    EXPECT_FALSE (processor.transport().playing.load());
    EXPECT_EQ (processor.transport().stopCount.load(), stops + 1);
}
} // namespace

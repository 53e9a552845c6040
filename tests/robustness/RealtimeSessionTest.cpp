#include "SessionDriver.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

// A session through every feature while an audio thread renders. Under
// RealtimeSanitizer (scripts/sanitize rtsan) every call made inside
// processBlock is checked for allocation, locks and system calls; in every
// build the audio thread's allocations are counted and its output checked.
namespace
{
using quarn::Processor;
using quarn::Sequence;
namespace session = quarntest::session;

constexpr int maxBlock = 512;
constexpr int clipTrack = 16, oneShotTrack = 17;

// A host clock that runs at 128 BPM from bar 2.
struct HostClock : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (128.0);
        info.setPpqPosition (4.0 + ppq.load());
        return info;
    }
    std::atomic<double> ppq { 0.0 };
};

class AudioThread
{
public:
    AudioThread (Processor& p, HostClock& clock) : processor (p), clock (clock), automation (p)
    {
        midi.ensureSize (4096);
        thread = std::thread ([this] { run(); });
    }
    ~AudioThread() { finish(); }

    void finish()
    {
        done = true;
        if (thread.joinable())
            thread.join();
    }

    // Waits until the audio thread has rendered another n blocks.
    void advance (int n)
    {
        const int target = blocks.load() + n;
        while (blocks.load() < target && ! done)
            std::this_thread::yield();
    }

    std::atomic<int> blocks { 0 };
    std::atomic<bool> done { false }, finite { true }, heard { false }, followHost { false };
    std::size_t allocations = 0;

private:
    void run()
    {
        static constexpr int sizes[] = { 256, 1, 7, 64, 512, 100, 33, 480 };
        juce::AudioBuffer<float> buffer (2, maxBlock);
        quarntest::AllocationScope scope;
        for (int i = 0; ! done; ++i)
        {
            const int n = sizes[(size_t) i % std::size (sizes)];
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 2, n);
            session::addMidi (midi, i, n);
            automation.apply (i, 3);
            clock.ppq = clock.ppq.load() + n / 48000.0 * 128.0 / 60.0;
            processor.setPlayHead (followHost ? &clock : nullptr); // hosts set it on their audio thread
            processor.processBlock (view, midi);
            if (! session::allFinite (view, n))
                finite = false;
            if (view.getMagnitude (0, n) > 0.0f)
                heard = true;
            ++blocks;
        }
        allocations = scope.count();
    }

    Processor& processor;
    HostClock& clock;
    session::Automation automation;
    juce::MidiBuffer midi;
    std::thread thread;
};

struct RealtimeSession : ::testing::Test
{
    RealtimeSession() : groove (processor.getBankReference())
    {
        processor.setRateAndBufferSizeDetails (48000.0, maxBlock);
        processor.prepareToPlay (48000.0, maxBlock);
        processor.setCurrentProgram (1);
        session::switchEffectsOn (processor);
        processor.edit ([] (Sequence& s) {
            s.host = false;
            session::makeDense (s, 16);
            session::putClip (s, clipTrack, session::toneClip(), true, 0);
            session::putClip (s, oneShotTrack, session::toneClip (44100.0), false, 8);
        });

        groove.setCurrentProgram (2);
        groove.setRateAndBufferSizeDetails (48000.0, maxBlock);
        groove.prepareToPlay (48000.0, maxBlock);
        groove.play();
    }

    // Runs an action on a host thread while the audio thread renders.
    void onHostThread (const std::function<void()>& action)
    {
        std::thread host (action);
        host.join();
    }

    Processor processor;
    Processor groove;
    HostClock clock;
};

TEST_F (RealtimeSession, EveryFeatureRendersWithoutBlockingOrAllocating)
{
    AudioThread audio (processor, clock);
    auto edit = [this] (const std::function<void (Sequence&)>& fn) { processor.edit (fn); };
    auto tick = [this] { quarn::ProcessorTestAccess::tick (processor); };

    // Playback of the dense groove with every effect, the looping clip and MIDI.
    processor.play();
    audio.advance (60);

    // MIDI in both modes, and the pads' MIDI.
    for (const bool padMidi : { true, false })
        for (const bool midiOnly : { true, false })
        {
            edit ([=] (Sequence& s) {
                s.padMidi = padMidi;
                s.midiOnly = midiOnly;
            });
            audio.advance (20);
        }

    // Recording with merges on the timer and edits landing in between.
    processor.setRecording (true);
    for (int k = 0; k < 12; ++k)
    {
        audio.advance (5);
        tick();
        if (k % 3 == 0)
            edit ([k] (Sequence& s) { s.swing = 10 * k; });
        (void) processor.snapshot();
    }
    processor.setRecording (false);
    tick();

    // Pads, one-shots of the clip track and sound previews.
    for (int k = 0; k < 8; ++k)
    {
        processor.audition (k % 16, 60 + k, 100);
        processor.audition (oneShotTrack, 60, 90);
        processor.previewSound ((k * 37) % (int) processor.getBank().sounds.size());
        audio.advance (6);
    }

    // A groove preview in place of the output, replaced and removed.
    processor.setGroovePreview (&groove);
    audio.advance (30);
    processor.setGroovePreview (nullptr);
    audio.advance (10);

    // Program changes, saves and restores from a host thread.
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    onHostThread ([&] {
        for (int program = 0; program < std::min (6, processor.getNumPrograms()); ++program)
        {
            processor.setCurrentProgram (program);
            audio.advance (4);
            juce::MemoryBlock state;
            processor.getStateInformation (state);
            EXPECT_TRUE (processor.restore (saved.getData(), (int) saved.getSize()));
            audio.advance (4);
        }
    });
    session::switchEffectsOn (processor);

    // Following the host's clock, then the transport.
    edit ([] (Sequence& s) { s.host = true; });
    audio.followHost = true;
    audio.advance (30);
    audio.followHost = false;
    edit ([] (Sequence& s) { s.host = false; });
    processor.pause();
    audio.advance (5);
    processor.play();
    audio.advance (5);
    processor.stop();
    audio.advance (5);

    audio.finish();
    EXPECT_GT (audio.blocks.load(), 300);
    EXPECT_TRUE (audio.finite.load());
    EXPECT_TRUE (audio.heard.load());
    EXPECT_EQ (audio.allocations, 0u);
}
} // namespace

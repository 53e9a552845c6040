/*
 * Loads the plug-in afresh for each check and drives it with short MIDI patterns while programs,
 * parameters, state or block sizes change around it. Driver stands in for the host's audio
 * callback: prepare() sets the rate and buffer, then each block() sends notes, processes, and
 * passes the output to a Signal, which adds up bad samples over the whole run. Most checks end by
 * asking whether that Signal is clean; the state check also compares two instances, and the
 * allocation check counts allocations instead. The checks run to their end in the calling thread,
 * except the background state check, which lives on as an object with its own threads and a timer.
 */
#include "HostValidation.h"

#include "HostChecks.h"
#include "HostClock.h"
#include "support/AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <iostream>
#include <thread>

namespace quarnhost
{
namespace
{
    // Totals over all blocks scanned since construction; nothing resets them, so a check that
    // wants a verdict per configuration makes a new Signal.
    struct Signal
    {
        int nans = 0, infinities = 0, denormals = 0;
        float peak = 0.0f;

        void scan (const juce::AudioBuffer<float>& buffer, int frames)
        {
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            {
                const float* data = buffer.getReadPointer (ch);
                for (int i = 0; i < frames; ++i)
                {
                    const float x = data[i];
                    if (std::isnan (x))
                        ++nans;
                    else if (std::isinf (x))
                        ++infinities;
                    else
                    {
                        // Exact zero is not a denormal. Anything else below the smallest normal
                        // float, about 1.18e-38, is counted, because such values can make
                        // arithmetic much slower on some processors.
                        if (x != 0.0f && std::abs (x) < std::numeric_limits<float>::min())
                            ++denormals;
                        peak = std::max (peak, std::abs (x));
                    }
                }
            }
        }

        // The peak is left out of the verdict, so a silent or very loud output still passes; it is
        // only printed.
        bool clean() const { return nans == 0 && infinities == 0 && denormals == 0; }
        juce::String describe() const
        {
            return "NaN " + juce::String (nans) + ", Inf " + juce::String (infinities) + ", denormal "
                 + juce::String (denormals) + ", peak " + juce::String (peak, 4);
        }
    };

    // Runs a loaded plug-in the way a host's audio callback does.
    class Driver
    {
    public:
        // The plug-in keeps a raw pointer to `clock`, which the destructor takes back before the
        // clock goes. The plug-in must therefore outlive its Driver.
        explicit Driver (juce::AudioPluginInstance& p) : plugin (p) { plugin.setPlayHead (&clock); }
        ~Driver() { plugin.setPlayHead (nullptr); }

        // Must run before block(), and `maxBlock` is the upper limit for the `frames` given there,
        // because the view in block() points into this buffer. The MIDI buffer is given room now
        // so that adding events later need not allocate.
        void prepare (double rate, int maxBlock)
        {
            sampleRate = rate;
            plugin.prepareToPlay (rate, maxBlock);
            buffer.setSize (2, maxBlock);
            midi.ensureSize (4096);
        }

        // One block of `frames` with a few drum notes now and then.
        void block (int frames, Signal& signal)
        {
            midi.clear();
            // A note lasts two blocks of every four: block 0 starts note 36, block 2 ends it
            // halfway through, block 4 starts note 37. After 51 the notes begin again at 36, so
            // the pattern repeats every 64 blocks. With one frame the note-off falls at offset 0.
            if (counter % 4 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (10, 36 + (counter / 4) % 16, (juce::uint8) 110), 0);
            if (counter % 4 == 2)
                midi.addEvent (juce::MidiMessage::noteOff (10, 36 + (counter / 4) % 16), frames / 2);
            ++counter;
            // Wraps the first `frames` samples of the prepared memory, so the plug-in sees a
            // buffer of exactly the block's length without a resize.
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 2, frames);
            view.clear();
            plugin.processBlock (view, midi);
            signal.scan (view, frames);
            // Advanced after processing, so the plug-in sees the position of the block's first
            // frame.
            clock.advance (frames, sampleRate);
        }

        void run (int blocks, int frames, Signal& signal)
        {
            for (int i = 0; i < blocks; ++i)
                block (frames, signal);
        }

        juce::AudioPluginInstance& plugin;
        juce::MidiBuffer midi;

    private:
        HostClock clock;
        juce::AudioBuffer<float> buffer;
        double sampleRate = 48000.0;
        int counter = 0;
    };

    // Prints the load error and returns null on failure; callers test the pointer and give up.
    std::unique_ptr<juce::AudioPluginInstance> loadOrReport (const juce::String& bundlePath)
    {
        juce::String error;
        auto loaded = load (bundlePath, error);
        expect (loaded.instance != nullptr, "plug-in loads " + error);
        return std::move (loaded.instance);
    }
} // namespace

bool validatePrograms (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    // A plug-in with a single program shows the host no program list.
    const int count = plugin->getNumPrograms();
    std::cout << "programs: " << count << std::endl;
    bool ok = true;
    if (count > 1)
    {
        for (int i = 0; i < count; ++i)
        {
            plugin->setCurrentProgram (i);
            // Selection is read back at once, so a plug-in that applies program changes later
            // fails here. The first bad program ends the loop.
            if (plugin->getProgramName (i).isEmpty() || plugin->getCurrentProgram() != i)
            {
                ok = expect (false, "program " + juce::String (i) + " named and selectable");
                break;
            }
        }
    }
    Driver driver (*plugin);
    driver.prepare (48000.0, 512);
    Signal signal;
    driver.run (20, 512, signal);
    // If a program failed above, the audio verdict is neither evaluated nor printed.
    return ok && expect (signal.clean(), "after program changes: " + signal.describe());
}

bool validateProcessing (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    bool ok = true;
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        // Besides the usual powers of two, the sizes include a single frame and the odd lengths 7
        // and 1000, which catch code that assumes a round block size. The same instance goes
        // through all combinations, so state carried over a release is exercised too.
        for (int frames : { 64, 128, 256, 512, 1024, 1, 7, 1000, 4096 })
        {
            Driver driver (*plugin);
            driver.prepare (rate, frames);
            Signal signal;
            // Half a second of audio, at least 16 blocks.
            const int blocks = std::max (16, (int) (rate * 0.5) / frames);
            // At 48 kHz, 512 frames give 24000 / 512 = 46 blocks; at 96 kHz, 4096 frames give 11,
            // which is raised to 16, enough for four notes.
            driver.run (blocks, frames, signal);
            plugin->releaseResources();
            // `&=` does not short-circuit, so the remaining combinations are still run and
            // reported after a failure.
            ok &= expect (signal.clean(),
                          juce::String (rate) + " Hz, " + juce::String (frames) + " frames: " + signal.describe());
        }
    }
    return ok;
}

bool validateAutomation (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    auto params = ownParameters (*plugin);
    Driver driver (*plugin);
    driver.prepare (48000.0, 256);
    // A fixed seed makes each run send the same values, so a failure can be repeated.
    juce::Random random (0x5eed);
    Signal signal;
    // Every parameter moves at least once while blocks are processed.
    for (int first = 0; first < params.size(); first += 3)
    {
        // Moves three neighbours per block, the last group being shorter: ten parameters take four
        // blocks, starting at 0, 3, 6 and 9. One more, picked at random, moves with each group.
        for (int i = first; i < std::min (first + 3, params.size()); ++i)
            params[i]->setValueNotifyingHost (random.nextFloat());
        params[random.nextInt (params.size())]->setValueNotifyingHost (random.nextFloat());
        driver.block (256, signal);
    }
    return expect (signal.clean(),
                   "automation of " + juce::String (params.size()) + " parameters: " + signal.describe());
}

bool validateParameterFuzz (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    auto params = ownParameters (*plugin);
    Driver driver (*plugin);
    driver.prepare (48000.0, 512);
    juce::Random random (0xf022);
    Signal signal;
    bool ok = true;
    const float edges[] = { 0.0f, 1.0f, 0.5f, 1e-7f, 0.9999999f };
    for (int round = 0; round < 8; ++round)
    {
        for (auto* p : params)
        {
            // Rounds 0 to 4 set all parameters to the same edge value, two of them just inside the
            // ends of the range; rounds 5 to 7 draw a random value for each.
            const float v = round < 5 ? edges[round] : random.nextFloat();
            p->setValue (v);
            const float back = p->getValue();
            // Written as a negated range test so that NaN, for which both comparisons are false,
            // is reported as well.
            if (! (back >= 0.0f && back <= 1.0f))
                ok = expect (false, p->getName (64) + " reports " + juce::String (back));
            const auto text = p->getText (back, 64);
            // The parsed value is dropped; the call is there to run the text conversion on
            // whatever text the parameter produced.
            juce::ignoreUnused (p->getValueForText (text));
        }
        driver.run (8, 512, signal);
    }
    return ok && expect (signal.clean(), "fuzzed values: " + signal.describe());
}

bool validateStateRestore (const juce::String& bundlePath)
{
    auto first = loadOrReport (bundlePath);
    auto second = loadOrReport (bundlePath);
    if (first == nullptr || second == nullptr)
        return false;
    auto a = ownParameters (*first);
    auto b = ownParameters (*second);
    juce::Random random (0x57a7e);
    for (auto* p : a)
        p->setValueNotifyingHost (random.nextFloat());

    juce::MemoryBlock saved, resaved;
    first->getStateInformation (saved);
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    // The host remembers the raw value it sent; a switch holds only on or off.
    auto sent = [] (juce::AudioProcessorParameter* p) {
        // A switch sent 0.7 counts as 1 and one sent 0.3 as 0. Without the rounding, 0.7 against a
        // restored 1.0 would be 0.3 apart and count as wrong.
        const float v = p->getValue();
        return p->isBoolean() || p->getNumSteps() == 2 ? std::round (v) : v;
    };
    int wrong = 0;
    // Parameters are paired by index, which relies on both instances listing them in the same
    // order.
    for (int i = 0; i < a.size(); ++i)
        if (std::abs (sent (a[i]) - b[i]->getValue()) > 0.1f)
            ++wrong;
    second->getStateInformation (resaved);
    bool ok = expect (wrong == 0, "parameters restored within 0.1: " + juce::String (a.size() - wrong) + " of "
                                      + juce::String (a.size()));
    ok &= expect (saved == resaved, "re-saved state is byte-identical (" + juce::String ((int) saved.getSize())
                                        + " and " + juce::String ((int) resaved.getSize()) + " bytes)");
    return ok;
}

namespace
{
    // Shares one plug-in between two threads: `audio` processes blocks until `done` is set, while
    // `background` saves and restores state 100 times and then sets it. The timer polls `done` on
    // the message thread instead of joining at once, so the message loop stays free for calls that
    // need it. Allocate it with new, since it deletes itself after reporting.
    class BackgroundStateCheck : private juce::Timer
    {
    public:
        BackgroundStateCheck (std::unique_ptr<juce::AudioPluginInstance> p, std::function<void (bool)> f)
            : plugin (std::move (p)), finished (std::move (f)), driver (*plugin)
        {
            // Preparing and taking the initial state come before either thread starts, as both
            // threads use the results.
            driver.prepare (48000.0, 256);
            plugin->getStateInformation (initial);
            audio = std::thread ([this] {
                while (! done)
                    driver.block (256, signal);
            });
            background = std::thread ([this] {
                for (int i = 0; i < 100; ++i)
                {
                    juce::MemoryBlock state;
                    plugin->getStateInformation (state);
                    // Even rounds restore what was just saved, odd rounds go back to the state
                    // from before the threads ran.
                    const auto& chosen = i % 2 == 0 ? state : initial;
                    plugin->setStateInformation (chosen.getData(), (int) chosen.getSize());
                }
                done = true;
            });
            startTimer (10);
        }

    private:
        void timerCallback() override
        {
            if (! done)
                return;
            stopTimer();
            // Both threads must be joined before the object goes, as destroying a joinable
            // std::thread ends the process. Joining `audio` also makes its last writes to `signal`
            // visible here.
            background.join();
            audio.join();
            const bool ok = expect (signal.clean(),
                                    "100 state saves and restores on a background thread while "
                                    "processing: "
                                        + signal.describe());
            auto report = std::move (finished);
            delete this;
            report (ok);
        }

        std::unique_ptr<juce::AudioPluginInstance> plugin;
        std::function<void (bool)> finished;
        // Declared after `plugin`, so it is built from a valid instance and destroyed before it.
        Driver driver;
        juce::MemoryBlock initial;
        Signal signal;
        std::atomic<bool> done { false };
        std::thread audio, background;
    };
} // namespace

void startBackgroundStateCheck (const juce::String& bundlePath, std::function<void (bool)> finished)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
    {
        // On a failed load the callback runs inside this call, before it returns.
        finished (false);
        return;
    }
    new BackgroundStateCheck (std::move (plugin), std::move (finished)); // deletes itself when done
}

bool validateParameterThreads (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    auto params = ownParameters (*plugin);
    Driver driver (*plugin);
    driver.prepare (48000.0, 256);
    std::atomic<bool> done { false };
    Signal signal;
    std::thread audio ([&] {
        juce::Random random (1);
        for (int i = 0; i < 500; ++i)
        {
            params[random.nextInt (params.size())]->setValue (random.nextFloat());
            driver.block (256, signal);
        }
        done = true;
    });
    // Each thread has its own generator, because juce::Random is not meant to be shared between
    // threads.
    juce::Random random (2);
    int writes = 0;
    // Writes as fast as it can until the audio thread has done its 500 blocks, so the count of
    // writes varies from run to run.
    while (! done)
    {
        params[random.nextInt (params.size())]->setValueNotifyingHost (random.nextFloat());
        ++writes;
    }
    audio.join();
    return expect (signal.clean(), "500 blocks with " + juce::String (writes)
                                       + " concurrent message-thread writes: " + signal.describe());
}

bool validatePrepareCycles (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    Signal signal;
    Driver driver (*plugin);
    const double rates[] = { 44100.0, 96000.0, 48000.0, 22050.0, 192000.0 };
    const int sizes[] = { 512, 64, 1024, 33, 4096 };
    for (int i = 0; i < 20; ++i)
    {
        driver.prepare (rates[i % 5], sizes[i % 5]);
        driver.run (4, sizes[i % 5], signal);
        // Skips the release when i is 0, 3, 6 and so on up to 18, so seven of the cycles are
        // followed by a prepare on a plug-in still prepared.
        if (i % 3 != 0) // sometimes prepared again without a release in between
            plugin->releaseResources();
    }
    // The last cycle, i = 19, has already released, so this also tests a second release in a row.
    plugin->releaseResources();
    return expect (signal.clean(), "20 prepare cycles: " + signal.describe());
}

bool validateAllocations (const juce::String& bundlePath)
{
    auto plugin = loadOrReport (bundlePath);
    if (plugin == nullptr)
        return false;
    Driver driver (*plugin);
    driver.prepare (48000.0, 512);
    Signal signal;
    driver.run (50, 512, signal); // let lazily sized host-side buffers settle

    size_t allocations = 0;
    for (int i = 0; i < 400; ++i)
    {
        // The scope covers the whole of block(), including the driver's own MIDI and scanning
        // work, so that code must stay free of allocations too.
        quarntest::AllocationScope scope;
        driver.block (512, signal);
        allocations += scope.count();
    }
    return expect (allocations == 0, "allocations in 400 busy blocks: " + juce::String ((int) allocations));
}
} // namespace quarnhost

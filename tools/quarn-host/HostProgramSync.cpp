/*
 * Changes programs as a host does, with no editor open, and compares the parameter values the host
 * sees with those a fresh instance shows after loading the saved state. A self-owning timer object
 * drives it on the message thread: set a program, process blocks, let the message loop run,
 * process more blocks, compare, then go on to the next program. It stops at the first failure and
 * hands the overall result to the callback.
 */
#include "HostProgramSync.h"

#include "HostChecks.h"

#include <cmath>
#include <iostream>

namespace quarnhost
{
namespace
{
    // What the host shows of each of the plug-in's parameters, against the
    // same state restored into a second instance (a restore re-reads every
    // value, so that instance shows the saved state's values).
    bool hostShowsTheSavedState (juce::AudioPluginInstance& plugin, const juce::String& bundlePath,
                                 const juce::String& what)
    {
        juce::MemoryBlock saved;
        plugin.getStateInformation (saved);
        juce::String error;
        auto reference = load (bundlePath, error);
        if (! expect (reference.instance != nullptr, "second instance loads " + error))
            return false;
        reference.instance->setStateInformation (saved.getData(), (int) saved.getSize());

        const auto shown = ownParameters (plugin);
        const auto wanted = ownParameters (*reference.instance);
        int wrong = 0;
        juce::String first;
        // Stops at the shorter list, so differing counts can't read past the end; the final
        // expectation still fails on them.
        for (int i = 0; i < shown.size() && i < wanted.size(); ++i)
        {
            // Values are normalised to 0..1, so 0.5 against 0.50005 passes and 0.5 against 0.5002
            // counts as wrong.
            if (std::abs (shown[i]->getValue() - wanted[i]->getValue()) <= 1.0e-4f)
                continue;
            if (wrong++ == 0)
                first = ", first: " + shown[i]->getName (64) + " shows " + shown[i]->getCurrentValueAsText()
                      + ", saved " + wanted[i]->getCurrentValueAsText();
            if (wrong <= 6)
                std::cout << "    " << shown[i]->getName (64) << ": host " << shown[i]->getCurrentValueAsText()
                          << ", plug-in " << wanted[i]->getCurrentValueAsText() << std::endl;
        }
        return expect (wrong == 0 && shown.size() == wanted.size(), what + ": host values equal the saved state for "
                                                                        + juce::String (shown.size() - wrong) + " of "
                                                                        + juce::String (shown.size()) + first);
    }

    // Returns the index of the first program with exactly this name, or -1 when none has it.
    int programNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
    {
        for (int i = 0; i < plugin.getNumPrograms(); ++i)
            if (plugin.getProgramName (i) == name)
                return i;
        return -1;
    }

    class ProgramSyncCheck : private juce::Timer
    {
    public:
        ProgramSyncCheck (std::unique_ptr<juce::AudioPluginInstance> p, const juce::String& bundle,
                          std::function<void (bool)> f)
            : plugin (std::move (p)), bundlePath (bundle), finished (std::move (f))
        {
            plugin->prepareToPlay (48000.0, 512);
            programs = { 10, programNamed (*plugin, "Hardcore - One Bar") };
            // If the groove is missing, `ok` is already false. The first program is still checked,
            // but the sequence then ends, so the index -1 never reaches setCurrentProgram().
            ok = expect (programs[1] >= 0, "the groove \"Hardcore - One Bar\" is listed");
            change();
        }

    private:
        void change()
        {
            plugin->setCurrentProgram (programs[(size_t) next]);
            blocks (4);
            // Returning to the message loop lets updates the plug-in posted be delivered;
            // comparing right here would miss them.
            startTimer (300); // the message loop runs meanwhile
        }

        void blocks (int count)
        {
            juce::AudioBuffer<float> buffer (2, 512);
            juce::MidiBuffer midi;
            for (int i = 0; i < count; ++i)
            {
                buffer.clear();
                plugin->processBlock (buffer, midi);
            }
        }

        void timerCallback() override
        {
            // JUCE timers repeat, so this one is stopped before the slow comparison; change()
            // starts it again for the next program.
            stopTimer();
            blocks (4);
            ok &= hostShowsTheSavedState (*plugin, bundlePath, "program " + juce::String (programs[(size_t) next]));
            // `next` goes from 0 to 1 and starts the second program, then from 1 to 2 and ends the
            // check.
            if (++next < (int) programs.size() && ok)
            {
                change();
                return;
            }
            plugin->releaseResources();
            // The callback and result are moved to locals because `delete this` destroys the
            // members. The plug-in is therefore already gone when the caller hears the result, and
            // nothing after the delete may touch a member.
            auto report = std::move (finished);
            const bool result = ok;
            delete this;
            report (result);
        }

        std::unique_ptr<juce::AudioPluginInstance> plugin;
        juce::String bundlePath;
        std::function<void (bool)> finished;
        std::vector<int> programs;
        int next = 0;
        bool ok = true;
    };
} // namespace

void startProgramSyncCheck (const juce::String& bundlePath, std::function<void (bool)> finished)
{
    juce::String error;
    auto loaded = load (bundlePath, error);
    if (! expect (loaded.instance != nullptr, "plug-in loads " + error))
    {
        // On a failed load the callback runs before this function returns, not later from the
        // message loop.
        finished (false);
        return;
    }
    new ProgramSyncCheck (std::move (loaded.instance), bundlePath, std::move (finished)); // deletes itself when done
}
} // namespace quarnhost

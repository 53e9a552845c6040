#include "HostChecks.h"

#include <iostream>

namespace
{
const char* usage = "usage: quarn-host info|parameters|state|silence <path to .vst3 bundle>";

// A JUCE application rather than a plain main(): the VST3 host side needs a
// running message manager. The check runs from one posted callback (no
// nested message loops), then the app quits with the result.
class HostApplication : public juce::JUCEApplicationBase
{
public:
    const juce::String getApplicationName() override { return "quarn-host"; }
    const juce::String getApplicationVersion() override { return "5.2.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}
    void suspended() override {}
    void resumed() override {}
    void systemRequestedQuit() override { quit(); }
    void unhandledException (const std::exception*, const juce::String&, int) override {}

    void initialise (const juce::String&) override
    {
        const auto args = getCommandLineParameterArray();
        juce::MessageManager::callAsync ([this, args] {
            setApplicationReturnValue (run (args) ? 0 : 1);
            quit();
        });
    }

    void shutdown() override {}

private:
    static bool run (const juce::StringArray& args)
    {
        if (args.size() != 2)
        {
            std::cerr << usage << std::endl;
            return false;
        }
        const auto& check = args[0];
        const auto& bundle = args[1];
        if (check == "info")
            return quarnhost::checkInfo (bundle);
        if (check == "parameters")
            return quarnhost::checkParameters (bundle);
        if (check == "state")
            return quarnhost::checkState (bundle);
        if (check == "silence")
            return quarnhost::checkSilence (bundle);
        std::cerr << usage << std::endl;
        return false;
    }
};
} // namespace

START_JUCE_APPLICATION (HostApplication)

/*
 * Turns the command line into one check and its result into the process exit code. Checks that
 * need the message loop while they work are started with a callback and report later; the others
 * run to their end inside the posted callback and return a bool. Both ways end in the same
 * `finish` lambda, which sets the exit code and quits the application.
 */
#include "HostChecks.h"
#include "HostEditorChecks.h"
#include "HostProgramSync.h"
#include "HostRender.h"
#include "HostValidation.h"

#include <iostream>

namespace
{
const char* usage =
    "usage: quarn-host <check> <path to .vst3 bundle>\n"
    "       quarn-host render <path to .vst3 bundle> <output .wav>\n"
    "       quarn-host editor-cycles <path to .vst3 bundle> [count, default 100]\n"
    "       quarn-host editor-resize|editor-preview <path to .vst3 bundle>\n"
    "       quarn-host editor-show <path to .vst3 bundle> <width>x<height> <seconds>\n"
    "checks: info parameters state silence programs processing automation fuzz\n"
    "        restore background-state program-sync parameter-threads prepare allocations";

using Check = bool (*) (const juce::String&);
// Only checks that return their result directly fit this table. Those that finish later, such as
// background-state and program-sync, are matched in initialise() instead.
const std::pair<const char*, Check> checks[] = {
    { "info", quarnhost::checkInfo },
    { "parameters", quarnhost::checkParameters },
    { "state", quarnhost::checkState },
    { "silence", quarnhost::checkSilence },
    { "programs", quarnhost::validatePrograms },
    { "processing", quarnhost::validateProcessing },
    { "automation", quarnhost::validateAutomation },
    { "fuzz", quarnhost::validateParameterFuzz },
    { "restore", quarnhost::validateStateRestore },
    { "parameter-threads", quarnhost::validateParameterThreads },
    { "prepare", quarnhost::validatePrepareCycles },
    { "allocations", quarnhost::validateAllocations },
};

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
        // Posted rather than called, so initialise() returns and the message loop is running
        // before a check begins.
        juce::MessageManager::callAsync ([this, args] {
            // Exit code 0 means passed and 1 means failed, which includes a command line that
            // matched nothing. The application stays alive until this is called, so a check that
            // reports later has to call it on every path.
            auto finish = [this] (bool ok) {
                setApplicationReturnValue (ok ? 0 : 1);
                quit();
            };
            // The argument count is part of each match. "editor-show" without its seconds has
            // three arguments, matches no branch here and falls through to run(), which prints the
            // usage and fails. For a size such as 800x600, the text before the first x gives the
            // width 800 and the text after it the height 600.
            if (args.size() == 2 && args[0] == "background-state")
                quarnhost::startBackgroundStateCheck (args[1], finish);
            else if (args.size() == 2 && args[0] == "program-sync")
                quarnhost::startProgramSyncCheck (args[1], finish);
            else if ((args.size() == 2 || args.size() == 3) && args[0] == "editor-cycles")
                quarnhost::startEditorCyclesCheck (args[1], args.size() == 3 ? args[2].getIntValue() : 100, finish);
            else if (args.size() == 2 && args[0] == "editor-resize")
                quarnhost::startEditorResizeCheck (args[1], finish);
            else if (args.size() == 2 && args[0] == "editor-preview")
                quarnhost::startEditorPreviewCheck (args[1], finish);
            else if (args.size() == 4 && args[0] == "editor-show" && args[2].containsChar ('x'))
                quarnhost::startEditorShow (args[1], args[2].upToFirstOccurrenceOf ("x", false, false).getIntValue(),
                                            args[2].fromFirstOccurrenceOf ("x", false, false).getIntValue(),
                                            args[3].getIntValue(), finish);
            else
                finish (run (args));
        });
    }

    void shutdown() override {}

private:
    static bool run (const juce::StringArray& args)
    {
        // Tested before the count below, as render is the one command here with three arguments. A
        // relative output path is resolved against the working directory.
        if (args.size() == 3 && args[0] == "render")
            return quarnhost::renderProgram (args[1], juce::File::getCurrentWorkingDirectory().getChildFile (args[2]));
        if (args.size() != 2)
        {
            std::cerr << usage << std::endl;
            return false;
        }
        // Names have to match exactly, including case; an unknown one drops out of the loop to the
        // usage text.
        for (const auto& [name, check] : checks)
            if (args[0] == name)
                return check (args[1]);
        std::cerr << usage << std::endl;
        return false;
    }
};
} // namespace

START_JUCE_APPLICATION (HostApplication)

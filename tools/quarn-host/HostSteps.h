#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

namespace quarnhost
{
// Runs a check as a list of steps on the message thread, the way a host's
// window work happens: each step is polled every 20 ms until it reports that
// it is done, so the message loop (and the plug-in's editor) runs between
// polls. A step that takes longer than its time-out fails the check; a
// failed step ends it. The object deletes itself when it reports.
class HostSteps : private juce::Timer
{
public:
    explicit HostSteps (std::function<void (bool)> finished);
    ~HostSteps() override;

    // `poll` returns true once the step is done; it clears `ok` to fail the check.
    void add (const juce::String& what, std::function<bool()> poll, int timeoutMs = 5000);
    void pause (int milliseconds);
    void start();

protected:
    bool ok = true;

private:
    struct Step
    {
        juce::String what;
        std::function<bool()> poll;
        int timeoutMs;
    };

    void timerCallback() override;
    void finish();

    std::function<void (bool)> finished;
    std::vector<Step> steps;
    size_t current = 0;
    juce::uint32 stepStarted = 0;
};
} // namespace quarnhost

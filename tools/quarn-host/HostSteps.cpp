/*
 * Keeps a queue of polled steps and an index into it: add() and pause() fill the queue, start()
 * sets the timer going, and each tick polls the current step until the queue ends or `ok` is
 * false, when finish() reports.
 */
#include "HostSteps.h"

#include "HostChecks.h"

namespace quarnhost
{
HostSteps::HostSteps (std::function<void (bool)> f) : finished (std::move (f)) {}

HostSteps::~HostSteps() = default;

void HostSteps::add (const juce::String& what, std::function<bool()> poll, int timeoutMs)
{
    steps.push_back ({ what, std::move (poll), timeoutMs });
}

void HostSteps::pause (int milliseconds)
{
    // A wait measured on the message thread's clock, with the loop running.
    auto until = std::make_shared<juce::uint32> (0);
    add (
        "pause",
        [until, milliseconds] {
            const auto now = juce::Time::getMillisecondCounter();
            if (*until == 0)
                *until = now + (juce::uint32) milliseconds;
            return now >= *until;
        },
        milliseconds + 60000);
}

void HostSteps::start()
{
    stepStarted = juce::Time::getMillisecondCounter();
    startTimer (20);
}

void HostSteps::timerCallback()
{
    if (current >= steps.size() || ! ok)
    {
        finish();
        return;
    }
    auto& step = steps[current];
    if (step.poll())
    {
        ++current;
        stepStarted = juce::Time::getMillisecondCounter();
        return;
    }
    if (! ok)
        return;
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps.
    if (juce::Time::getMillisecondCounter() - stepStarted > (juce::uint32) step.timeoutMs)
        ok = expect (false, step.what + ": not done within " + juce::String (step.timeoutMs) + " ms");
}

void HostSteps::finish()
{
    stopTimer();
    // Callback and result are taken out first because `delete this` destroys the members; nothing
    // may touch the object after it.
    auto report = std::move (finished);
    const bool result = ok;
    delete this;
    report (result);
}
} // namespace quarnhost

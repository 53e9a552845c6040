#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

namespace quarn
{
// Parameter changes made off the message thread, announced again from it.
//
// A plug-in wrapper tells the host about a change directly only when it is
// made on the message thread. On Linux, until a host attaches its run loop
// (it does so when an editor opens), the plug-in's message thread is a
// background thread of its own, so a host that changes the program from its
// thread would otherwise never hear of the values the program set. The
// changed parameters are marked here and announced, inside a gesture, once
// the message thread runs.
class HostAnnouncements : private juce::AsyncUpdater
{
public:
    explicit HostAnnouncements (juce::AudioProcessor& processor);
    ~HostAnnouncements() override;

    // Any thread: the parameter changed where the host may not have heard of
    // it. Changes made on the message thread need nothing.
    void changedOffMessageThread (const juce::AudioProcessorParameter& parameter);

    // Announces what is pending now (the message thread calls this on its own).
    void announcePending() { handleUpdateNowIfNeeded(); }

private:
    void handleAsyncUpdate() override;

    juce::AudioProcessor& processor;
    const int count;
    std::unique_ptr<std::atomic<bool>[]> pending;
};
} // namespace quarn

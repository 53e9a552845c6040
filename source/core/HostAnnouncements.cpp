/*
 * Passes parameter changes from other threads to the message thread through one atomic flag per
 * parameter. A change sets its flag and triggers the async update, whose handler clears each set
 * flag and announces that parameter's current value. Several changes before the handler runs
 * collapse into one announcement.
 */
#include "core/HostAnnouncements.h"

namespace quarn
{
HostAnnouncements::HostAnnouncements (juce::AudioProcessor& p)
    : processor (p), count (p.getParameters().size()), pending (new std::atomic<bool>[(size_t) count])
{
    for (int i = 0; i < count; ++i)
        pending[(size_t) i] = false;
}

HostAnnouncements::~HostAnnouncements()
{
    // A callback still queued must not reach a destroyed object.
    cancelPendingUpdate();
}

void HostAnnouncements::changedOffMessageThread (const juce::AudioProcessorParameter& parameter)
{
    const auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    if (manager == nullptr || manager->isThisTheMessageThread())
        return;
    const int index = parameter.getParameterIndex();
    if (index < 0 || index >= count)
        return;
    // Set before the trigger, so the update it causes finds the flag.
    pending[(size_t) index] = true;
    triggerAsyncUpdate();
}

void HostAnnouncements::handleAsyncUpdate()
{
    const auto& parameters = processor.getParameters();
    for (int i = 0; i < count; ++i)
    {
        // Cleared before the value is read, so a change arriving meanwhile sets the flag again and
        // gets its own announcement.
        if (! pending[(size_t) i].exchange (false))
            continue;
        auto* parameter = parameters[i];
        // The value as it is now: a later change on the message thread has
        // already been announced with this same value.
        parameter->beginChangeGesture();
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
        parameter->endChangeGesture();
    }
}
} // namespace quarn

#include "ui/RepaintPump.h"

namespace quarn::ui
{
namespace
{
    double now()
    {
        return juce::Time::getMillisecondCounterHiRes();
    }
} // namespace

RepaintPump::RepaintPump (juce::Component& watched)
    : lastBlankMs (now()), blanks (&watched, [this] { blankHeard (now()); })
{
    startTimer (16);
}

RepaintPump::~RepaintPump()
{
    stopTimer();
}

bool RepaintPump::blanksMissing (double nowMs, double lastBlankMs) noexcept
{
    return nowMs - lastBlankMs > silenceMs;
}

bool RepaintPump::tick (double nowMs)
{
    if (! blanksMissing (nowMs, lastBlankMs))
        return false;
    // Every window of ours: the pop-up menus, call-out boxes and alerts have
    // windows of their own and wait for the same blanks.
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
    return true;
}

void RepaintPump::timerCallback()
{
    tick (now());
}
} // namespace quarn::ui

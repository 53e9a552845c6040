#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn::ui
{
// JUCE 7 on Windows hands a window's repaints to the screen only on the
// display's vertical blank, which it learns from DXGI. Where DXGI reports no
// output (Wine, some remote-desktop sessions and virtual machines) no blank
// ever comes: the window keeps its first picture while the editor goes on
// working under it. The pump watches for blanks on its component's window
// and, once none has come for a while, hands every window's pending repaints
// over itself, about sixty times a second. Where blanks arrive it does nothing.
class RepaintPump : private juce::Timer
{
public:
    explicit RepaintPump (juce::Component& watched);
    ~RepaintPump() override;

    // How long the display may stay silent before the pump takes over.
    static constexpr double silenceMs = 100.0;

    // Whether the pump should hand the repaints over at `nowMs`, having last
    // heard a blank at `lastBlankMs` (or started watching then).
    static bool blanksMissing (double nowMs, double lastBlankMs) noexcept;

    // One tick at `nowMs`: hands the pending repaints over when the blanks are
    // missing. Returns whether it did. The timer calls it with the clock.
    bool tick (double nowMs);
    // A vertical blank heard at `nowMs`.
    void blankHeard (double nowMs) noexcept { lastBlankMs = nowMs; }

private:
    void timerCallback() override;

    double lastBlankMs;
    juce::VBlankAttachment blanks;
};
} // namespace quarn::ui

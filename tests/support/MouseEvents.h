#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarntest
{
// A mouse event on a component as JUCE hands one to its handlers, for tests
// that drive presses, drags and clicks without a window.
inline juce::MouseEvent mouseEvent (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks,
                                    juce::Point<float> downAt, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             at,
             mods,
             1.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &c,
             &c,
             now,
             downAt,
             now,
             clicks,
             dragged };
}

// A press (or release) of the left button at a point, where it went down.
inline juce::MouseEvent
mouseEvent (juce::Component& c, juce::Point<float> at,
            juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier))
{
    return mouseEvent (c, at, mods, 1, at, false);
}
} // namespace quarntest

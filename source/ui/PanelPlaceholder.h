#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn
{
// Holds a panel's place in the Surface (its bounds and visibility) until the
// panel itself is wired in.
class PanelPlaceholder : public juce::Component
{
public:
    explicit PanelPlaceholder (const juce::String& name);
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanelPlaceholder)
};
} // namespace quarn

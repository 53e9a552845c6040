#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn::testing
{
// Collects the areas a component (and its children, through it) asks to have
// repainted, without a window. Install it on a visible component with
// setCachedComponentImage; the component owns it from then on.
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    explicit RepaintRecorder (juce::Component& owner) : component (owner) {}

    void paint (juce::Graphics& g) override { component.paintEntireComponent (g, true); }
    bool invalidateAll() override
    {
        areas.add (component.getLocalBounds());
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return false;
    }
    void releaseResources() override {}

    // Paints what was invalidated since the last call into `image` and forgets it.
    bool paintInvalidated (juce::Image& image)
    {
        if (areas.isEmpty())
            return false;
        juce::Graphics g (image);
        g.reduceClipRegion (areas);
        component.paintEntireComponent (g, true);
        areas.clear();
        return true;
    }

    juce::RectangleList<int> areas;

private:
    juce::Component& component;
};
} // namespace quarn::testing

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quarn
{
// The dialog of "Euclidean rhythm...", shown in a call-out box: a cycle
// length, a number of hits and a rotation, a preview row of the rhythm and
// "Apply rhythm", which hands back (hits, cycle length, rotation) and closes
// the call-out box.
class EuclideanEditor : public juce::Component
{
public:
    EuclideanEditor (int maxCycle, int initialCycle, std::function<void (int, int, int)> onApplyRhythm);

    void paint (juce::Graphics&) override;
    void resized() override;

    int cycleLength() const noexcept { return (int) cycle.getValue(); }
    int hits() const noexcept { return (int) hitCount.getValue(); }
    int rotation() const noexcept { return (int) rotate.getValue(); }

    juce::Slider& cycleSlider() noexcept { return cycle; }
    juce::Slider& hitsSlider() noexcept { return hitCount; }
    juce::Slider& rotationSlider() noexcept { return rotate; }
    juce::Button& applyButton() noexcept { return apply; }

    static constexpr int width = 290;
    static constexpr int height = 205;

private:
    void cycleChanged();
    void applyRhythm();

    std::function<void (int, int, int)> onApplyRhythm;
    juce::Slider cycle, hitCount, rotate;
    juce::TextButton apply { "Apply rhythm" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EuclideanEditor)
};

// Whether step `step` of the preview is a hit: the same spread as the
// Euclidean fill of the pattern (hits evenly over the cycle, rotated right).
bool euclideanPreviewHit (int step, int cycle, int hits, int rotation);

// The preview cell of `step` in a row of `cycle` cells.
juce::Rectangle<float> euclideanPreviewCell (int step, int cycle);
} // namespace quarn

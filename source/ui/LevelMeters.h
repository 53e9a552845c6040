#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn::ui
{
constexpr float meterFloorDb = -60.0f;
constexpr int meterSegments = 40;

// A peak (linear) as the meters show it: dB, never below the floor (also
// for silence).
float meterLevel (float peak) noexcept;
bool meterSegmentLit (int segment, float levelDb) noexcept;
juce::Colour meterSegmentColour (int segment, bool lit) noexcept;
// Coarse level steps: the meters repaint only when one of these changes.
int meterChangeKey (float peak) noexcept;
juce::String meterValueText (float levelDb);

// The "L" and "R" meters with their values; x is the first segment's left
// edge and valueX where the value is printed.
void paintMeters (juce::Graphics& g, float leftDb, float rightDb, int x, int valueX);

// The two output meters as their own opaque component over the bottom card:
// while audio plays they repaint on most ticks, and an opaque child spares
// the Surface painting everything beneath them each time.
class OutputMeters : public juce::Component
{
public:
    OutputMeters();

    // Where the card lies in the parent, so the meters paint its gradient.
    void setCard (juce::Rectangle<int> cardInParent);
    // New peaks (linear); repaints only when a meter's coarse level changed.
    void showPeaks (float left, float right);
    float levelDb (int meter) const noexcept { return levels[meter]; }

    void paint (juce::Graphics& g) override;

    // The first segment's left edge and the value's x inside the component.
    static constexpr int segmentsX = 30, valueX = 424;

private:
    juce::Rectangle<int> card;
    float levels[2] { meterFloorDb, meterFloorDb };
    int keys[2] { meterChangeKey (0.0f), meterChangeKey (0.0f) };
};
} // namespace quarn::ui

/*
 * Lets the user set up a Euclidean rhythm with three steppers, previews it and hands it to a
 * callback. The sliders themselves hold the state: painting and applying both read their current
 * values. The cycle length governs the other two ranges, so a change to it goes through
 * cycleChanged before the repaint.
 */
#include "ui/EuclideanEditor.h"

#include "ui/Drawing.h"

#include <cstdint>

namespace quarn
{
namespace
{
    const char* const captions[] = { "Cycle length", "Hits", "Rotation" };

    void setUpStepper (juce::Slider& slider, const juce::String& name)
    {
        slider.setName (name);
        slider.setSliderStyle (juce::Slider::IncDecButtons);
        slider.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 63, 26);
    }

    // A slider's range must hold two values (JUCE asserts on an empty one);
    // when only one value is legal the slider keeps it and is disabled.
    void setStepRange (juce::Slider& slider, int lowest, int highest)
    {
        const auto single = highest <= lowest;
        // The extra value above `lowest` only makes the range legal; the disabled slider cannot
        // reach it.
        slider.setRange (lowest, single ? lowest + 1 : highest, 1.0);
        if (single)
            slider.setValue (lowest, juce::dontSendNotification);
        slider.setEnabled (! single);
    }
} // namespace

bool euclideanPreviewHit (int step, int cycle, int hits, int rotation)
{
    if (cycle <= 0 || step < 0 || step >= cycle)
        return false;
    // The double modulo brings negative rotations into range: -1 in a cycle of 8 becomes 7.
    const auto shift = ((rotation % cycle) + cycle) % cycle;
    const auto position = (step + cycle - shift) % cycle;
    // With 3 hits in 8 steps the remainders for positions 0 to 7 are 0, 3, 6, 1, 4, 7, 2, 5; those
    // below 3 make steps 0, 3 and 6 hits. Rotation 1 moves them to 1, 4 and 7. The product is
    // taken in 64 bits so that it cannot overflow.
    return (int) ((int64_t) hits * position % cycle) < hits;
}

juce::Rectangle<float> euclideanPreviewCell (int step, int cycle)
{
    const auto n = (float) juce::jmax (1, cycle);
    const auto pitch = 263.0f / n;
    // Cells leave a 1 px gap until the pitch drops below 1.8 px, at more than 146 steps; from
    // there they stay 0.8 px wide so they remain visible.
    return { 12.0f + (float) step * pitch, 134.0f, juce::jmax (pitch - 1.0f, 0.8f), 12.0f };
}

EuclideanEditor::EuclideanEditor (int maxCycle, int initialCycle, std::function<void (int, int, int)> onApply)
    : onApplyRhythm (std::move (onApply))
{
    const auto largest = juce::jmax (1, maxCycle);
    const auto initial = juce::jlimit (1, largest, initialCycle);

    setUpStepper (cycle, captions[0]);
    setUpStepper (hitCount, captions[1]);
    setUpStepper (rotate, captions[2]);

    setStepRange (cycle, 1, largest);
    cycle.setValue (initial, juce::dontSendNotification);
    hitCount.setRange (0, initial, 1.0);
    hitCount.setValue (juce::jmin (initial, 5), juce::dontSendNotification);
    // A cycle of 1 still needs two values in the range; rotation 1 then wraps to 0 in the preview.
    rotate.setRange (0, juce::jmax (initial - 1, 1), 1.0);
    rotate.setValue (0, juce::dontSendNotification);

    cycle.onValueChange = [this] { cycleChanged(); };
    hitCount.onValueChange = [this] { repaint(); };
    rotate.onValueChange = [this] { repaint(); };
    apply.onClick = [this] { applyRhythm(); };

    for (auto* child : { (juce::Component*) &cycle, (juce::Component*) &hitCount, (juce::Component*) &rotate,
                         (juce::Component*) &apply })
        addAndMakeVisible (child);
    setSize (width, height);
}

void EuclideanEditor::cycleChanged()
{
    const auto n = cycleLength();
    // Slider::setRange clamps the current value into the new range.
    hitCount.setRange (0, n, 1.0);
    // Shortening the cycle from 16 to 8 limits the rotation to 7 and, above, the hits to 8.
    rotate.setRange (0, juce::jmax (n - 1, 1), 1.0);
    repaint();
}

void EuclideanEditor::applyRhythm()
{
    // The values are handed over before the box that holds this component is dismissed.
    if (onApplyRhythm)
        onApplyRhythm (hits(), cycleLength(), rotation());
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void EuclideanEditor::paint (juce::Graphics& g)
{
    ui::drawFittedText (g, "Euclidean rhythm", juce::Rectangle<int> (9, 1, 266, 27), 18.0f, ui::textBright, true);
    for (int i = 0; i < 3; ++i)
        ui::drawFittedText (g, captions[i], juce::Rectangle<int> (12, 32 + 30 * i, 132, 26), 15.0f, ui::textDim);

    const auto n = cycleLength();
    const auto k = hits();
    const auto r = rotation();
    for (int i = 0; i < n; ++i)
    {
        g.setColour (euclideanPreviewHit (i, n, k, r) ? ui::accentOrange : ui::gridLine);
        g.fillRect (euclideanPreviewCell (i, n));
    }
}

void EuclideanEditor::resized()
{
    cycle.setBounds (154, 32, 123, 26);
    hitCount.setBounds (154, 62, 123, 26);
    rotate.setBounds (154, 92, 123, 26);
    apply.setBounds (143, 164, 134, 30);
}
} // namespace quarn

/*
 * Maps four rotary sliders onto the fields of one step, with a meaning that depends on the view.
 * The free functions give label, range, value, text and visibility for a view and knob number, and
 * the class applies them to its sliders. show pushes a step into the sliders silently, while
 * changes by the user leave through the callbacks with the knob number. Popup texts and captions
 * are worked out for shownView, the view last passed to show.
 */
#include "ui/StepKnobs.h"

#include "editing/EditSession.h"
#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace quarn
{
namespace
{
    bool isMidi (int view)
    {
        return view == (int) EditSession::View::midi;
    }
} // namespace

// The knob order must match stepKnobValue and stepKnobText, which choose by the same numbers. In
// the MIDI view knob 3 falls into the default and repeats Length, but stepKnobVisible hides it
// there.
StepKnobSpec stepKnobSpec (int view, int knob)
{
    if (isMidi (view))
    {
        switch (knob)
        {
            case 0: return { "Pitch", 0, 127 };
            case 1: return { "Velocity", 1, 127 };
            default: return { "Length", 1, 16 };
        }
    }
    switch (knob)
    {
        case 0: return { "Velocity", 1, 127 };
        case 1: return { "Probability", 0, 100 };
        case 2: return { "Micro Shift", -45, 45 };
        default: return { "Ratchet", 1, 8 };
    }
}

int stepKnobValue (const Step& step, int view, int knob)
{
    if (isMidi (view))
        return knob == 0 ? step.pitch : knob == 1 ? step.vel : step.len;
    switch (knob)
    {
        case 0: return step.vel;
        case 1: return step.chance;
        case 2: return step.ms;
        default: return step.repeat;
    }
}

juce::String stepKnobText (int view, int knob, int value)
{
    const juce::String number (value);
    if (isMidi (view))
        return knob == 2 ? number + (value == 1 ? " step" : " steps") : number;
    switch (knob)
    {
        case 1: return number + "%";
        // Only positive shifts need a sign added: 12 reads "+12 ms", -12 brings its own minus and
        // 0 stays bare.
        case 2: return (value > 0 ? "+" : "") + number + " ms";
        case 3: return number + "x";
        default: return number;
    }
}

bool stepKnobVisible (int knob, int view, int tracks, bool trackHasClip)
{
    // Without tracks there is no step to edit in any view.
    if (tracks <= 0)
        return false;
    // The clip matters only in the steps view: the MIDI view shows its three knobs for a track
    // with a clip too.
    const bool stepsOfSound = view == (int) EditSession::View::steps && ! trackHasClip;
    return stepsOfSound || (knob < 3 && isMidi (view));
}

StepKnobs::StepKnobs()
{
    for (int k = 0; k < 4; ++k)
    {
        auto& knob = knobs[(size_t) k];
        knob.setName ("Step value");
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // Angles are radians clockwise from the top: 3.77 to 8.8 is a sweep of about 288 degrees
        // with the gap at the bottom.
        knob.setRotaryParameters (3.77f, 8.8f, true);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setRange (stepKnobSpec (0, k).minimum, stepKnobSpec (0, k).maximum, 1.0);
        // Reads shownView when called, so the text follows the current view. The lambdas here
        // capture this, so the object must stay at one address.
        knob.textFromValueFunction = [this, k] (double v) { return stepKnobText (shownView, k, (int) v); };
        knob.onDragStart = [this, k] {
            if (onDragStart)
                onDragStart (k);
        };
        knob.onDragEnd = [this, k] {
            if (onDragEnd)
                onDragEnd (k);
        };
        knob.onValueChange = [this, k] {
            if (onValueChange)
                onValueChange (k, knobs[(size_t) k].getValue());
        };
    }
}

void StepKnobs::addTo (juce::Component& parent)
{
    for (auto& knob : knobs)
    {
        parent.addChildComponent (knob);
        knob.setPopupDisplayEnabled (true, false, &parent, 2000);
    }
}

void StepKnobs::place (const ui::SurfaceLayout& layout)
{
    for (size_t k = 0; k < knobs.size(); ++k)
        knobs[k].setBounds (layout.knobs[k]);
}

void StepKnobs::show (const Step& step, int view, int tracks, bool trackHasClip)
{
    shownView = view;
    for (int k = 0; k < 4; ++k)
    {
        auto& knob = knobs[(size_t) k];
        const auto spec = stepKnobSpec (view, k);
        // The range goes first because setValue clamps to the one in force: a shift of -20, set
        // while knob 2 still had the length range 1 to 16, would turn into 1.
        knob.setRange (spec.minimum, spec.maximum, 1.0);
        knob.setValue (stepKnobValue (step, view, k), juce::dontSendNotification);
        knob.setVisible (stepKnobVisible (k, view, tracks, trackHasClip));
    }
}

void StepKnobs::paintCaptions (juce::Graphics& g, const juce::String& trackLine, int workAreaRight) const
{
    bool any = false;
    for (int k = 0; k < 4; ++k)
    {
        const auto& knob = knobs[(size_t) k];
        if (! knob.isVisible())
            continue;
        any = true;
        const auto b = knob.getBounds();
        g.setColour (ui::textDim);
        g.setFont (ui::uiFont (10.0f, true));
        const int labelWidth = isMidi (shownView) ? 92 : 130;
        g.drawText (stepKnobSpec (shownView, k).label.toUpperCase(), b.getRight() + 6, b.getY() + 6, labelWidth, 14,
                    juce::Justification::centredLeft);
        g.setColour (ui::textBright);
        g.setFont (ui::uiFont (13.0f, true));
        g.drawText (stepKnobText (shownView, k, (int) knob.getValue()), b.getRight() + 6, b.getY() + 22, labelWidth, 20,
                    juce::Justification::centredLeft);
    }
    if (! any)
        return;

    // The roll's velocity lane fills the space above the knobs in the MIDI
    // view: the caption goes beside the last knob there.
    const bool midi = isMidi (shownView);
    // The last knob's label starts 6 px right of it and is 92 px wide, so adding 96 leaves a gap
    // of 4 px before the caption.
    const int midiLeft = knobs[2].getRight() + 6 + 96;
    const juce::Rectangle<int> caption = midi ? juce::Rectangle<int> (midiLeft, 660, workAreaRight - 10 - midiLeft, 14)
                                              : juce::Rectangle<int> (241, 621, 400, 14);
    const auto just = midi ? juce::Justification::topRight : juce::Justification::topLeft;
    g.setColour (ui::accentOrange);
    g.setFont (ui::uiFont (10.0f, true));
    g.drawText ("STEP EDIT", caption, just);
    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (11.0f));
    const auto line = midi ? caption.translated (0, 15).withHeight (34) : caption.translated (0, 15).withWidth (600);
    g.drawFittedText (trackLine, line, just, midi ? 2 : 1, 1.0f);
}
} // namespace quarn

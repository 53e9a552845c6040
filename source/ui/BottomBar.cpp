/*
 * Configures the bottom bar's controls, adds them to a parent component, places them from a shared
 * layout and draws the slider values as text. The sliders have no text box, so paintValues reads
 * their current values at paint time and formats them with masterText and punchText. Bounds come
 * from the same layout that is passed when painting, so both calls need the same one to line up.
 */
#include "ui/BottomBar.h"

#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/LevelMeters.h"
#include "ui/Palette.h"

#include <cmath>

namespace quarn
{
juce::String punchText (double punch)
{
    // Rounding comes before the sign is chosen, so 0.4 gives "0" and not "+0", while 12.4 gives
    // "+12". Negative values bring their own minus sign.
    const int value = (int) std::lround (punch);
    return (value > 0 ? "+" : "") + juce::String (value);
}

juce::String masterText (double decibels)
{
    return juce::String (decibels, 1) + " dB";
}

BottomBar::BottomBar()
{
    undo.setTooltip ("Undo the last sequence edit");
    redo.setTooltip ("Redo the last sequence edit");
    undo.getProperties().set ("historyDirection", -1);
    redo.getProperties().set ("historyDirection", 1);

    master.setTooltip ("Master output");
    master.setSliderStyle (juce::Slider::LinearHorizontal);
    master.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);

    punch.setTooltip ("Soften or emphasise drum attacks. Double-click to reset.");
    punch.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    punch.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    punch.setTextValueSuffix ("%");
}

void BottomBar::addTo (juce::Component& parent)
{
    for (juce::Component* c : std::initializer_list<juce::Component*> { &undo, &redo, &master, &punch, &meters })
        parent.addAndMakeVisible (c);
}

void BottomBar::place (const ui::SurfaceLayout& l)
{
    undo.setBounds (l.undo);
    redo.setBounds (l.redo);
    master.setBounds (l.master);
    punch.setBounds (l.punch);
    meters.setBounds (l.meters);
    meters.setCard (l.bottomCard);
}

void BottomBar::showHistory (bool canUndo, bool canRedo)
{
    undo.setEnabled (canUndo);
    redo.setEnabled (canRedo);
}

void BottomBar::paintValues (juce::Graphics& g, const ui::SurfaceLayout& l) const
{
    g.setColour (ui::accentOrange);
    g.setFont (ui::uiFont (12.0f, true));
    g.drawText (masterText (master.getValue()), 214, 760, 84, 18, juce::Justification::centredLeft);
    // The text box ends 8 px left of the knob (88 - 80) and is right-aligned, so the number stays
    // beside the knob wherever the layout puts it.
    g.drawText (punchText (punch.getValue()), l.punch.getX() - 88, 764, 80, 18, juce::Justification::centredRight);
}
} // namespace quarn

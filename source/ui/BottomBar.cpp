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
    for (juce::Component* c : std::initializer_list<juce::Component*> { &undo, &redo, &master, &punch })
        parent.addAndMakeVisible (c);
}

void BottomBar::place (const ui::SurfaceLayout& l)
{
    undo.setBounds (l.undo);
    redo.setBounds (l.redo);
    master.setBounds (l.master);
    punch.setBounds (l.punch);
}

void BottomBar::showHistory (bool canUndo, bool canRedo)
{
    undo.setEnabled (canUndo);
    redo.setEnabled (canRedo);
}

void BottomBar::paint (juce::Graphics& g, const ui::SurfaceLayout& l, float leftDb, float rightDb) const
{
    ui::drawPanel (g, l.bottomCard.toFloat(), 0);

    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (9.0f, true));
    g.drawText ("OUTPUT", 160, 744, 100, 14, juce::Justification::centredLeft);
    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (12.0f, true));
    g.drawText ("Master", 160, 760, 60, 18, juce::Justification::centredLeft);
    g.setColour (ui::accentOrange);
    g.drawText (masterText (master.getValue()), 214, 760, 84, 18, juce::Justification::centredLeft);

    const int px = l.punch.getX();
    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (9.0f, true));
    g.drawText ("PUNCH", px - 88, 748, 80, 14, juce::Justification::centredRight);
    g.setColour (ui::accentOrange);
    g.setFont (ui::uiFont (12.0f, true));
    g.drawText (punchText (punch.getValue()), px - 88, 764, 80, 18, juce::Justification::centredRight);

    ui::paintMeters (g, leftDb, rightDb, l.meterX, l.meterValueX);
}
} // namespace quarn

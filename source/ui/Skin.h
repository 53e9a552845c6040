#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn::ui
{
// The editor's look and feel, set on the Surface so that every child inherits
// it. It draws text buttons, combo boxes, horizontal sliders and knobs itself
// and gives the standard widgets the palette's colours; everything else keeps
// LookAndFeel_V4's drawing.
//
// Buttons are steered by component properties:
//   "transport"        "Play", "Stop", "Pause" or "Rec": a glyph before the text
//   "historyDirection" -1 (undo) or +1 (redo): a curved arrow before the text
//   "zoomDirection"    -1 or +1: a magnifier with a minus or plus, no text
//   "toolbar"          present: 12-point text at any height
// and a button whose name starts with "mute" lights red when on.
class Skin : public juce::LookAndFeel_V4
{
public:
    Skin();

    // The knob face, made once per Skin and only scaled when drawn.
    const juce::Image knobImage;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    // JUCE's widgets that ask for the default font get the editor's typeface.
    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getSliderPopupFont (juce::Slider&) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

private:
    void setWidgetColours();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Skin)
};

// The accent of a button's card: red for the record and mute buttons, teal
// for "Play", orange for everything else.
juce::Colour buttonAccent (const juce::Button& button);
} // namespace quarn::ui

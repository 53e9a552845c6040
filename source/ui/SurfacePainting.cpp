/*
 * Draws the Surface's cards, captions and text readouts at the places SurfaceLayout gives.
 * SurfaceBackdrop keeps the result of paintStill as a picture and renews it only for a new width
 * or scale, so nothing that changes with the view or the pattern belongs there. Changing values
 * (the host's tempo, the sound count, the steps and swing) have functions of their own, to be
 * painted over that picture.
 */
#include "ui/SurfacePainting.h"

#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace quarn::ui
{
namespace
{
    // The offset runs from the control's top edge. At the default of -13 and a height of 11, the
    // caption for a control at y 24 covers 11 to 22 and leaves a gap of 2.
    void caption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> control, int dy = -13)
    {
        g.setColour (textDim);
        g.setFont (uiFont (8.0f, true));
        g.drawText (text, control.getX() + 2, control.getY() + dy, control.getWidth(), 11,
                    juce::Justification::centredLeft);
    }

    void paintLogo (juce::Graphics& g)
    {
        // Nine bars, 7 apart and centred on one line; the loop below counts to 9, so both must
        // change together. The gradient spans the tallest bar, 37 high and so 18.5 each way, and
        // shorter bars show only its middle colours.
        static constexpr int heights[] { 7, 14, 24, 37, 19, 10, 26, 13, 6 };
        constexpr float centreY = 35.0f;
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffff7337), 0.0f, centreY + 18.5f,
                                                 juce::Colour (0xffffd9a2), 0.0f, centreY - 18.5f, false));
        for (int i = 0; i < 9; ++i)
        {
            const float h = (float) heights[i];
            g.fillRoundedRectangle (17.0f + 7.0f * (float) i, centreY - h / 2.0f, 3.0f, h, 1.0f);
        }
    }

    void paintWordMark (juce::Graphics& g)
    {
        g.setColour (textDim);
        g.setFont (uiFont (7.0f, true));
        g.drawText ("N U V R A   A U D I O", 86, 15, 100, 12, juce::Justification::centredLeft);
        g.setColour (textBright);
        const auto word = uiFont (14.0f, true);
        g.setFont (word);
        g.drawText ("QUARN", 85, 27, 80, 22, juce::Justification::centredLeft);
        g.setColour (accentOrange);
        g.setFont (uiFont (14.0f));
        // The second word starts 4 past the measured end of the first, which began at x 85. It is
        // measured with the bold font, not the lighter one now set.
        g.drawText ("LAB", 89 + (int) word.getStringWidthFloat ("QUARN"), 27, 50, 22, juce::Justification::centredLeft);
    }
} // namespace

// Small repaints in the middle of a card take a short cut that fills the clip area alone; a clip
// that reaches the edge zone needs the whole panel drawn.
void paintCard (juce::Graphics& g, juce::Rectangle<int> card)
{
    // Inside the corners (radius 9), the outline and the top light.
    if (card.reduced (10).contains (g.getClipBounds()))
    {
        // The gradient runs over the full card, not the clip, so a patch repainted alone blends
        // with the pixels around it.
        g.setGradientFill (juce::ColourGradient::vertical (panelTop[0], (float) card.getY(), panelBottom[0],
                                                           (float) card.getBottom()));
        g.fillRect (g.getClipBounds());
        return;
    }
    drawPanel (g, card.toFloat(), 0);
}

void paintHeader (juce::Graphics& g, const SurfaceLayout& l)
{
    // The card goes first, as it would cover the logo and captions.
    paintCard (g, l.headerCard);
    paintLogo (g);
    paintWordMark (g);
    caption (g, "BANK", l.bankCombo);
    caption (g, "PRESET", l.programCombo);
    caption (g, "BPM", l.tempo);
    caption (g, "SYNC", l.sync);
}

void paintHostTempo (juce::Graphics& g, const SurfaceLayout& l, float tempo)
{
    // Half a pixel inwards puts the outline, 1 wide, on whole pixels.
    const auto r = l.tempo.toFloat().reduced (0.5f);
    g.setColour (backgroundDeep);
    g.fillRoundedRectangle (r, 5.0f);
    g.setColour (gridLine);
    g.drawRoundedRectangle (r, 5.0f, 1.0f);
    g.setColour (textBright);
    g.setFont (uiFont (13.0f, true));
    // One decimal is always shown, so 120 reads "120.0". The number is centred in the box less 40
    // on the right, where "HOST" goes.
    g.drawText (juce::String (tempo, 1), l.tempo.withTrimmedRight (40), juce::Justification::centred);
    g.setColour (textDim);
    g.setFont (uiFont (9.0f, true));
    g.drawText ("HOST", l.tempo.withTrimmedLeft (l.tempo.getWidth() - 44), juce::Justification::centred);
}

void paintSoundCount (juce::Graphics& g, const SurfaceLayout& l, const juce::String& countText)
{
    // Shifted by 2 because the list starts at x 14 and the combos at 16, so the count lines up
    // with their captions.
    caption (g, countText, l.soundList.withX (l.soundList.getX() + 2), -18);
}

void paintStill (juce::Graphics& g, const SurfaceLayout& l)
{
    // The backdrop's image is created without being cleared, so this fill has to come first and
    // cover every pixel.
    g.fillAll (windowBackground);
    paintHeader (g, l);
    paintCard (g, l.workArea);

    paintCard (g, l.browserCard);
    g.setColour (accentOrange);
    g.setFont (uiFont (10.0f, true));
    g.drawText ("SOUNDS", l.search.getX() + 2, 92, 120, 16, juce::Justification::centredLeft);
    caption (g, "Instrument family", l.familyCombo, -15);
    caption (g, "Source", l.sourceCombo, -15);
    caption (g, "Collection", l.collectionCombo, -15);

    paintCard (g, l.bottomCard);
    g.setColour (textDim);
    g.setFont (uiFont (9.0f, true));
    g.drawText ("OUTPUT", 160, 744, 100, 14, juce::Justification::centredLeft);
    // Tied to the knob, which moves with the width: the text ends 8 to its left. "OUTPUT" and
    // "Master" stay at x 160.
    g.drawText ("PUNCH", l.punch.getX() - 88, 748, 80, 14, juce::Justification::centredRight);
    g.setColour (textBright);
    g.setFont (uiFont (12.0f, true));
    g.drawText ("Master", 160, 760, 60, 18, juce::Justification::centredLeft);
}

void paintTabCaptions (juce::Graphics& g, const SurfaceLayout& l, int length, int swing)
{
    // The sliders have no text boxes: the caption carries the value beneath it.
    auto captionWithValue = [&g] (const juce::String& text, const juce::String& value, juce::Rectangle<int> slider) {
        // The text box ends 6 before the slider: for a slider at x 483 it runs from 431 to 477.
        // The caption takes the top 13 and the value starts at 12, so their boxes overlap by 1.
        const juce::Rectangle<int> area (slider.getX() - 52, slider.getY() - 1, 46, slider.getHeight() + 2);
        g.setColour (textDim);
        g.setFont (uiFont (8.0f, true));
        g.drawText (text, area.withHeight (13), juce::Justification::centredRight);
        g.setColour (textBright);
        g.setFont (uiFont (10.0f, true));
        g.drawText (value, area.withTrimmedTop (12), juce::Justification::centredRight);
    };
    captionWithValue ("Steps", juce::String (length), l.lengthSlider);
    captionWithValue ("Swing", juce::String (swing) + "%", l.swingSlider);
}
} // namespace quarn::ui

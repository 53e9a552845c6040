/*
 * Converts linear peaks to decibels, segment states and text, and draws them as two rows of
 * segments. The free functions keep no state; the component stores the latest levels, their coarse
 * keys and the card's rectangle. New peaks pass through meterLevel and meterChangeKey, and a
 * changed key triggers the repaint that draws the stored levels. As the component is opaque, it
 * must fill its whole area itself, which is why it needs the card's position.
 */
#include "ui/LevelMeters.h"

#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include <cmath>

namespace quarn::ui
{
float meterLevel (float peak) noexcept
{
    // Written as a negated test so that NaN ends at the floor too, along with zero and negative
    // peaks.
    if (! (peak > 0.0f))
        return meterFloorDb;
    return std::max (meterFloorDb, 20.0f * std::log10 (peak));
}

bool meterSegmentLit (int segment, float levelDb) noexcept
{
    // Segments are 1.5 dB apart from -60 dB. A peak of 0.5 is about -6.02 dB and lights segments 0
    // to 35; the strict comparison keeps all of them dark at the floor.
    return (float) segment * 1.5f - 60.0f < levelDb;
}

juce::Colour meterSegmentColour (int segment, bool lit) noexcept
{
    if (! lit)
        return juce::Colour (0xff2e394f);
    // Teal ends with the segment at -12 dB, orange runs from -10.5 dB, and the last two segments
    // start at -3 dB.
    if (segment < 33)
        return accentTeal;
    if (segment < 38)
        return accentOrange;
    return juce::Colour (0xffff7e79);
}

int meterChangeKey (float peak) noexcept
{
    // Half the dB value: the meter's own steps, taken after the floor so
    // that silence has a key too.
    return (int) std::lround (meterLevel (peak) / 2.0f);
}

juce::String meterValueText (float levelDb)
{
    // The floor gets a fixed text instead of a number. The explicit UTF-8 wrapper is needed
    // because a plain char literal is read as ASCII.
    if (levelDb <= meterFloorDb)
        return juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92\xe2\x88\x9e dB"));
    return juce::String (levelDb, 1) + " dB";
}

void paintMeters (juce::Graphics& g, float leftDb, float rightDb, int x, int valueX)
{
    const float levels[] { leftDb, rightDb };
    const char* names[] { "L", "R" };
    for (int m = 0; m < 2; ++m)
    {
        const int y = m == 0 ? 5 : 25; // 749 and 769 on the Surface
        g.setColour (textDim);
        g.setFont (uiFont (9.0f, true));
        g.drawText (names[m], x - 16, y, 12, 11, juce::Justification::centredRight);
        for (int j = 0; j < meterSegments; ++j)
        {
            g.setColour (meterSegmentColour (j, meterSegmentLit (j, levels[m])));
            // Segments are 8 wide with a gap of 1.5, so 40 of them span 378.5 pixels.
            g.fillRoundedRectangle ((float) x + 9.5f * (float) j, (float) y, 8.0f, 11.0f, 1.0f);
        }
        g.setColour (textBright);
        g.setFont (uiFont (9.0f));
        g.drawText (meterValueText (levels[m]), valueX, y - 2, 80, 15, juce::Justification::centredLeft);
    }
}

OutputMeters::OutputMeters()
{
    setName ("Output meters");
    setOpaque (true);
    setInterceptsMouseClicks (false, false);
}

void OutputMeters::setCard (juce::Rectangle<int> cardInParent)
{
    card = cardInParent;
    repaint();
}

void OutputMeters::showPeaks (float left, float right)
{
    const float peaks[] { left, right };
    bool changed = false;
    for (int m = 0; m < 2; ++m)
    {
        // Levels are stored even without a repaint, so a paint for another reason shows the newest
        // values.
        levels[m] = meterLevel (peaks[m]);
        const int key = meterChangeKey (peaks[m]);
        changed = changed || key != keys[m];
        keys[m] = key;
    }
    if (changed)
        repaint();
}

void OutputMeters::paint (juce::Graphics& g)
{
    // The card's own gradient, from its top to its bottom edge in the
    // parent, so the meters sit on it seamlessly.
    const float top = (float) (card.getY() - getY()), bottom = (float) (card.getBottom() - getY());
    g.setGradientFill (juce::ColourGradient (panelTop[0], 0.0f, top, panelBottom[0], 0.0f, bottom, false));
    g.fillRect (getLocalBounds());
    paintMeters (g, levels[0], levels[1], segmentsX, valueX);
}
} // namespace quarn::ui

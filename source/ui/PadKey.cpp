/*
 * Draws one pad and turns presses and dropped sounds into callbacks on the owning panel. A press
 * stores its velocity, the base button then fires the click that reads it, and the release
 * restores the resting value. The panel pushes the sound, name and flash state in, and painting
 * uses these together with the panel's selected pad. A change of selection therefore needs a
 * repaint requested by the panel.
 */
#include "ui/PadKey.h"

#include "ui/Drawing.h"

namespace quarn
{

PadPanel::Key::Key (PadPanel& panel, int pad)
    : juce::TextButton ("Pad " + juce::String (pad + 1)), owner (panel), index (pad)
{
    // The Surface keeps the keyboard focus so the pad keys keep working.
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    // Makes the click fire inside the base class's mouseDown instead of on release, so the pad
    // sounds at once.
    setTriggeredOnMouseDown (true);
    onClick = [this] {
        if (owner.onPadHit)
            owner.onPadHit (index, strikeVelocity);
    };
}

void PadPanel::Key::show (const Sound* newSound, bool isAudio, const juce::String& newName, const juce::String& tooltip)
{
    // Compares with the old state, so it must come before audio is updated below. Sounds are
    // compared by address and not owned: the pointer has to stay valid until another replaces it.
    if (newSound != sound || isAudio != audio)
    {
        sound = newSound;
        padPeaks = sound != nullptr ? computePadPeaks (*sound) : PadPeaks {};
    }
    audio = isAudio;
    name = newName;
    setTooltip (tooltip);
    repaint();
}

void PadPanel::Key::setFlashing (bool lit)
{
    // Ends early when nothing changed, so repeated polling causes no repaints.
    if (lit == flashing)
        return;
    flashing = lit;
    repaint();
}

void PadPanel::Key::mouseDown (const juce::MouseEvent& e)
{
    // Other mouse buttons never reach the base class and so cannot trigger the pad.
    if (! e.mods.isLeftButtonDown())
        return;
    // Must be set before the base call, which runs onClick synchronously. The namespace is needed
    // because the member of the same name hides the function.
    strikeVelocity = quarn::strikeVelocity (e.y, getHeight());
    juce::TextButton::mouseDown (e);
}

void PadPanel::Key::mouseUp (const juce::MouseEvent& e)
{
    juce::TextButton::mouseUp (e);
    // A click that does not come from a mouse press then plays at the resting velocity.
    strikeVelocity = restingVelocity;
}

bool PadPanel::Key::isInterestedInDragSource (const SourceDetails& details)
{
    // Only integer payloads are accepted, since the drop passes the description on as an int.
    return details.description.isInt() || details.description.isInt64();
}

void PadPanel::Key::itemDragEnter (const SourceDetails&)
{
    dropHover = true;
    repaint();
}

void PadPanel::Key::itemDragExit (const SourceDetails&)
{
    dropHover = false;
    repaint();
}

void PadPanel::Key::itemDropped (const SourceDetails& details)
{
    // JUCE sends no itemDragExit after a drop, so the highlight has to be cleared here as well.
    dropHover = false;
    repaint();
    if (owner.onPadAssign)
        owner.onPadAssign (index, (int) details.description);
}

void PadPanel::Key::paintButton (juce::Graphics& g, bool over, bool down)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto colour = ui::trackColour (index);
    const bool lit = down || flashing;
    const juce::Rectangle<float> card { 1.5f, 1.5f, w - 3.0f, h - 3.0f };

    // A hovering drag lights the card only; the strip and waveform below respond to presses and
    // flashes.
    ui::drawCard (g, card, colour, lit || dropHover, over, down, 8.0f);
    if (index == owner.selectedPad)
    {
        g.setColour (colour);
        g.drawRoundedRectangle (card, 8.0f, 1.4f);
    }

    g.setColour (colour.withAlpha (lit ? 1.0f : 0.68f));
    g.fillRoundedRectangle (14.0f, h - 6.0f, w - 28.0f, 2.0f, 1.0f);
    g.setColour (colour);
    g.fillRoundedRectangle (13.0f, 15.0f, 4.0f, 13.0f, 2.0f);

    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (14.0f, true));
    g.drawText (juce::String (index + 1).paddedLeft ('0', 2), 23, 8, 63, 26, juce::Justification::centredLeft);

    g.setColour (ui::backgroundDeep.withAlpha (0.66f));
    g.fillRoundedRectangle (w - 40.0f, 10.0f, 27.0f, 24.0f, 4.0f);
    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (13.0f, true));
    g.drawText (juce::String::charToString ((juce::juce_wchar) padKeyLetters[index]),
                juce::Rectangle<float> (w - 40.0f, 10.0f, 27.0f, 24.0f), juce::Justification::centred);

    // A pad with neither a sound nor an audio clip shows just its number, key and name.
    if (sound != nullptr)
        paintWaveform (g, colour, lit);
    else if (audio)
    {
        g.setColour (colour);
        g.setFont (ui::uiFont (12.0f, true));
        g.drawText ("AUDIO CLIP", 15, 36, 151, 23, juce::Justification::centredLeft);
    }

    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (17.5f / ui::fontScale, true));
    // The limits at zero keep the text area from going negative while the pad is very small.
    g.drawFittedText (name, 14, 60, juce::jmax (getWidth() - 28, 0), juce::jmax (getHeight() - 68, 0),
                      juce::Justification::centredLeft, 2, 0.9f);
}

void PadPanel::Key::paintWaveform (juce::Graphics& g, juce::Colour colour, bool lit)
{
    // The bars share the width left between margins of 14 pixels on each side.
    const float step = ((float) getWidth() - 28.0f) / (float) padWaveBins;
    const float barWidth = juce::jmax (step - 0.45f, 1.0f);
    g.setColour (colour.withAlpha (lit ? 0.98f : 0.84f));
    for (int k = 0; k < padWaveBins; ++k)
    {
        // Bars are centred on y = 47. A peak of 1 is 26.2 pixels high, and silence still leaves a
        // line of 1.2.
        const float half = padPeaks[(size_t) k] * 12.5f + 0.6f;
        g.fillRect (14.0f + (float) k * step, 47.0f - half, barWidth, 2.0f * half);
    }
}
} // namespace quarn

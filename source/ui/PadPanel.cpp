/*
 * Owns the grid of pad keys, gives them their sounds and names, and flashes them when the
 * processor counts a hit. updatePads pushes in the sequence and selection, while showHits is meant
 * to be polled with a millisecond clock. Polling compares the processor's counters with remembered
 * values and never writes to them. The baseline is taken at construction and again whenever the
 * panel becomes visible.
 */
#include "ui/PadPanel.h"

#include "core/Processor.h"
#include "ui/Drawing.h"
#include "ui/PadKey.h"
#include "ui/TrackLabels.h"

namespace quarn
{

namespace
{
    // The status line the transport state is painted in.
    juce::Rectangle<int> statusArea (int width)
    {
        // Has to cover everything paintStatus draws, because a start or stop repaints only this
        // strip.
        return { 0, 537, width, 34 };
    }

    juce::String padTooltip (int pad, bool audio, const juce::String& name)
    {
        if (audio)
            return "Audio clip  /  " + name;
        return "Track " + juce::String (pad + 1) + "  /  " + name
             + ". Strike higher for more velocity. Drop a sound to assign.";
    }
} // namespace

PadPanel::PadPanel (Processor& p) : processor (p)
{
    setName ("Performance pad grid");
    midiPads.setTooltip ("Map MIDI channel 10, notes 36 to 51, to pads 1 to 16");
    midiPads.onClick = [this] {
        if (onMidiPadsToggle)
            onMidiPadsToggle();
    };
    addAndMakeVisible (midiPads);
    // The keys must exist before the panel is given a size, since resized dereferences each of
    // them.
    for (int i = 0; i < padCount; ++i)
    {
        keys[(size_t) i] = std::make_unique<Key> (*this, i);
        addAndMakeVisible (*keys[(size_t) i]);
    }
    forgetHits();
}

// Hits from before the panel showed (another view, another editor) do not light it.
void PadPanel::forgetHits()
{
    // Relaxed loads are enough, as a count is only compared with an earlier one and guards no
    // other data.
    for (size_t i = 0; i < seenHits.size(); ++i)
        seenHits[i] = processor.display().padHitCounts[i].load (std::memory_order_relaxed);
    seenRunning = processor.display().displayStep.load() >= 0;
}

void PadPanel::visibilityChanged()
{
    if (isVisible())
        forgetHits();
}

// Defined here because destroying the keys needs their complete type, which PadKey.h provides.
PadPanel::~PadPanel() = default;

void PadPanel::updatePads (const Sequence& sequence, int pad)
{
    // The keys draw the selection outline themselves, so both the old and the new pad have to be
    // repainted.
    if (pad != selectedPad)
    {
        selectedPad = pad;
        for (auto& k : keys)
            k->repaint();
    }
    midiPads.setToggleState (sequence.padMidi, juce::dontSendNotification);

    const auto& bank = processor.getBank();
    for (int i = 0; i < padCount; ++i)
    {
        const bool audio = isAudioTrack (sequence, i);
        // Audio tracks get -1, and the range check below turns that, or a position outside the
        // bank, into a null sound. Otherwise the key receives a pointer into the bank's own
        // storage.
        const int position = audio ? -1 : shownSoundPosition (sequence, i);
        const Sound* sound = position >= 0 && position < (int) bank.sounds.size() ? &bank.sounds[(size_t) position]
                                                                                  : nullptr;
        const auto name = shownTrackName (sequence, bank, i);
        keys[(size_t) i]->show (sound, audio, name, padTooltip (i, audio, name));
    }
    repaint();
}

void PadPanel::showHits (juce::uint32 now)
{
    for (size_t i = 0; i < keys.size(); ++i)
    {
        const auto count = processor.display().padHitCounts[i].load (std::memory_order_relaxed);
        // Testing for any difference means several hits between two polls give one flash.
        if (count != seenHits[i])
        {
            seenHits[i] = count;
            // A new hit on a lit pad restarts its time, so a fast roll keeps it lit.
            litAt[i] = now;
            keys[i]->setFlashing (true);
            keys[i]->repaint();
        }
        else if (keys[i]->isFlashing() && now - litAt[i] >= flashMilliseconds)
            keys[i]->setFlashing (false);
    }

    const bool running = processor.display().displayStep.load() >= 0;
    // A negative step means stopped; only a change between stopped and running redraws the status.
    if (running != seenRunning)
    {
        seenRunning = running;
        repaint (statusArea (getWidth()));
    }
}

void PadPanel::resized()
{
    const int w = getWidth();
    midiPads.setBounds (w - 121, 8, 113, 28);
    // Only the width affects the pads, whose vertical positions are fixed.
    for (int i = 0; i < padCount; ++i)
        keys[(size_t) i]->setBounds (padBounds (i, w));
}

void PadPanel::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (22.0f, true));
    g.drawText ("Performance pads", 8, 0, 254, 45, juce::Justification::centredLeft);

    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (14.0f, false));
    // The caption follows the button's toggle state, which is why updatePads ends with a repaint.
    // It stops 11 pixels short of the button.
    g.drawText (midiPads.getToggleState() ? "Channel 10   /   Notes 36-51" : "General MIDI input", w - 518, 6, 386, 32,
                juce::Justification::centredRight);

    g.setColour (ui::gridLine);
    g.drawHorizontalLine (49, 6.0f, (float) (w - 7));

    g.setColour (ui::textDim);
    g.drawText ("Drop a sound onto a pad to assign it. Play near the top for a stronger hit.", 8, 512, 805, 30,
                juce::Justification::centredLeft);
    paintStatus (g);
    // Colour and font are set again because paintStatus changes both while recording is armed.
    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (14.0f, false));
    g.drawText ("Overdub   /   1/16", w - 309, 540, 294, 29, juce::Justification::centredRight);
}

void PadPanel::paintStatus (juce::Graphics& g)
{
    // Arming is read at paint time and showHits does not watch it, so a change shows with the next
    // repaint of this area, such as the one from updatePads.
    if (! processor.transport().recordArmed.load())
        return;
    g.setColour (juce::Colour (0xFFFC757B));
    g.fillEllipse (9.0f, 551.0f, 8.0f, 8.0f);
    g.setColour (juce::Colour (0xFFFC969A));
    g.setFont (ui::uiFont (14.0f, true));
    g.drawText (processor.display().displayStep.load() < 0 ? "Record armed" : "Recording", 23, 542, 180, 25,
                juce::Justification::centredLeft);
}
} // namespace quarn

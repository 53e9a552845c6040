/*
 * Sets up the row of controls above the work area and keeps it in step with the pattern. The
 * constructor fixes what does not depend on a pattern, addTo makes the controls children of a
 * parent without handing over ownership, and place gives them their bounds from the layout. The
 * block combo stays empty until show has run. show sends no notifications, so a refresh does not
 * look like an edit by the user.
 */
#include "ui/TabControls.h"

#include "document/Sequence.h"

namespace quarn
{
juce::String chainButtonText (const Sequence& s)
{
    // Without a looped block the text is "Chain". With one, a non-empty range gives "Loop", and an
    // empty range names the block counted from 1, so bar 0 reads "Loop A1".
    if (! s.loopBlock)
        return "Chain";
    if (s.rangeStart < s.rangeEnd)
        return "Loop";
    return "Loop A" + juce::String (s.bar + 1);
}

TabControls::TabControls()
{
    steps.setTooltip ("Step matrix");
    midi.setTooltip ("Edit this instrument in the piano roll");
    pads.setTooltip ("Play the 16 performance pads");
    audio.setTooltip ("Edit an audio clip");
    length.setTooltip ("Pattern length in sixteenths");
    swing.setTooltip ("Sixteenth-note swing");
    block.setTooltip ("Block to edit");
    chain.setTooltip ("Play the full chain or loop the editing block");
    edit.setTooltip ("Undo, block operations and track variations");

    for (auto* b : std::initializer_list<juce::TextButton*> { &steps, &midi, &pads, &audio, &chain, &edit, &dragMidi })
        b->getProperties().set ("toolbar", true);

    for (auto* s : { &length, &swing })
    {
        s->setSliderStyle (juce::Slider::LinearHorizontal);
        s->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // There is no text box, so the popup is where the value can be read, while dragging and
        // for 1200 ms on hover.
        s->setPopupDisplayEnabled (true, true, nullptr, 1200);
    }
    length.setRange (1.0, 1024.0, 1.0);
    swing.setRange (0.0, 100.0, 1.0);
    swing.setTextValueSuffix ("%");
}

void TabControls::addTo (juce::Component& parent)
{
    for (juce::Component* c : std::initializer_list<juce::Component*> { &steps, &midi, &pads, &audio, &length, &swing,
                                                                        &block, &chain, &edit, &dragMidi })
        parent.addAndMakeVisible (c);
}

void TabControls::place (const ui::SurfaceLayout& l)
{
    steps.setBounds (l.stepsButton);
    midi.setBounds (l.midiButton);
    pads.setBounds (l.padButton);
    audio.setBounds (l.audioButton);
    length.setBounds (l.lengthSlider);
    swing.setBounds (l.swingSlider);
    block.setBounds (l.blockCombo);
    chain.setBounds (l.chainButton);
    edit.setBounds (l.editButton);
    dragMidi.setBounds (l.dragMidi);
}

void TabControls::show (const Sequence& s, const State& state)
{
    // The items are rebuilt only when the block count changes. Their ids start at 1 because a
    // ComboBox uses 0 for "nothing selected", hence bar + 1 below.
    if (block.getNumItems() != s.count)
    {
        block.clear (juce::dontSendNotification);
        for (int b = 1; b <= s.count; ++b)
            block.addItem ("A" + juce::String (b), b);
    }
    block.setSelectedId (s.bar + 1, juce::dontSendNotification);
    length.setValue (s.length(), juce::dontSendNotification);
    swing.setValue (s.swing, juce::dontSendNotification);

    const auto buttons = viewButtons();
    // state.view is an index into viewButtons(), so its numbering has to follow that order: 0
    // steps, 1 midi, 2 pads, 3 audio.
    for (int v = 0; v < (int) buttons.size(); ++v)
        buttons[(size_t) v]->setToggleState (v == state.view, juce::dontSendNotification);
    midi.setEnabled (state.hasTracks);
    dragMidi.setEnabled (state.hasTracks);
    edit.setEnabled (state.editEnabled);

    chain.setButtonText (chainButtonText (s));
    chain.setToggleState (s.loopBlock, juce::dontSendNotification);
}
} // namespace quarn

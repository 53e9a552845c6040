/*
 * Shows the effect rack, one section at a time, above the selected track's send levels and cycle
 * length. Knobs and switches are attached once to fixed parameters, while updateRack() attaches
 * the sends again whenever the track changes. The panel paints most values itself by reading the
 * sliders, so a changed value has to trigger a repaint.
 */
#include "ui/RackPanel.h"

#include "core/Processor.h"
#include "ui/Drawing.h"
#include "ui/TrackLabels.h"

namespace quarn
{

namespace
{
    // The value pop-up shows while dragging and for two seconds after.
    void showValueWhileDragging (juce::Slider& slider)
    {
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setPopupDisplayEnabled (true, false, nullptr, 2000);
    }
} // namespace

RackPanel::RackPanel (Processor& p) : processor (p)
{
    for (int s = 0; s < rackSectionCount; ++s)
    {
        buildSection (s);
        buildSend (s);
    }
    buildCycle();
    showSelectedSection();
}

RackPanel::~RackPanel()
{
    // Attachments go before the controls they are attached to.
    for (auto& a : sendAttachments)
        a.reset();
    for (auto& a : knobAttachments)
        a.reset();
    for (auto& a : switchAttachments)
        a.reset();
}

void RackPanel::buildSection (int s)
{
    const auto& info = rackSections[(size_t) s];
    auto& button = sectionButtons[(size_t) s];
    button.setButtonText (info.name);
    button.onClick = [this, s] { selectSection (s); };
    addAndMakeVisible (button);

    auto& onSwitch = switches[(size_t) s];
    onSwitch.setButtonText ("On");
    onSwitch.setClickingTogglesState (true);
    onSwitch.setTooltip ("Enable " + juce::String (info.name));
    // Added hidden, as are the knobs below; showSelectedSection() then reveals those of the
    // current section.
    addChildComponent (onSwitch);
    switchAttachments[(size_t) s] = std::make_unique<ButtonAttachment> (processor.getState(), info.switchId, onSwitch);

    for (int k = 0; k < 3; ++k)
    {
        auto& dial = knob (s, k);
        dial.setName (info.knobIds[(size_t) k]);
        dial.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // The angles are in radians, a sweep of 5.03 or about 288 degrees. The last argument stops
        // the knob at its ends instead of letting it wrap round.
        dial.setRotaryParameters (3.77f, 8.8f, true);
        showValueWhileDragging (dial);
        // The values are painted by the panel.
        dial.onValueChange = [this] { repaint(); };
        addChildComponent (dial);
        // Three knobs per section in one flat array: section 2, knob 1 is at 2 * 3 + 1 = 7.
        knobAttachments[(size_t) (s * 3 + k)] = std::make_unique<SliderAttachment> (processor.getState(),
                                                                                    info.knobIds[(size_t) k], dial);
    }
}

void RackPanel::buildSend (int s)
{
    const auto& info = rackSections[(size_t) s];
    auto& send = sends[(size_t) s];
    send.setName (info.sendWord);
    send.setSliderStyle (juce::Slider::LinearHorizontal);
    showValueWhileDragging (send);
    send.setTextValueSuffix ("%");
    send.setTooltip (juce::String (info.name) + " send amount");
    send.onValueChange = [this] { repaint(); };
    // No attachment yet, because the send parameter depends on the track; updateRack() makes it
    // and enables the slider.
    send.setEnabled (false);
    addAndMakeVisible (send);
}

void RackPanel::buildCycle()
{
    cycle.setName ("Track cycle");
    cycle.setSliderStyle (juce::Slider::IncDecButtons);
    cycle.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 67, 26);
    cycle.setRange (0.0, (double) maxCycle, 1.0);
    cycle.textFromValueFunction = [] (double v) { return cycleText (v); };
    cycle.valueFromTextFunction = [] (const juce::String& text) { return cycleFromText (text); };
    cycle.setTooltip ("Repeat this track every N steps. Zero follows the pattern.");
    // Passes edits of the box on to the owner. updateRack() sets the value without notification,
    // so showing a track's cycle does not come back here as an edit.
    cycle.onValueChange = [this] {
        if (onCycleChange)
            onCycleChange (juce::roundToInt (cycle.getValue()));
    };
    cycle.setEnabled (false);
    // Makes the box show its first value through cycleText(), which was installed after the slider
    // was created.
    cycle.updateText();
    addAndMakeVisible (cycle);
}

void RackPanel::selectSection (int s)
{
    // An index outside the rack goes to the nearest section, so paint() can use it for lookups
    // without a check.
    section = juce::jlimit (0, rackSectionCount - 1, s);
    showSelectedSection();
    repaint();
}

void RackPanel::showSelectedSection()
{
    for (int s = 0; s < rackSectionCount; ++s)
    {
        const bool shown = s == section;
        // Sent without notification, since a notified toggle would run onClick and with it
        // selectSection() again.
        sectionButtons[(size_t) s].setToggleState (shown, juce::dontSendNotification);
        switches[(size_t) s].setVisible (shown);
        for (int k = 0; k < 3; ++k)
            knob (s, k).setVisible (shown);
    }
}

// Can be called again for the same track: the sends then keep their attachments, and only the name
// and cycle are brought up to date. Any track outside 0 to maxTracks - 1 is stored as -1, the
// value the paint code tests for.
void RackPanel::updateRack (const Sequence& sequence, int newTrack)
{
    const bool real = newTrack >= 0 && newTrack < maxTracks;
    if (! real)
        newTrack = -1;
    if (newTrack != track)
    {
        track = newTrack;
        for (int s = 0; s < rackSectionCount; ++s)
        {
            auto& send = sends[(size_t) s];
            // The old attachment must go first. If it were still listening while the new one loads
            // its track's level into the slider, that level could be written to the previous
            // track's parameter.
            sendAttachments[(size_t) s].reset();
            send.setEnabled (real);
            send.setAlpha (real ? 1.0f : 0.45f);
            // Without a track there is no send parameter to attach to, and
            // the sliders rest at zero rather than show the last track's level.
            if (real)
                sendAttachments[(size_t) s] = std::make_unique<SliderAttachment> (processor.getState(),
                                                                                  sendParameterId (s, track), send);
            else
                send.setValue (0.0, juce::dontSendNotification);
        }
    }

    if (! real)
    {
        name.clear();
        cycle.setEnabled (false);
    }
    else
    {
        name = shownTrackName (sequence, processor.getBank(), track);
        // An audio track still shows its cycle value, but the box cannot be edited.
        cycle.setEnabled (! isAudioTrack (sequence, track));
        cycle.setValue ((double) sequence.cycle[(size_t) track], juce::dontSendNotification);
    }
    repaint();
}

void RackPanel::resized()
{
    for (int s = 0; s < rackSectionCount; ++s)
    {
        sectionButtons[(size_t) s].setBounds (sectionButtonBounds (s));
        switches[(size_t) s].setBounds (145, 130, 46, 26);
        // Every section's knobs get the same three places, which works because only one section is
        // visible.
        for (int k = 0; k < 3; ++k)
            knob (s, k).setBounds (knobBounds (k));
        sends[(size_t) s].setBounds (sendSliderBounds (s));
    }
    cycle.setBounds (76, 573, 119, 29);
}

void RackPanel::paint (juce::Graphics& g)
{
    const auto& info = rackSections[(size_t) section];
    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (18.0f, true));
    g.drawText ("FX RACK", 10, 5, 170, 28, juce::Justification::centredLeft);

    ui::drawPanel (g, { 4.0f, 123.0f, 196.0f, 138.0f }, 1);
    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (20.0f, true));
    g.drawText (info.name, 13, 125, 127, 33, juce::Justification::centredLeft);

    for (int k = 0; k < 3; ++k)
    {
        // Caption and value share a column, at x = 5, 70 and 135 for the three knobs.
        const int x = 5 + 65 * k;
        g.setColour (ui::textDim);
        g.setFont (ui::uiFont (12.0f, false));
        g.drawText (info.captions[(size_t) k], x, 157, 63, 24, juce::Justification::centred);
        g.setColour (ui::textBright);
        g.setFont (ui::uiFont (13.0f, false));
        g.drawText (rackValueText (info.knobIds[(size_t) k], knob (section, k).getValue()), x, 231, 63, 25,
                    juce::Justification::centred);
    }
    paintSends (g);
}

void RackPanel::paintSends (juce::Graphics& g)
{
    g.setColour (ui::textBright);
    g.setFont (ui::uiFont (16.0f, true));
    g.drawText ("TRACK SENDS", 10, 262, 181, 24, juce::Justification::centredLeft);
    // Tracks count from zero inside and from one on screen, so track 2 reads "3  /  " and its
    // name. Without a track the line is empty.
    ui::drawFittedText (g, track >= 0 ? juce::String (track + 1) + "  /  " + name : juce::String(),
                        juce::Rectangle<int> (10, 282, 183, 23), 14.0f,
                        track >= 0 ? ui::trackColour (track) : ui::accentOrange, true);

    g.setFont (ui::uiFont (14.0f, false));
    for (int s = 0; s < rackSectionCount; ++s)
    {
        const int y = 305 + 39 * s;
        g.setColour (ui::textBright);
        g.drawText (rackSections[(size_t) s].name, 11, y, 100, 23, juce::Justification::centredLeft);
        // Without a track the send names stay but the percentages are left out, so the resting
        // zeros do not look like real levels.
        if (track < 0)
            continue;
        g.setColour (ui::textDim);
        // Rounded for display only: a send at 49.6 reads "50%" while the slider keeps its exact
        // value.
        g.drawText (juce::String (juce::roundToInt (sends[(size_t) s].getValue())) + "%", 130, y, 59, 23,
                    juce::Justification::centredRight);
    }

    g.setColour (ui::gridLine);
    g.drawHorizontalLine (550, 10.0f, 193.0f);
    g.setColour (ui::textDim);
    g.drawText ("Cycle", 11, 573, 62, 29, juce::Justification::centredLeft);
}
} // namespace quarn

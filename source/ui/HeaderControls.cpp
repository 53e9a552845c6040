/*
 * Sets up the header's widgets, places them from a computed layout and shows the current program
 * and transport state in them; it runs no command itself. The owner adds and places the widgets
 * once they exist, then calls showProgram and showTransport as the state changes. Those updates
 * are sent without notification, so showing a state is not mistaken for a choice by the user.
 * Program and bank ids in the combos are the index plus one, because a JUCE combo box reserves id
 * 0 for "nothing selected".
 */
#include "ui/HeaderControls.h"

#include "document/Sequence.h"
#include "library/Programs.h"

namespace quarn
{
// The flags are ranked: midiOnly hides the other two, and standalone hides host, so a standalone
// run with host set still reads "Internal".
juce::String syncButtonText (bool midiOnly, bool standalone, bool host)
{
    if (midiOnly)
        return "MIDI only";
    if (standalone)
        return "Internal";
    return host ? "Host sync" : "Internal";
}

int steppedProgram (const juce::ComboBox& programs, int program, int direction)
{
    const int count = programs.getNumItems();
    if (count == 0)
        return -1;
    // A program that is not in the combo counts as the first item, so a step forward from it lands
    // on the second.
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (programs.getItemId (i) == program + 1)
            index = i;
    // The second modulo keeps the index positive, since C++ remainders take the sign of the
    // dividend. With 5 items, stepping by -1 from index 0 gives -1, then 4, the last item.
    index = ((index + direction) % count + count) % count;
    return programs.getItemId (index) - 1;
}

HeaderControls::HeaderControls()
{
    browse.setTooltip ("Search all grooves and favourites (Ctrl+F)");
    bankCombo.setTooltip ("Preset bank");
    previous.setTooltip ("Previous factory preset");
    programCombo.setTooltip ("Factory kit and rhythm");
    next.setTooltip ("Next factory preset");
    file.setTooltip ("Save or open a complete groovebox preset");
    stop.setTooltip ("Stop, disarm recording and return to the start");
    play.setTooltip ("Start or resume playback");
    pause.setTooltip ("Hold the current playback position");
    rec.setTooltip ("Start or end an overdub. With the host clock, arm and roll the DAW.");
    sync.setTooltip ("Choose the sequencer clock or play incoming MIDI only");
    about.setTooltip ("About Quarn Lab");

    for (auto* b : { &stop, &play, &pause, &rec })
        b->getProperties().set ("transport", b->getButtonText());

    // The text box stays editable, and the plus and minus buttons can also be dragged vertically.
    tempo.setSliderStyle (juce::Slider::IncDecButtons);
    tempo.setIncDecButtonsMode (juce::Slider::incDecButtonsDraggable_Vertical);
    tempo.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 68, 32);
}

void HeaderControls::addTo (juce::Component& parent)
{
    // The list type is spelled out because the pointers have different types and none could be
    // deduced. The parent does not own these members.
    for (juce::Component* c :
         std::initializer_list<juce::Component*> { &browse, &bankCombo, &previous, &programCombo, &next, &file, &stop,
                                                   &play, &pause, &rec, &tempo, &sync, &about })
        parent.addAndMakeVisible (c);
}

void HeaderControls::place (const ui::SurfaceLayout& l)
{
    browse.setBounds (l.browse);
    bankCombo.setBounds (l.bankCombo);
    previous.setBounds (l.previous);
    programCombo.setBounds (l.programCombo);
    next.setBounds (l.next);
    file.setBounds (l.file);
    stop.setBounds (l.stop);
    play.setBounds (l.play);
    pause.setBounds (l.pause);
    rec.setBounds (l.rec);
    tempo.setBounds (l.tempo);
    sync.setBounds (l.sync);
    about.setBounds (l.about);
}

// Rebuilds the combo through its root menu, because sub-menus cannot be added with the combo's own
// item calls. The bank must be a valid index into the catalogue's bank names.
void HeaderControls::fillPrograms (int bank, const ProgramCatalogue& catalogue)
{
    // This also drops the selection and the shown text, so the caller has to set one of them again
    // afterwards.
    programCombo.clear (juce::dontSendNotification);
    auto* root = programCombo.getRootMenu();
    const bool grouped = catalogue.bankNames()[bank] == "Genre bases";

    // "Genre bases" groups its programs by style, in order of first appearance.
    juce::StringArray styles;
    // Runs parallel to the styles: menus[i] holds the programs of styles[i].
    std::vector<juce::PopupMenu> menus;
    for (int p = 0; p < catalogue.count(); ++p)
    {
        if (catalogue.bankIndex (p) != bank)
            continue;
        if (! grouped)
        {
            root->addItem (p + 1, catalogue.name (p));
            continue;
        }
        // Programs in styles A, B, A give two menus, the first holding the first and third
        // program.
        const auto style = catalogue.styleLabel (p);
        int at = styles.indexOf (style);
        if (at < 0)
        {
            styles.add (style);
            menus.emplace_back();
            at = styles.size() - 1;
        }
        menus[(size_t) at].addItem (p + 1, catalogue.name (p));
    }
    // Sub-menus are attached only once they are full, because addSubMenu takes its own copy of the
    // menu.
    for (int i = 0; i < styles.size(); ++i)
        root->addSubMenu (styles[i], menus[(size_t) i]);
    shownBank = bank;
}

void HeaderControls::showProgram (const Sequence& s, const ProgramCatalogue& catalogue,
                                  const juce::String& firstTrackCollection)
{
    if (bankCombo.getNumItems() != catalogue.bankNames().size())
    {
        bankCombo.clear (juce::dontSendNotification);
        bankCombo.addItemList (catalogue.bankNames(), 1);
    }
    // The cached bank starts at -1, so the first call with a valid bank fills the program list.
    const int bank = catalogue.bankIndex (s.program);
    if (bank != shownBank)
    {
        bankCombo.setSelectedId (bank + 1, juce::dontSendNotification);
        fillPrograms (bank, catalogue);
    }
    programCombo.setTooltip (catalogue.name (s.program) + "  /  " + firstTrackCollection);

    // A title takes precedence over the program's own name.
    const juce::String title = juce::String::fromUTF8 (s.titleText());
    if (title.isNotEmpty())
    {
        if (programCombo.getText() != title)
            programCombo.setText (title, juce::dontSendNotification);
    }
    else if (programCombo.getSelectedId() != s.program + 1)
    {
        // Text that matches no item leaves the combo with selected id 0, as does a refill, so this
        // branch selects the program again once the title is gone.
        programCombo.setSelectedId (s.program + 1, juce::dontSendNotification);
    }
}

void HeaderControls::showTransport (const Transport& t)
{
    // Play, stop and pause work only on the internal clock. Recording needs just something other
    // than MIDI-only mode, so it can still be armed while the host runs the clock.
    const bool ownClock = ! t.midiOnly && ! t.hostSynced;
    play.setEnabled (ownClock);
    stop.setEnabled (ownClock);
    pause.setEnabled (ownClock);
    rec.setEnabled (! t.midiOnly);
    pause.setToggleState (t.paused && ! t.hostSynced, juce::dontSendNotification);
    rec.setToggleState (t.recordArmed, juce::dontSendNotification);
    tempo.setVisible (! t.hostSynced);
}
} // namespace quarn

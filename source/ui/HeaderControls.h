#pragma once

#include "ui/SurfaceLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarn
{
struct Sequence;
class ProgramCatalogue;

// The sync button's text for a pattern's clock settings.
juce::String syncButtonText (bool midiOnly, bool standalone, bool host);

// The program combo's item to step to from `program` by one item in either
// direction, wrapping, in the combo's order; -1 when the combo is empty.
int steppedProgram (const juce::ComboBox& programs, int program, int direction);

// The header bar's controls: browsing, the preset combos with "<" and ">",
// the File button, the transport, the tempo, the clock and About. They are
// children of the Surface; the Surface connects their actions.
struct HeaderControls
{
    HeaderControls();

    void addTo (juce::Component& parent);
    void place (const ui::SurfaceLayout& layout);

    // Selects the program's bank and the program (or shows a preset's title)
    // without notifications, refilling the program list when the bank changed.
    void showProgram (const Sequence& s, const ProgramCatalogue& catalogue, const juce::String& firstTrackCollection);

    struct Transport
    {
        bool midiOnly = false, hostSynced = false, paused = false, recordArmed = false;
    };
    void showTransport (const Transport& t);

    juce::TextButton browse { "Browse" }, previous { "<" }, next { ">" }, file { "File" };
    juce::ComboBox bankCombo { "Preset bank" }, programCombo { "Factory kit and rhythm" };
    juce::TextButton stop { "Stop" }, play { "Play" }, pause { "Pause" }, rec { "Rec" };
    juce::Slider tempo { "Tempo" };
    juce::TextButton sync { "Internal" }, about { "About" };

private:
    void fillPrograms (int bank, const ProgramCatalogue& catalogue);
    int shownBank = -1;
};
} // namespace quarn

#pragma once

#include "editing/MenuTicket.h"
#include "export/MidiClipSettings.h"
#include "ui/EditMenus.h"
#include "ui/PresetDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

namespace quarn
{
class Processor;
class Surface;

// The Surface's pop-up menus and dialogs: the Edit and track menus, a row's
// Fill menu, the clock menu, the File menu with the preset dialogs, the Drag
// MIDI menu and the MIDI file of a drag, and the Euclidean dialog. Menus open
// asynchronously; a result that arrives after the Surface is gone does
// nothing, and an Edit or Fill result is dropped when the pattern version or
// the selected track moved on while the menu was open.
class SurfaceMenus
{
public:
    SurfaceMenus (Surface& surface, Processor& processor);

    // Where a menu opens: next to a component, or at a screen point.
    struct Target
    {
        juce::Component* component = nullptr;
        juce::Point<int> screenPoint;
    };
    // Shows a menu and later calls back with the chosen id (0 when dismissed);
    // tests replace it to choose without a window.
    std::function<void (const MenuModel& menu, Target target, std::function<void (int)> result)> show;

    void editMenu (std::optional<juce::Point<int>> at);
    void fillMenu (juce::Point<int> at);
    void clockMenu();
    void fileMenu();
    void exportMenu();
    void euclideanDialog (const MenuTicket& ticket, int largestCycle, int initialCycle);

    // The menus' state as it is now.
    EditMenuState editState() const;
    MenuModel clockModel() const;

    // A key on a focused track header; true when it ran.
    bool trackKey (const juce::KeyPress& key);

    // The MIDI file a drag of "Drag MIDI" carries, written to the clip folder.
    juce::File makeMidiClip() const;
    MidiClipSettings exportSettings;

    PresetDialogs presets;

private:
    void clockResult (int id);
    void fileResult (int id);

    Surface& surface;
    Processor& processor;
};
} // namespace quarn

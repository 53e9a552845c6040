/*
 * Builds each menu from the displayed pattern and passes the chosen id on to the session, the
 * processor or the export settings. The constructor plugs these methods into the Surface's hooks,
 * and every menu opens through the replaceable show function. Opening returns before a choice is
 * made, so the callbacks check a SafePointer to the Surface before they act. Edit, Fill and
 * Euclidean results also carry a ticket, which lets the session match the result to the state the
 * menu was opened on.
 */
#include "ui/SurfaceMenus.h"

#include "core/Processor.h"
#include "document/FactoryRhythms.h"
#include "editing/ClockCommands.h"
#include "editing/CommandIds.h"
#include "editing/CopiedRow.h"
#include "editing/TrackKeys.h"
#include "export/MidiClipFile.h"
#include "export/ProcessorClip.h"
#include "library/Programs.h"
#include "ui/EuclideanEditor.h"
#include "ui/Surface.h"

namespace quarn
{
namespace
{
    // Shared by the Edit and Fill menus, so both list the rhythms in the order of factoryRhythms.
    juce::StringArray rhythmNames()
    {
        juce::StringArray names;
        for (const auto& r : factoryRhythms)
            names.add (r.name);
        return names;
    }

    // The default for show. Without a component the menu is anchored to a 1 by 1 rectangle at the
    // screen point.
    void showPopup (const MenuModel& model, SurfaceMenus::Target target, std::function<void (int)> result)
    {
        auto options = juce::PopupMenu::Options();
        options = target.component != nullptr
                    ? options.withTargetComponent (target.component)
                    : options.withTargetScreenArea ({ target.screenPoint.x, target.screenPoint.y, 1, 1 });
        toPopupMenu (model).showMenuAsync (options, std::move (result));
    }
} // namespace

// The hooks capture this object, so it has to outlive their use. It also reads the session and
// writes to the tabs, which is why those must exist before it is built.
SurfaceMenus::SurfaceMenus (Surface& s, Processor& p) : presets (s.session()), surface (s), processor (p)
{
    show = showPopup;
    surface.menus.edit = [this] { editMenu (std::nullopt); };
    surface.menus.track = [this] (juce::Point<int> at) { editMenu (at); };
    surface.menus.fill = [this] (juce::Point<int> at) { fillMenu (at); };
    surface.menus.clock = [this] { clockMenu(); };
    surface.menus.file = [this] { fileMenu(); };
    surface.menus.dragMidi = [this] { exportMenu(); };
    surface.tabs.dragMidi.makeClip = [this] { return makeMidiClip(); };
    surface.menus.trackKey = [this] (const juce::KeyPress& key) { return trackKey (key); };
}

bool SurfaceMenus::trackKey (const juce::KeyPress& key)
{
    const auto m = key.getModifiers();
    // Letters are upper-cased so that 'c' and 'C' match alike; Shift is judged from the modifiers
    // instead.
    const int code = juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode());
    std::optional<TrackKey> command;
    // Only C accepts Shift, where it narrows the copy to the steps. Ctrl+Shift+V, for example,
    // sets no command and is reported as unhandled.
    if (m.isCommandDown() && ! m.isAltDown())
    {
        if (code == 'C')
            command = m.isShiftDown() ? TrackKey::copyStepsOnly : TrackKey::copyEntire;
        else if (! m.isShiftDown() && code == 'D')
            command = TrackKey::duplicate;
        else if (! m.isShiftDown() && code == 'V')
            command = TrackKey::paste;
        else if (! m.isShiftDown() && code == 'X')
            command = TrackKey::cut;
    }
    else if (! m.isAnyModifierKeyDown() && key.getKeyCode() == juce::KeyPress::deleteKey)
        command = TrackKey::remove;
    // An empty command ends the test before the optional is dereferenced.
    return command.has_value() && trackKeyCommand (surface.session(), processor, *command);
}

EditMenuState SurfaceMenus::editState() const
{
    const auto& s = surface.displayed();
    const auto& session = surface.session();
    EditMenuState state;
    state.tracks = s.tracks;
    state.selectedTrack = session.selectedTrack();
    // The count is tested first, so an empty pattern never has its regions indexed by the
    // selection.
    state.selectedHasClip = s.tracks > 0 && s.regions[(size_t) state.selectedTrack] != nullptr;
    state.canUndo = session.canUndo();
    state.canRedo = session.canRedo();
    state.bar = s.bar;
    state.count = s.count;
    state.blockClipboardFull = session.blockClipboard.hasContent();
    // Equal ends mean no selection: 4 to 4 is none, 4 to 8 is a range.
    state.rangeSelected = s.rangeStart < s.rangeEnd;
    const auto& clipboard = rowClipboard();
    // Content is checked before the lane, since the lane says something only about a filled
    // clipboard. A negative lane marks a row copied without its sound.
    state.rowClipboard = ! clipboard.hasContent ? EditMenuState::RowClipboard::empty
                       : clipboard.row.lane < 0 ? EditMenuState::RowClipboard::stepsOnly
                                                : EditMenuState::RowClipboard::wholeTrack;
    state.rhythmNames = rhythmNames();
    state.bankNames = bankNames();
    return state;
}

void SurfaceMenus::editMenu (std::optional<juce::Point<int>> at)
{
    // The ticket is taken before the menu opens and captured by value, so it still describes the
    // moment of opening when the choice arrives.
    const auto ticket = surface.session().openMenu();
    juce::Component::SafePointer<Surface> alive (&surface);
    // With a point the component stays null and showPopup uses the point; without one the menu
    // hangs on the Edit button and the default point is ignored.
    const Target target { at ? nullptr : &surface.tabs.edit, at.value_or (juce::Point<int>()) };
    show (quarn::editMenu (editState(), at.has_value()), target, [alive, ticket] (int id) {
        if (alive != nullptr)
            alive->session().blockMenuResult (ticket, id);
    });
}

void SurfaceMenus::fillMenu (juce::Point<int> at)
{
    const auto& s = surface.displayed();
    const int track = surface.session().selectedTrack();
    // In an empty pattern no row can be filled, so no ticket is taken and no menu opens.
    if (track < 0 || track >= s.tracks)
        return;
    const auto ticket = surface.session().openMenu();
    const auto& sounds = processor.getBank().sounds;
    const int lane = s.lanes[(size_t) track];
    // A lane outside the bank gives an empty name, and the menu still opens.
    const auto name = lane >= 0 && lane < (int) sounds.size() ? sounds[(size_t) lane].name : juce::String();
    juce::Component::SafePointer<Surface> alive (&surface);
    show (quarn::fillMenu (name, rhythmNames()), { nullptr, at }, [alive, ticket] (int id) {
        if (alive != nullptr)
            alive->session().fillMenuResult (ticket, id);
    });
}

MenuModel SurfaceMenus::clockModel() const
{
    const auto& s = surface.displayed();
    const bool standalone = processor.wrapperType == juce::AudioProcessor::wrapperType_Standalone;
    // Stand-alone there is no host to follow: its own clock runs.
    const int clock = s.midiOnly             ? (int) ClockChoice::incomingMidiOnly
                    : s.host && ! standalone ? (int) ClockChoice::followHost
                                             : (int) ClockChoice::internal;
    return quarn::clockMenu (standalone, clock, s.tracks, s.midiBank);
}

void SurfaceMenus::clockMenu()
{
    juce::Component::SafePointer<Surface> alive (&surface);
    // The Surface owns this object, so while the Surface is alive the captured this is valid too.
    show (clockModel(), { &surface.header.sync, {} }, [this, alive] (int id) {
        if (alive != nullptr)
            clockResult (id);
    });
}

void SurfaceMenus::clockResult (int id)
{
    // Ids from firstMidiBank upwards are banks counted from 0, so firstMidiBank + 2 picks bank 2.
    // Lower ids, including the 0 of a dismissed menu, go to chooseClock.
    const bool changed = id >= commandIds::firstMidiBank ? chooseMidiBank (processor, id - commandIds::firstMidiBank)
                                                         : chooseClock (processor, id);
    if (changed)
        surface.refresh();
}

void SurfaceMenus::fileMenu()
{
    juce::Component::SafePointer<Surface> alive (&surface);
    show (quarn::fileMenu(), { &surface.header.file, {} }, [this, alive] (int id) {
        if (alive != nullptr)
            fileResult (id);
    });
}

void SurfaceMenus::fileResult (int id)
{
    // Any other id, such as 0 after a dismissal, does nothing.
    if (id == commandIds::savePreset)
        presets.save();
    else if (id == commandIds::openPreset)
        presets.open();
}

void SurfaceMenus::exportMenu()
{
    juce::Component::SafePointer<Surface> alive (&surface);
    // Choosing here writes no file; makeMidiClip passes exportSettings on when a drag asks for
    // one.
    show (quarn::exportMenu (exportSettings), { &surface.tabs.dragMidi, {} }, [this, alive] (int id) {
        if (alive != nullptr)
            applyExportChoice (exportSettings, id);
    });
}

juce::File SurfaceMenus::makeMidiClip() const
{
    // The pattern passed in is the Surface's displayed copy, so the clip is built from what the
    // user sees.
    const auto clip = buildProcessorClip (processor, surface.displayed(), processor.currentTempo(), exportSettings,
                                          surface.session().selectedTrack());
    return writeMidiClipFile (clip);
}

// The ticket comes from the caller and goes back unchanged with the result, so the dialog counts
// as part of the menu choice that led to it.
void SurfaceMenus::euclideanDialog (const MenuTicket& ticket, int largestCycle, int initialCycle)
{
    juce::Component::SafePointer<Surface> alive (&surface);
    auto editor = std::make_unique<EuclideanEditor> (
        largestCycle, initialCycle, [alive, ticket] (int hits, int cycle, int rotation) {
            if (alive != nullptr)
                alive->session().euclideanResult (ticket, hits, cycle, rotation);
        });
    // The size must be set before the editor is moved into the call-out box, which fits itself
    // around its content and owns it from then on.
    editor->setSize (EuclideanEditor::width, EuclideanEditor::height);
    // Inside the editor window, pointing at "Edit" (a host's window may not
    // let a desktop-level box come to the front).
    auto* window = surface.getTopLevelComponent();
    // The box becomes a child of the window, so the button's bounds are converted to the window's
    // coordinates.
    const auto& edit = surface.tabs.edit;
    juce::CallOutBox::launchAsynchronously (std::move (editor), window->getLocalArea (&edit, edit.getLocalBounds()),
                                            window);
}
} // namespace quarn

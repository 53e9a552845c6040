/*
 * Builds the main component of the interface and joins its parts. Lambdas carry edits from the
 * controls to editing and transport clicks straight to processor; editing reaches back through the
 * Surface reference it gets at construction. Painting reads viewSequence, first filled from the
 * processor's snapshot, and currentLayout, which placeChildren renews on a resize. The roll is not
 * added as a child: the Surface lays it out, paints it and hands it mouse events itself.
 */
#include "ui/Surface.h"

#include "core/Processor.h"
#include "library/Programs.h"
#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/LevelMeters.h"
#include "ui/PadActions.h"
#include "ui/PadGeometry.h"
#include "ui/Palette.h"
#include "ui/SurfacePainting.h"

namespace quarn
{
namespace
{
    constexpr int pollInterval = 40;  // ms
    constexpr int tooltipDelay = 550; // ms
} // namespace

Surface::Surface (Processor& p, std::function<void()> onAbout)
    : browser (p),
      stepGrid (p, viewSequence),
      rack (p),
      padPanel (p),
      audioPanel (p),
      processor (p),
      aboutCallback (std::move (onAbout)),
      viewSequence (p.snapshot()),
      editing (p, *this)
{
    setName ("Surface");
    setLookAndFeel (&skin);
    // An opaque component promises JUCE to fill its whole area, so the backdrop that paint draws
    // first has to cover all of it.
    setOpaque (true);
    setWantsKeyboardFocus (true);
    tooltips = std::make_unique<juce::TooltipWindow> (this, tooltipDelay);
    seenVersion = processor.getVersion();
    seenHostSync = processor.display().hostSynced.load();

    buildControls();
    connectHeader();
    connectTabs();
    connectKnobsAndBottom();
    connectStepGrid();
    connectPadsAndRack();
    attachParameters();
    connectAudioPanel (audioPanel, editing, processor, clipChooser);
    commands = std::make_unique<SurfaceMenus> (*this, processor);
    keys = std::make_unique<SurfaceKeys> (*this, processor);
    keys->audioClipKeys = [this] (const juce::KeyPress& key) { return audioPanel.clipboardKey (key); };

    // setSize runs resized at once, and that places the children, so the controls must be built by
    // now. The timer starts last, when everything is connected.
    setSize (ui::surfaceBaseWidth, ui::surfaceHeight);
    editing.refresh();
    startTimer (pollInterval);
}

Surface::~Surface()
{
    stopTimer();
    // Clears the pointer to skin before skin can be destroyed, as a component does not own its
    // look and feel.
    setLookAndFeel (nullptr);
}

void Surface::buildControls()
{
    addChildComponent (stepGrid);
    addAndMakeVisible (rack);
    addChildComponent (padPanel);
    addChildComponent (audioPanel);
    header.addTo (*this);
    tabs.addTo (*this);
    bottom.addTo (*this);
    browser.addTo (*this);
    knobs.addTo (*this);
}

namespace
{
    // A click that runs a hook the Editor or the menus fill in later, once it is set.
    std::function<void()> runHook (const std::function<void()>& hook)
    {
        // Captures the hook by reference, not its present value, so a function assigned later is
        // the one that runs. The hook must therefore be a lasting object, never a temporary, and
        // outlive the button's use of it.
        return [&hook] {
            if (hook)
                hook();
        };
    }
} // namespace

void Surface::connectHeader()
{
    header.browse.onClick = runHook (onBrowse);
    header.about.onClick = runHook (aboutCallback);
    header.file.onClick = runHook (menus.file);
    header.sync.onClick = runHook (menus.clock);
    header.bankCombo.onChange = [this] {
        // Combo ids start at 1 because JUCE keeps 0 for no selection: id 3 means bank 2. The loop
        // loads the first program found in that bank, and the return ends the search.
        const int bank = header.bankCombo.getSelectedId() - 1;
        const auto& catalogue = programCatalogue();
        for (int program = 0; program < catalogue.count(); ++program)
            if (catalogue.bankIndex (program) == bank)
                return editing.loadProgram (program);
    };
    header.programCombo.onChange = [this] {
        // Without the test, id 0 for no selection would ask for program -1.
        if (const int id = header.programCombo.getSelectedId(); id > 0)
            editing.loadProgram (id - 1);
    };
    header.previous.onClick = [this] { stepProgram (-1); };
    header.next.onClick = [this] { stepProgram (1); };

    header.stop.onClick = [this] {
        processor.stop();
        refresh();
    };
    header.play.onClick = [this] {
        processor.play();
        refresh();
    };
    header.pause.onClick = [this] {
        processor.pause();
        refresh();
    };
    header.rec.onClick = [this] { editing.toggleRecording(); };
}

void Surface::stepProgram (int direction)
{
    // After a preset was opened the combo shows its title and selects
    // nothing: the program of the pattern is where stepping starts.
    const int program = steppedProgram (header.programCombo, viewSequence.program, direction);
    if (program >= 0)
        editing.loadProgram (program);
}

void Surface::connectTabs()
{
    tabs.steps.onClick = [this] {
        editing.setView (EditSession::View::steps);
        editing.refresh();
        grabKeyboardFocus();
    };
    tabs.midi.onClick = [this] { switchView (EditSession::View::midi); };
    tabs.pads.onClick = [this] {
        editing.setView (EditSession::View::pads);
        // Pad numbers end at 15, so higher tracks all select the last pad: track 20 gives pad 15.
        editing.setSelectedPad (std::min (editing.selectedTrack(), 15));
        editing.refresh();
    };
    tabs.audio.onClick = [this] { switchView (EditSession::View::audio); };
    tabs.length.onValueChange = [this] { editing.setLength ((int) tabs.length.getValue()); };
    tabs.swing.onValueChange = [this] { editing.setSwing ((int) tabs.swing.getValue()); };
    // Drag start and end frame the value changes, through the same two calls as the step knobs, so
    // editing is told where a gesture begins and ends.
    for (auto* slider : { &tabs.length, &tabs.swing })
    {
        slider->onDragStart = [this] { editing.knobDragStarted(); };
        slider->onDragEnd = [this] { editing.knobDragEnded(); };
    }
    tabs.block.onChange = [this] {
        if (const int id = tabs.block.getSelectedId(); id > 0)
        {
            // Id 3 is block 2, so the roll scrolls to step 2 * stepsPerBlock.
            roll.scrollToStep ((id - 1) * stepsPerBlock);
            editing.selectBlock (id - 1);
        }
    };
    tabs.chain.onClick = [this] { editing.toggleLoopBlock(); };
    tabs.edit.onClick = runHook (menus.edit);
    tabs.dragMidi.onClick = runHook (menus.dragMidi);
}

void Surface::connectKnobsAndBottom()
{
    knobs.onDragStart = [this] (int) { editing.knobDragStarted(); };
    knobs.onDragEnd = [this] (int) { editing.knobDragEnded(); };
    knobs.onValueChange = [this] (int k, double v) { editing.knobValueChanged (k, v); };
    bottom.undo.onClick = [this] { editing.historyMove (false); };
    bottom.redo.onClick = [this] { editing.historyMove (true); };
    bottom.master.onValueChange = [this] {
        // The values beside the bottom knobs are drawn from the Surface's own paint, not by the
        // sliders, so a change has to invalidate that area here.
        repaint (currentLayout.bottomCard.withWidth (currentLayout.master.getX()));
    };
    bottom.punch.onValueChange = [this] {
        // This is the 90 px strip directly left of the knob: with the knob at x = 900 it spans 810
        // to 900.
        repaint (currentLayout.punch.withX (currentLayout.punch.getX() - 90).withWidth (90));
    };
}

void Surface::connectPadsAndRack()
{
    // The pads never take the focus; the Surface keeps it for the pad keys.
    padPanel.onPadHit = [this] (int pad, int velocity) {
        strikePad (processor, editing, pad, velocity);
        grabKeyboardFocus();
    };
    padPanel.onPadAssign = [this] (int pad, int sound) {
        editing.assignPad (pad, sound);
        grabKeyboardFocus();
    };
    padPanel.onMidiPadsToggle = [this] { editing.togglePadMidi(); };
    rack.onCycleChange = [this] (int steps) { editing.setTrackCycle (steps); };
}

bool Surface::keyPressed (const juce::KeyPress& key)
{
    return keys->keyPressed (key);
}

bool Surface::keyStateChanged (bool)
{
    keys->keyStateChanged();
    // JUCE reports key releases here, not through keyPressed. Returning false lets the event go on
    // to other components.
    return false;
}

void Surface::attachParameters()
{
    auto& state = processor.getState();
    punchAttachment = std::make_unique<Attachment> (state, "punch", bottom.punch);
    masterAttachment = std::make_unique<Attachment> (state, "master", bottom.master);
    tempoAttachment = std::make_unique<Attachment> (state, "bpm", header.tempo);
    // The parameter gives its default on the 0 to 1 scale, while the slider works in real values,
    // so it is converted before it becomes the double-click value.
    if (auto* punch = state.getParameter ("punch"))
        bottom.punch.setDoubleClickReturnValue (true, punch->convertFrom0to1 (punch->getDefaultValue()));
}

// ---------------------------------------------------------------------------
// SurfaceLink

void Surface::audition (int track)
{
    processor.audition (track, 60, 106);
}

void Surface::showAudioStatus (const juce::String& text)
{
    audioStatusText = text;
    audioPanel.showStatus (text);
}

void Surface::openEuclideanDialog (const MenuTicket& ticket, int largestCycle, int initialCycle)
{
    commands->euclideanDialog (ticket, largestCycle, initialCycle);
}

// ---------------------------------------------------------------------------
// Layout and painting

void Surface::resized()
{
    placeChildren();
}

void Surface::placeChildren()
{
    // The layout depends on the width and on whether the MIDI view is showing, so a switch into or
    // out of that view needs a new layout even at the same size. laidOutForMidi records which kind
    // is in force.
    laidOutForMidi = editing.view() == EditSession::View::midi;
    currentLayout = ui::layoutSurface (getWidth(), laidOutForMidi);
    const auto& l = currentLayout;
    header.place (l);
    tabs.place (l);
    browser.place (l);
    knobs.place (l);
    bottom.place (l);
    stepGrid.setBounds (l.stepGrid);
    padPanel.setBounds (l.workArea);
    audioPanel.setBounds (l.workArea);
    rack.setBounds (l.rack);
    roll.layout (getWidth());
}

void Surface::paint (juce::Graphics& g)
{
    const auto& l = currentLayout;
    backdrop.draw (g, l, getWidth());
    if (editing.view() == EditSession::View::midi)
        roll.paint (g, viewSequence);
    if (processor.display().hostSynced.load())
        ui::paintHostTempo (g, l, shownTempo);
    ui::paintSoundCount (g, l, browser.countText());
    ui::paintTabCaptions (g, l, viewSequence.length(), viewSequence.swing);
    knobs.paintCaptions (g, knobTrackLine(), l.workArea.getRight());
    bottom.paintValues (g, l);
}

void Surface::mouseDown (const juce::MouseEvent& e)
{
    grabKeyboardFocus();
    if (editing.view() == EditSession::View::midi)
        roll.mouseDown (e);
}

void Surface::mouseDrag (const juce::MouseEvent& e)
{
    if (editing.view() == EditSession::View::midi)
        roll.mouseDrag (e);
}

void Surface::mouseUp (const juce::MouseEvent& e)
{
    // No view test here: a drag begun in the roll has to end even when the view changed before the
    // button was released.
    roll.mouseUp (e);
}

void Surface::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A wheel move the roll does not use goes to the base class, which passes it on to the parent.
    if (editing.view() != EditSession::View::midi || ! roll.mouseWheelMove (e, wheel))
        juce::Component::mouseWheelMove (e, wheel);
}
} // namespace quarn

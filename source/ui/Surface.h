#pragma once

#include "document/Sequence.h"
#include "editing/EditSession.h"
#include "editing/SurfaceLink.h"
#include "ui/AudioPanel.h"
#include "ui/BottomBar.h"
#include "ui/ClipChooser.h"
#include "ui/HeaderControls.h"
#include "ui/PadPanel.h"
#include "ui/PianoRoll.h"
#include "ui/RackPanel.h"
#include "ui/Skin.h"
#include "ui/SoundBrowser.h"
#include "ui/StepGrid.h"
#include "ui/StepKnobs.h"
#include "ui/SurfaceBackdrop.h"
#include "ui/SurfaceKeys.h"
#include "ui/SurfaceLayout.h"
#include "ui/SurfaceMenus.h"
#include "ui/TabControls.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace quarn
{
class Processor;

// The editor's one surface: header, sound browser, the work area with its
// four views, the step knobs, the FX rack and the bottom bar. It shows a
// copy of the pattern, coordinates the panels and hands every command to
// its EditSession, which changes the pattern through the processor.
class Surface : public juce::Component, public juce::DragAndDropContainer, public SurfaceLink, private juce::Timer
{
    // The look and feel comes first: every child is built under it and goes before it.
    ui::Skin skin;

public:
    Surface (Processor& processor, std::function<void()> onAbout);
    ~Surface() override;

    // Hooks the Editor and the menus fill in.
    std::function<void()> onBrowse;
    struct MenuHooks
    {
        std::function<void()> file, clock, edit, dragMidi;
        // The step grid's track menu and a row's Fill button, at a screen point.
        std::function<void (juce::Point<int>)> track, fill;
        // Keys after a press on a track header (copy, cut, paste, duplicate,
        // delete track); true when handled.
        std::function<bool (const juce::KeyPress&)> trackKey;
    };
    MenuHooks menus;

    // SurfaceLink
    void refresh() override;
    void revealRow (int track) override;
    void revealPosition (int position) override;
    void audition (int track) override;
    void showAudioStatus (const juce::String& text) override;
    void openEuclideanDialog (const MenuTicket& ticket, int largestCycle, int initialCycle) override;

    void selectAt (int track, int position);
    // Gives the keyboard to the work area: the step grid in the Steps view,
    // else the Surface itself (the roll, pad keys and audio keys are its own).
    void focusWorkArea();
    void switchView (EditSession::View view);

    // juce::Component
    void paint (juce::Graphics& g) override;
    void resized() override;
    void visibilityChanged() override;
    // Presses, drags and the wheel in the work area go to the MIDI view's roll.
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;

    // One tick of the display poll (public so tests and benchmarks drive it).
    void timerCallback() override;

    EditSession& session() noexcept { return editing; }
    const Sequence& displayed() const noexcept { return viewSequence; }
    const ui::SurfaceLayout& layout() const noexcept { return currentLayout; }
    PianoRoll& pianoRoll() noexcept { return roll; }
    SurfaceMenus& menuCommands() noexcept { return *commands; }
    SurfaceKeys& keyboard() noexcept { return *keys; }
    juce::String audioStatus() const { return audioStatusText; }

    // The controls, for the menus and the tests.
    HeaderControls header;
    TabControls tabs;
    SoundBrowser browser;
    StepKnobs knobs;
    BottomBar bottom;

    // The panels other parts of the editor fill in.
    StepGrid stepGrid;
    RackPanel rack;
    PadPanel padPanel;
    AudioPanel audioPanel;

private:
    void buildControls();
    void connectHeader();
    void connectTabs();
    void connectKnobsAndBottom();
    void connectStepGrid();
    void connectPadsAndRack();
    void attachParameters();

    // refresh, in its steps
    void showSelection();
    void showPanels();
    void showKnobs();
    bool trackHasClip (int track) const;
    juce::String knobTrackLine() const;

    // timer, in its steps
    void pollMeters();
    void pollTempo();

    void stepProgram (int direction);
    void placeChildren();

    Processor& processor;
    std::function<void()> aboutCallback;
    std::unique_ptr<juce::TooltipWindow> tooltips;
    Sequence viewSequence;
    EditSession editing;
    PianoRoll roll { processor, editing, *this }; // the MIDI view, drawn by the Surface
    ClipChooser clipChooser { editing };
    int seenVersion = 0;
    bool seenHostSync = false;
    ui::SurfaceLayout currentLayout;
    ui::SurfaceBackdrop backdrop;
    bool laidOutForMidi = false;
    float shownTempo = 0.0f;
    juce::String audioStatusText;
    std::unique_ptr<SurfaceMenus> commands; // set up once the controls exist
    std::unique_ptr<SurfaceKeys> keys;

    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    std::unique_ptr<Attachment> tempoAttachment, masterAttachment, punchAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Surface)
};
} // namespace quarn

// The Surface's refresh and its 40 ms poll of the processor: the pattern is
// read once per refresh into viewSequence and every control follows it.

#include "core/Processor.h"
#include "library/Bank.h"
#include "library/Programs.h"
#include "ui/LevelMeters.h"
#include "ui/Surface.h"

namespace quarn
{
// Answers from the pattern copy that the last refresh took. The bounds are tested before regions
// is indexed, so a negative track or one past the track count gives false.
bool Surface::trackHasClip (int track) const
{
    return track >= 0 && track < viewSequence.tracks && viewSequence.regions[(size_t) track] != nullptr;
}

// The order of the steps matters. viewSequence has to be current before anything reads it, the
// view is settled before the panels ask which one is showing, and showSelection has to bring the
// track and step into range before showPanels and showKnobs index the pattern with them.
void Surface::refresh()
{
    // 1. The processor's pattern and what it was when we looked.
    seenVersion = processor.getVersion();
    seenHostSync = processor.display().hostSynced.load();
    // Taken after the version, so an edit that raises the version between the two reads leaves
    // seenVersion behind, and the next poll refreshes again. Read the other way round, such an
    // edit would count as seen without being in the copy.
    viewSequence = processor.snapshot();
    shownTempo = processor.display().displayTempo.load();

    // 2. Views that the pattern no longer allows.
    if (viewSequence.tracks == 0 && editing.view() == EditSession::View::midi)
        editing.setView (EditSession::View::steps);
    // The selected track is not clamped until showSelection, so it may still lie past the last
    // track here; trackHasClip answers false for that.
    if (editing.view() == EditSession::View::midi && trackHasClip (editing.selectedTrack()))
        editing.setView (EditSession::View::audio); // an undo or a move left an audio track selected

    // 3.-5. The tab row, the preset combos and the transport.
    showSelection();
    const auto& bank = processor.getBank();
    // The collection shown is that of the sound on the first track. An empty pattern, or a lane
    // outside the bank, gives an empty string.
    const int firstSound = viewSequence.tracks > 0 ? viewSequence.lanes[0] : -1;
    const auto collection = firstSound >= 0 && (size_t) firstSound < bank.sounds.size()
                              ? bank.sounds[(size_t) firstSound].collection
                              : juce::String();
    header.showProgram (viewSequence, programCatalogue(), collection);
    header.sync.setButtonText (syncButtonText (viewSequence.midiOnly,
                                               processor.wrapperType == juce::AudioProcessor::wrapperType_Standalone,
                                               viewSequence.host));
    header.showTransport ({ viewSequence.midiOnly, seenHostSync, processor.transport().paused.load(),
                            processor.transport().recordArmed.load() });

    // 6.-10. Panels, history and the knobs.
    showPanels();
    bottom.showHistory (editing.canUndo(), editing.canRedo());
    showKnobs();

    // 11.
    placeChildren();
    repaint();
}

void Surface::showSelection()
{
    const int tracks = viewSequence.tracks;
    // The inner max keeps the upper bound at 0 for an empty pattern, because std::clamp needs low
    // <= high. Index 0 is then selected without a track behind it, which is why later readers
    // check the track count first.
    editing.setSelectedTrack (std::clamp (editing.selectedTrack(), 0, std::max (0, tracks - 1)));
    // The last step of the shown block that the pattern still reaches, relative to the block. If a
    // block has 16 steps, length 40 and bar 2 give 39 - 32 = 7, so steps 0 to 7 can be selected. A
    // negative result becomes 0 and a full block stops at its last step.
    const int lastInBlock = viewSequence.length() - 1 - viewSequence.bar * stepsPerBlock;
    editing.setSelectedStep (std::clamp (editing.selectedStep(), 0, std::clamp (lastInBlock, 0, stepsPerBlock - 1)));

    const auto view = editing.view();
    // A pad may be selected that has no track yet; "Edit" is then disabled.
    const bool padWithoutTrack = view == EditSession::View::pads && editing.selectedPad() >= tracks;
    tabs.show (viewSequence, { (int) view, tracks > 0, ! padWithoutTrack });
}

void Surface::showPanels()
{
    const auto view = editing.view();
    // In the pad view the pad leads and the track follows, before showKnobs reads the selected
    // track. A pad without a track leaves the track selection as it was.
    if (view == EditSession::View::pads && editing.selectedPad() < viewSequence.tracks)
        editing.setSelectedTrack (editing.selectedPad());

    audioPanel.setVisible (view == EditSession::View::audio);
    if (view == EditSession::View::audio)
    {
        const int t = editing.selectedTrack();
        // An empty pattern still has track 0 selected, so the count is checked before indexing.
        // The last argument below tells the panel whether another track would fit.
        const auto region = t < viewSequence.tracks ? viewSequence.regions[(size_t) t] : nullptr;
        audioPanel.updateClipPanel (region, t, viewSequence.tracks < maxTracks);
    }
    stepGrid.setVisible (view == EditSession::View::steps);
    if (view == EditSession::View::steps)
        stepGrid.setSelection (editing.selectedTrack(), viewSequence.bar * stepsPerBlock + editing.selectedStep());
    padPanel.setVisible (view == EditSession::View::pads);
    if (view == EditSession::View::pads)
        padPanel.updatePads (viewSequence, editing.selectedPad());
    rack.updateRack (viewSequence, rackTrack (viewSequence, view == EditSession::View::pads, editing.selectedTrack(),
                                              editing.selectedPad()));

    // Called in every view, with a flag for whether the roll is the one showing.
    roll.refresh (viewSequence, view == EditSession::View::midi);
}

void Surface::showKnobs()
{
    const int track = editing.selectedTrack();
    const int position = viewSequence.bar * stepsPerBlock + editing.selectedStep();
    // Without tracks there is no step to read, so the knobs get a default Step.
    const Step step = viewSequence.tracks > 0 ? viewSequence.stepAt (track, position) : Step {};
    knobs.show (step, (int) editing.view(), viewSequence.tracks, trackHasClip (track));
}

// The step is counted from 1 over the whole pattern, not within the block: with 16 steps to a
// block, bar 1 and step 3 read "Step 20". A lane outside the bank leaves the name empty but keeps
// the step.
juce::String Surface::knobTrackLine() const
{
    if (viewSequence.tracks == 0)
        return {};
    const int sound = viewSequence.lanes[(size_t) editing.selectedTrack()];
    const auto& sounds = processor.getBank().sounds;
    const auto name = sound >= 0 && (size_t) sound < sounds.size() ? sounds[(size_t) sound].name : juce::String();
    const int position = viewSequence.bar * stepsPerBlock + editing.selectedStep();
    return name + "  /  Step " + juce::String (position + 1);
}

void Surface::selectAt (int track, int position)
{
    editing.selectAt (track, position);
}

// The grid takes the focus only if it is visible and accepts keys; otherwise the Surface takes it
// itself.
void Surface::focusWorkArea()
{
    if (stepGrid.isVisible() && stepGrid.getWantsKeyboardFocus())
        stepGrid.grabKeyboardFocus();
    else
        grabKeyboardFocus();
}

void Surface::switchView (EditSession::View v)
{
    const auto& s = viewSequence;
    if (v == EditSession::View::audio && ! trackHasClip (editing.selectedTrack()))
    {
        // Opening the audio view from a track without a clip moves to the first track that has
        // one. If there is none, the selection stays and the panel gets a null region.
        for (int t = 0; t < s.tracks; ++t)
            if (trackHasClip (t))
            {
                editing.setSelectedTrack (t);
                break;
            }
    }
    // A track with a clip opens in the audio view instead of the roll, the same rule that
    // refresh() applies.
    if (v == EditSession::View::midi && trackHasClip (editing.selectedTrack()))
        v = EditSession::View::audio;
    // Pads run from 0 to 15, so track 20 would select pad 15.
    if (v == EditSession::View::pads)
        editing.setSelectedPad (std::min (editing.selectedTrack(), 15));
    // Scrolls only on entering the roll, so choosing MIDI again keeps the scroll position. The
    // test needs the old view and so has to come before setView.
    if (v == EditSession::View::midi && editing.view() != EditSession::View::midi)
        roll.scrollToStep (viewSequence.bar * stepsPerBlock);
    editing.setView (v);
    editing.refresh();
    grabKeyboardFocus();
}

// ---------------------------------------------------------------------------
// The poll

void Surface::visibilityChanged()
{
    // The poll runs only while the Surface is on screen.
    if (isShowing())
        startTimer (40);
    else
        stopTimer();
}

// seenVersion and seenHostSync are written by refresh(), so the first check holds on each tick
// until a refresh has run.
void Surface::timerCallback()
{
    // 1. Recorded hits, host program changes and state restores.
    if (processor.getVersion() != seenVersion || processor.display().hostSynced.load() != seenHostSync)
        editing.refresh();

    // 2. "Play" lights while a step plays.
    header.play.setToggleState (processor.display().displayStep.load() != -1, juce::dontSendNotification);

    // 3. and 4.
    pollMeters();
    pollTempo();

    // 5. The view's playhead; in the Audio view also the audition button.
    if (editing.view() == EditSession::View::steps)
        stepGrid.setPlayhead (processor.display().displayPosition.load());
    if (editing.view() == EditSession::View::midi)
        roll.followPlayhead();
    if (editing.view() == EditSession::View::audio)
        audioPanel.followPlayback();

    // 6. Pad lights.
    if (editing.view() == EditSession::View::pads)
        padPanel.showHits (juce::Time::getMillisecondCounter());
}

void Surface::pollMeters()
{
    const auto& display = processor.display();
    bottom.meters.showPeaks (display.peakLeft.load(), display.peakRight.load());
}

void Surface::pollTempo()
{
    if (! processor.display().hostSynced.load())
        return;
    const float tempo = processor.display().displayTempo.load();
    // An exact comparison is enough, because shownTempo is a copy of an earlier reading of the
    // same value. Only the tempo's rectangle is repainted.
    if (tempo != shownTempo)
    {
        shownTempo = tempo;
        repaint (currentLayout.tempo);
    }
}
} // namespace quarn

/*
 * Builds the grid's buttons, scroll bars and row controls, keeps track of which part of the
 * pattern is in view, and supplies its texts and colours. A fixed set of row slots serves all
 * tracks: scrolling binds the same controls to other tracks and their parameters. View changes end
 * in scrollTo, which clamps the position, sets the bars silently, and runs resized to rebind the
 * slots. visibleSteps has to be set before scrollTo, because the clamps work from view(). The
 * pattern is only read here; adding, clearing, selecting and filling go out through the owner's
 * callbacks.
 */
#include "ui/StepGrid.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "core/ParameterLayout.h"
#include "core/Processor.h"
#include "editing/GridEdits.h"
#include "ui/GridStyle.h"

#include <algorithm>

namespace quarn
{
namespace
{
    // The index ties each word to its suffix and to RowSlot::knobs. The words also build the
    // parameter ids in bindRow, and bindRow addresses the decay knob as index 1, so neither
    // spelling nor order can change alone.
    constexpr std::array<const char*, 4> knobWords { "tune", "decay", "volume", "pan" };
    constexpr std::array<const char*, 4> knobSuffixes { " st", " %", " dB", "" };
    // Radians clockwise from twelve o'clock, as JUCE's rotary sliders take them. Twelve o'clock is
    // also 2 pi = 6.28, so the knob turns about 2.51 to either side of it, 288 degrees in all.
    constexpr double knobStart = 3.77, knobEnd = 8.8;
    constexpr int knobPopupMs = 2000;

    // x and y are the place in the top slot; each further slot lies one rowHeight lower.
    juce::Rectangle<int> slotBounds (int x, int y, int w, int h, int slot)
    {
        return { x, y + grid::rowHeight * slot, w, h };
    }
} // namespace

StepGrid::StepGrid (Processor& p, const Sequence& shown)
    : processor (p), sequence (shown), parameters (p.parameterValues())
{
    // bindRow uses -1 for a slot without a track and returns early when nothing changed. Starting
    // from -2 matches neither -1 nor a track, so the first binding of each slot runs in full.
    rowTracks.fill (-2);
    setWantsKeyboardFocus (true);

    for (auto* bar : { &horizontalBar, &verticalBar })
    {
        bar->setAutoHide (false);
        bar->setSingleStepSize (1.0);
        bar->addListener (this);
        addAndMakeVisible (*bar);
    }
    setUpButtons();
    for (int i = 0; i < grid::rowSlots; ++i)
        setUpSlot (i);
}

StepGrid::~StepGrid()
{
    stopTimer();
    horizontalBar.removeListener (this);
    verticalBar.removeListener (this);
}

// The click handlers look up the owner's callbacks when clicked, so the owner can set them after
// the grid is constructed.
void StepGrid::setUpButtons()
{
    auto add = [this] (juce::TextButton& b, const char* tip, std::function<void()> click) {
        b.setTooltip (tip);
        b.onClick = std::move (click);
        addAndMakeVisible (b);
    };
    add (addTrackButton, "Append a track with the selected sound", [this] { onAddTrack(); });
    add (addAudioButton, "Add an audio track and open its clip editor", [this] { onAddAudioTrack(); });
    // The click does nothing itself: setPlayhead reads the toggle state through isFollowing.
    add (followButton, "Scroll the timeline with playback", [] {});
    followButton.setClickingTogglesState (true);
    followButton.setToggleState (true, juce::dontSendNotification);

    // The anchor is worked out at each click, from the view and selection of that moment.
    auto zoom = [this] (bool in) { zoomStep (in, grid::selectionAnchor (view(), selection.step)); };
    add (zoomOutButton, "Zoom out", [zoom] { zoom (false); });
    add (zoomInButton, "Zoom in around the selected step", [zoom] { zoom (true); });
    add (fitButton, "Fit the full pattern", [this] { fitPattern(); });
    zoomOutButton.setName ("Zoom out");
    zoomInButton.setName ("Zoom in");
    fitButton.setName ("Fit timeline");
    zoomOutButton.getProperties().set ("zoomDirection", -1);
    zoomInButton.getProperties().set ("zoomDirection", 1);

    add (clearAllButton, "Remove all sequencer tracks, notes and clips", [this] { onClearAll(); });
    add (clearStepsButton, "Clear the notes on every track, including hidden steps", [this] { onClearSteps(); });
}

void StepGrid::setUpSlot (int i)
{
    auto& slot = slots[(size_t) i];
    slot.fill.setTooltip ("Fill this track in the selection or full pattern");
    slot.fill.onClick = [this, i] { fillPressed (i); };
    // The row controls are added hidden; bindRow shows them once the slot has a track.
    addChildComponent (slot.fill);
    for (auto* b : { &slot.mute, &slot.solo })
    {
        b->setClickingTogglesState (true);
        b->onStateChange = [this] { repaint(); }; // audibility colours follow mute and solo
        addChildComponent (*b);
    }
    for (size_t j = 0; j < slot.knobs.size(); ++j)
    {
        auto& knob = slot.knobs[j];
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.setRotaryParameters ((float) knobStart, (float) knobEnd, true);
        knob.setPopupDisplayEnabled (true, false, this, knobPopupMs);
        knob.setTextValueSuffix (knobSuffixes[j]);
        // Captures the slot, not the track: the slot may have been bound to another track by the
        // time the knob is dragged.
        knob.onDragStart = [this, i] {
            if (rowTracks[(size_t) i] >= 0)
                onTrackTouched (rowTracks[(size_t) i]);
        };
        addChildComponent (knob);
    }
}

// Points a slot's controls at a track, or hides them when the track is -1 or beyond the pattern.
// Control names and parameter ids count from 1, so track 2 gets "tune3"; an empty slot's hidden
// controls end in 0.
void StepGrid::bindRow (int i, int track)
{
    auto& slot = slots[(size_t) i];
    const bool exists = track >= 0 && track < sequence.tracks;
    if (exists)
    {
        // Done before the early return below, since a track can change between steps and audio
        // while its index stays the same. Fill and decay are enabled for step tracks only.
        const bool steps = isStepTrack (sequence, track);
        slot.fill.setEnabled (steps);
        slot.knobs[1].setEnabled (steps);
    }
    if (rowTracks[(size_t) i] == track)
        return;
    rowTracks[(size_t) i] = track;

    const auto number = juce::String (track + 1);
    slot.fill.setVisible (exists);
    slot.fill.setName ("Fill " + number);
    auto& state = processor.getState();
    for (size_t j = 0; j < slot.knobs.size(); ++j)
    {
        auto& knob = slot.knobs[j];
        // The old attachment has to go before the new one is made. A new attachment sets the knob
        // to its parameter's value, and an old one still listening would write that value into the
        // previous track's parameter.
        slot.knobAttachments[j].reset();
        knob.setVisible (exists);
        knob.setName (knobWords[j] + number);
        knob.setTooltip ("Track " + number + " " + knobWords[j]);
        if (exists)
            slot.knobAttachments[j] = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
                state, params::trackId (knobWords[j], track + 1), knob);
    }
    slot.muteAttachment.reset();
    slot.soloAttachment.reset();
    slot.mute.setVisible (exists);
    slot.solo.setVisible (exists);
    slot.mute.setName ("mute" + number);
    slot.solo.setName ("solo" + number);
    slot.mute.setTooltip ("Mute track " + number);
    slot.solo.setTooltip ("Solo track " + number);
    if (exists)
    {
        slot.muteAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            state, params::trackId ("mute", track + 1), slot.mute);
        slot.soloAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            state, params::trackId ("solo", track + 1), slot.solo);
    }
}

void StepGrid::resized()
{
    // Leaves 19 pixels for the vertical bar: at a width of 824 the steps end at 805 and the bar
    // spans 808 to 820. The lower limit keeps the step area at least one pixel wide.
    gridRight = std::max (getWidth() - 19, grid::stepLeft + 1);
    zoomOutButton.setBounds (5, 1, 29, 23);
    zoomInButton.setBounds (37, 1, 29, 23);
    fitButton.setBounds (70, 1, 43, 23);
    clearAllButton.setBounds (117, 1, 65, 23);
    clearStepsButton.setBounds (185, 1, 80, 23);
    addTrackButton.setBounds (5, 445, 76, 23);
    followButton.setBounds (86, 445, 62, 23);
    addAudioButton.setBounds (153, 445, 72, 23);
    horizontalBar.setBounds (grid::stepLeft, 418, gridRight - grid::stepLeft, 14);
    verticalBar.setBounds (gridRight + 3, grid::rowsTop, 12, grid::rowsBottom - grid::rowsTop);

    for (int i = 0; i < grid::rowSlots; ++i)
    {
        const int track = firstRow + i;
        // Also reached from every scrollTo, so this is where slots follow a new firstRow or track
        // count.
        bindRow (i, track < sequence.tracks ? track : -1);
        layOutSlot (i);
    }
}

void StepGrid::layOutSlot (int i)
{
    auto& slot = slots[(size_t) i];
    slot.mute.setBounds (slotBounds (68, 45, 21, 16, i));
    slot.solo.setBounds (slotBounds (91, 45, 21, 16, i));
    // Knobs start at x 123, 157, 191 and 225, which leaves one pixel between them.
    for (int j = 0; j < 4; ++j)
        slot.knobs[(size_t) j].setBounds (slotBounds (123 + 34 * j, 48, 33, 33, i));
    slot.fill.setBounds (slotBounds (264, 54, 35, 21, i));
}

// A snapshot by value, so it has to be taken again after a scroll or zoom. Length is at least 1
// even for an empty pattern, and the track count stays within 0 to maxTracks.
grid::View StepGrid::view() const noexcept
{
    grid::View v;
    v.gridRight = gridRight;
    v.firstStep = firstStep;
    v.visibleSteps = visibleSteps;
    v.firstRow = firstRow;
    v.length = std::max (1, sequence.length());
    v.tracks = std::clamp ((int) sequence.tracks, 0, maxTracks);
    return v;
}

// ---------------------------------------------------------------------------
// Called by the owner

void StepGrid::setSelection (int track, int step)
{
    // In fit mode the zoom follows the pattern's length, except while that length is being
    // dragged, when rescaling would move the steps under the pointer.
    if (fitMode && mode != DragMode::length)
        visibleSteps = std::clamp (sequence.length(), 1, grid::maxVisibleSteps);
    clearAllButton.setEnabled (sequence.tracks > 0);
    clearStepsButton.setEnabled (sequence.tracks > 0);
    addTrackButton.setEnabled (sequence.tracks < maxTracks);
    addAudioButton.setEnabled (sequence.tracks < maxTracks);
    selection = { step, track };
    seenVersion = processor.getVersion();
    // Scrolling to the current position is not idle: it clamps again if the pattern shrank,
    // rebinds the slots and repaints.
    scrollTo (firstStep, firstRow);
}

// Does nothing for a row already in view. Otherwise the track is brought to the last slot, or the
// list goes to the top if the track is among the first rowSlots.
void StepGrid::revealRow (int track)
{
    if (track < firstRow || track > firstRow + grid::rowSlots - 1)
        scrollTo (firstStep, std::max (0, track - (grid::rowSlots - 1)));
}

void StepGrid::revealStep (int step)
{
    // Moves by whole pages: with 32 steps visible, step 37 gives 37 - 5 = 32 as the first step.
    if (step < firstStep || step >= firstStep + visibleSteps)
        scrollTo (step - step % visibleSteps, firstRow);
}

void StepGrid::setPlayhead (float step)
{
    if (step == playhead)
        return;
    // The old strip is marked before revealStep can scroll, while the view still matches where it
    // was drawn.
    repaintPlayhead (playhead);
    playhead = step;
    // No following during a gesture, as the steps would slide away under the pointer.
    if (step >= 0.0f && mode == DragMode::none && isFollowing())
        revealStep ((int) step);
    repaintPlayhead (playhead);
}

void StepGrid::repaintPlayhead (float position)
{
    const auto v = view();
    const auto strip = grid::playheadStrip (v, position);
    if (! strip.isEmpty())
        repaint (strip);
    const auto overviewStrip = grid::overviewPlayheadStrip (v, position);
    if (! overviewStrip.isEmpty())
        repaint (overviewStrip);
}

// ---------------------------------------------------------------------------
// Navigation

void StepGrid::scrollTo (int step, int row)
{
    // Both clamps use this one view, which already holds the caller's visibleSteps.
    const auto v = view();
    firstStep = grid::clampFirstStep (v, step);
    firstRow = grid::clampFirstRow (v, row);
    updateScrollBars();
    zoomOutButton.setEnabled (visibleSteps < grid::maxVisibleSteps);
    zoomInButton.setEnabled (visibleSteps > 1);
    resized();
    repaint();
}

void StepGrid::updateScrollBars()
{
    const auto v = view();
    // Limits come before the current range, because the bar constrains the range to its limits.
    // Without notifications, scrollBarMoved is not called back from here.
    horizontalBar.setRangeLimits (0.0, (double) grid::overviewSpan (v), juce::dontSendNotification);
    horizontalBar.setCurrentRange (firstStep, visibleSteps, juce::dontSendNotification);
    verticalBar.setRangeLimits (0.0, (double) std::max (v.tracks, grid::rowSlots), juce::dontSendNotification);
    verticalBar.setCurrentRange (firstRow, grid::rowSlots, juce::dontSendNotification);
    verticalBar.setVisible (v.tracks > grid::rowSlots);
}

void StepGrid::scrollBarMoved (juce::ScrollBar* bar, double newRangeStart)
{
    const int start = juce::roundToInt (newRangeStart);
    if (bar == &horizontalBar)
    {
        // A horizontal scroll by hand ends following, or the next playhead step outside the view
        // would pull it back.
        followButton.setToggleState (false, juce::dontSendNotification);
        scrollTo (start, firstRow);
    }
    else
    {
        scrollTo (firstStep, start);
    }
}

void StepGrid::zoomStep (bool zoomIn, float anchorAt)
{
    setVisibleSteps (grid::nextZoomLevel (visibleSteps, zoomIn), anchorAt);
}

void StepGrid::setVisibleSteps (int steps, float anchorAt)
{
    const int n = std::clamp (steps, 1, grid::maxVisibleSteps);
    // Keeps the step at the anchor in place, anchorAt being a fraction of the visible width. Going
    // from 32 to 16 steps at 0.25 adds 4 to firstStep: step 8 moves from column 8 of 32 to column
    // 4 of 16. It needs the old visibleSteps, and scrollTo clamps the result.
    firstStep += juce::roundToInt ((visibleSteps - n) * anchorAt);
    fitMode = false;
    visibleSteps = n;
    scrollTo (firstStep, firstRow);
}

void StepGrid::fitPattern()
{
    // Stays on until setVisibleSteps, so later calls of setSelection fit the pattern again.
    fitMode = true;
    visibleSteps = std::clamp (sequence.length(), 1, grid::maxVisibleSteps);
    scrollTo (0, firstRow);
}

// ---------------------------------------------------------------------------
// Buttons, colours, texts

void StepGrid::fillPressed (int i)
{
    const int track = rowTracks[(size_t) i];
    if (track < 0)
        return;
    // Selects first, so that the menu opens with this row's track requested as the selection; the
    // step is kept.
    onSelect (track, selection.step);
    const auto& button = slots[(size_t) i].fill;
    onFillMenu (toScreen (button.getBounds().getBottomLeft()));
}

std::array<bool, maxTracks> StepGrid::audibleTracks() const noexcept
{
    // The namespace is needed, since the member of the same name hides the free function.
    return quarn::audibleTracks (parameters, sequence.tracks, PadReach::patternTracks);
}

juce::Colour StepGrid::rowColour (int track, bool audible) noexcept
{
    // The palette repeats every eight tracks, so track 9 has the colour of track 1.
    if (audible)
        return grid::colours::trackPalette[(size_t) (track % 8)];
    return grid::colours::textDim.darker (0.3f);
}

double StepGrid::clipSamplesPerStep (int track) const
{
    const auto* region = sequence.regions[(size_t) track].get();
    // A track without a region or without loaded media counts as 48000 Hz.
    const double rate = region != nullptr && region->media != nullptr ? region->media->sampleRate : 48000.0;
    return grid::samplesPerStep (rate, (double) processor.currentTempo(),
                                 ParameterCache::read (parameters.tune[(size_t) track]));
}

juce::String StepGrid::statusText() const
{
    // A pending drop takes the place of the track count. Targets count from 0 and the text from 1,
    // so an insert at 2 reads "Insert at slot 3".
    if (drop.target >= 0)
    {
        if (drop.replace)
            return "Replace sound on track " + juce::String (drop.target + 1);
        if (dropKind == DropKind::row)
            return "Move to slot " + juce::String (grid::moveSlotNumber (dragFromTrack, drop.target));
        return "Insert at slot " + juce::String (drop.target + 1);
    }
    return juce::String (sequence.tracks) + " tracks";
}

juce::String StepGrid::tooltipAt (juce::Point<int> p) const
{
    const auto v = view();
    const bool stepColumns = p.x >= grid::stepLeft && p.x < gridRight;
    // In the step columns, everything above the rows counts as ruler.
    if (stepColumns && p.y <= grid::rowsTop - 1)
        return "Drag the ruler to select a loop.";
    const bool rows = p.y >= grid::rowsTop && p.y <= grid::lastRowY;
    if (! rows || v.tracks == 0)
        return {};
    // An empty slot below the last track names nothing.
    const int track = grid::trackAtY (v, p.y);
    if (track < 0)
        return {};
    if (stepColumns && isStepTrack (sequence, track))
        return "Drag across steps to paint or vertically for velocity.";
    if (p.x < grid::stepLeft)
        return grid::trackName (sequence, processor.getBank(), track);
    return {};
}

juce::String StepGrid::getTooltip()
{
    return tooltipAt (getMouseXYRelative());
}

// Searches direct children only, hidden ones included, and returns the first match or nullptr. Row
// controls carry the names of their last binding, so a name finds a track only while it is
// scrolled into view.
juce::Component* StepGrid::findChild (const juce::String& name) const
{
    for (auto* child : getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}
} // namespace quarn

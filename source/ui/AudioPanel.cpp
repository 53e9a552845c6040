/*
 * Holds the state of the clip view (region, visible span, selection, play marker) and runs the
 * commands of its buttons, fields and menu. An edit goes through the model, which reaches the
 * pattern through the three functions given to it here; install() hands the change to the owner,
 * and the owner answers with updateClipPanel(), which swaps in the new region. Zooming and fitting
 * alter only the visible span and leave the region alone. Painting works from a ClipScene gathered
 * afresh for each paint.
 */
#include "ui/AudioPanel.h"

#include "clips/ClipMedia.h"
#include "clips/RegionEdits.h"
#include "core/Processor.h"
#include "editing/Audition.h"
#include "engine/ParameterCache.h"
#include "ui/ClipMenu.h"

namespace quarn
{
// The lambdas look up the on... callbacks when they run, not now, so the owner can set them after
// construction. setSize() triggers resized(), which replaces the first value of view and places
// the buttons and fields.
AudioPanel::AudioPanel (Processor& p)
    : processor (p),
      model (PatternAccess { [this] { return processor.snapshot(); },
                             [this] (const std::function<void (AudioRegion&)>& change) { install (change); },
                             [this] {
                                 if (onBeforeClipEdit)
                                     onBeforeClipEdit();
                             } }),
      view (clipView::waveformBounds (824)),
      fields (*this)
{
    addButton (addTrackButton, "+ Audio track", [this] {
        if (onChooseAudio)
            onChooseAudio (true);
    });
    addButton (loadButton, "Load clip", [this] {
        if (onChooseAudio)
            onChooseAudio (false);
    });
    addButton (auditionButton, "Audition", [this] { toggleAudition(); });
    addButton (reverseButton, "Reverse", [this] { regionCommand (regionEdits::toggleReverse); });
    addButton (loopButton, "Loop clip", [this] { regionCommand (regionEdits::toggleLoop); });
    addButton (trimButton, "Trim to selection", [this] { trim(); });
    addButton (normaliseButton, "Normalize", [this] { regionCommand (regionEdits::normalise); });
    addButton (resetButton, "Reset edits", [this] { resetEdits(); });
    addButton (editRangeButton, "Edit range", [this] { showMenu (std::nullopt); });
    // The factor scales the number of samples in view: 2.0 asks for twice as many, 0.5 for half.
    addButton (zoomOutButton, "-", [this] { zoom (2.0); });
    addButton (zoomInButton, "+", [this] { zoom (0.5); });
    addButton (fitButton, "Fit", [this] { fit(); });
    // The skin draws these two as magnifiers.
    zoomOutButton.getProperties().set ("zoomDirection", -1);
    zoomInButton.getProperties().set ("zoomDirection", 1);

    fields.onEdit = [this] (const clipFields::RegionChange& change) { regionCommand (change); };
    setSize (824, 575);
    updateEnabling();
}

AudioPanel::~AudioPanel() = default;

void AudioPanel::addButton (juce::TextButton& b, const juce::String& text, std::function<void()> action)
{
    b.setButtonText (text);
    b.setName (text);
    b.onClick = std::move (action);
    addAndMakeVisible (b);
}

// ---------------------------------------------------------------------------
// Refresh

void AudioPanel::updateClipPanel (std::shared_ptr<AudioRegion> newRegion, int track, bool canAddTrack)
{
    const auto mediaOf = [] (const std::shared_ptr<AudioRegion>& r) { return r != nullptr ? r->media : nullptr; };
    // Every edit installs a new region object; only another track, or another
    // clip the panel did not make itself, starts the view afresh.
    const bool another = track != model.track || (mediaOf (newRegion) != mediaOf (region) && ! ownEdit);
    // The comparison above needs the old region and track, so it must come before these
    // assignments; clipLength() below needs the new region, so it must come after.
    region = std::move (newRegion);
    model.track = track;
    addTrackButton.setEnabled (canAddTrack);
    // A track that is already there can take a clip even when no further track may be added.
    loadButton.setEnabled (canAddTrack || region != nullptr);

    // An edit of the panel's own can change the clip's length, so a view that is kept still has to
    // be fitted to the new one.
    if (another)
        showAnotherClip();
    else
        range = clipView::keepInside (range, clipLength());

    if (hasMedia())
    {
        fields.show (*region);
        // Without notification, because a refresh that fired onClick would toggle the clip again.
        reverseButton.setToggleState (region->reverse, juce::dontSendNotification);
        loopButton.setToggleState (region->loop, juce::dontSendNotification);
    }
    updateEnabling();
    repaint();
}

void AudioPanel::showAnotherClip()
{
    model.selectionStart = model.selectionEnd = model.cursor = 0;
    model.status.clear();
    cache.clear();
    range = { 0, clipLength() };
    // Ends a drag in progress, so that the rest of the mouse gesture cannot move the handles of
    // the new clip.
    drag = clipView::Drag::none;
    ++shownClips;
}

int AudioPanel::clipLength() const noexcept
{
    // At least 1, so that a view built from it is not empty when there is no clip or the clip has
    // no samples.
    return hasMedia() ? std::max (region->media->length(), 1) : 1;
}

void AudioPanel::updateEnabling()
{
    const bool media = hasMedia();
    for (auto* b : { &auditionButton, &reverseButton, &loopButton, &normaliseButton, &resetButton, &zoomOutButton,
                     &zoomInButton, &fitButton, &editRangeButton })
        b->setEnabled (media);
    // Depends on the selection as well as the clip, which is why gestures that change the
    // selection finish with changed().
    trimButton.setEnabled (media && model.hasSelection());
    fields.setVisible (media);
    if (! media)
    {
        reverseButton.setToggleState (false, juce::dontSendNotification);
        loopButton.setToggleState (false, juce::dontSendNotification);
    }
}

void AudioPanel::showStatus (const juce::String& text)
{
    model.status = text;
    repaint();
}

void AudioPanel::followPlayback()
{
    // The second test keeps equal negative track numbers on both sides from counting as a match.
    const bool auditioning = processor.display().clipDisplayTrack.load() == model.track && model.track >= 0;
    auditionButton.setToggleState (auditioning, juce::dontSendNotification);
    const auto now = hasMedia() ? clipView::playMarker (*region, model.track, playState()) : std::nullopt;
    // Repaints only when the marker has moved, appeared or vanished, and then only the waveform,
    // since this runs on a timer.
    if (now != marker)
    {
        marker = now;
        repaint (view.getSmallestIntegerContainer());
    }
}

clipView::PlayState AudioPanel::playState() const
{
    clipView::PlayState play;
    play.clipTrack = processor.display().clipDisplayTrack.load();
    play.clipPosition = processor.display().clipDisplayPosition.load();
    play.transportPosition = processor.display().displayPosition.load();
    play.tempo = processor.display().displayTempo.load();
    // Guards the array index; for a track outside the range play.tune keeps its initial value.
    if (model.track >= 0 && model.track < maxTracks)
        play.tune = ParameterCache::read (processor.parameterValues().tune[(size_t) model.track]);
    return play;
}

// ---------------------------------------------------------------------------
// Commands

void AudioPanel::install (const std::function<void (AudioRegion&)>& change)
{
    // Set only while the callback runs, and restored on every way out. updateClipPanel() must
    // therefore be reached from inside onEditRegion: a refresh that comes later with other media
    // counts as another clip and resets the view.
    const juce::ScopedValueSetter<bool> own (ownEdit, true);
    if (onEditRegion)
        onEditRegion (change);
}

void AudioPanel::changed()
{
    updateEnabling();
    repaint();
}

void AudioPanel::toggleAudition()
{
    if (! hasMedia())
        return;
    pressAudition (processor, model.track);
}

void AudioPanel::regionCommand (const std::function<void (AudioRegion&)>& change)
{
    if (hasMedia())
        model.applyRegionEdit (change);
    changed();
}

void AudioPanel::trim()
{
    // The selection is cleared only when the trim went through, so a refused one leaves it in
    // place.
    if (hasMedia() && model.trimToSelection())
        model.selectionStart = model.selectionEnd = 0;
    changed();
}

void AudioPanel::resetEdits()
{
    // The edit runs first, so that clipLength() below measures the region the refresh has put in
    // place.
    if (hasMedia() && model.applyRegionEdit (regionEdits::reset))
    {
        model.selectionStart = model.selectionEnd = 0;
        range = { 0, clipLength() };
    }
    changed();
}

void AudioPanel::zoom (double factor)
{
    if (! hasMedia())
        return;
    // The buttons have no pointer position to zoom around, so the anchor comes from the view and
    // the selection; the wheel uses the sample under the mouse.
    const int anchorSample = clipView::zoomAnchor (range, model.selectionStart, model.selectionEnd);
    range = clipView::clipZoom (range, factor, anchorSample, clipLength());
    repaint();
}

void AudioPanel::fit()
{
    range = { 0, clipLength() };
    repaint();
}

void AudioPanel::menuCommand (int id)
{
    if (! hasMedia())
        return;
    switch (id)
    {
        case clipMenu::copy: model.copySelection(); break;
        case clipMenu::cut: model.cutSelection(); break;
        case clipMenu::paste: model.pasteAudio(); break;
        case clipMenu::remove: model.deleteSelection(); break;
        case clipMenu::trim: trim(); break;
        case clipMenu::reverse: regionCommand (regionEdits::toggleReverse); break;
        case clipMenu::normalise: regionCommand (regionEdits::normalise); break;
        case clipMenu::reset: resetEdits(); break;
        // A menu dismissed without a choice returns 0 and ends up here.
        default: break;
    }
    // Needed for the four clipboard commands, which call the model directly; the other commands
    // have already called it themselves.
    changed();
}

// ---------------------------------------------------------------------------
// Layout and painting

void AudioPanel::resized()
{
    const int w = getWidth();
    // Gestures and painting both map between samples and pixels through view, so it has to follow
    // each change of width.
    view = clipView::waveformBounds (w);
    addTrackButton.setBounds (6, 7, 111, 30);
    loadButton.setBounds (121, 7, 92, 30);
    auditionButton.setBounds (217, 7, 89, 30);
    // These three hang on the right edge, with Fit ending at w - 11; the other buttons keep fixed
    // positions from the left.
    zoomOutButton.setBounds (w - 139, 7, 30, 30);
    zoomInButton.setBounds (w - 105, 7, 30, 30);
    fitButton.setBounds (w - 70, 7, 59, 30);
    trimButton.setBounds (8, 390, 145, 30);
    reverseButton.setBounds (158, 390, 86, 30);
    normaliseButton.setBounds (249, 390, 98, 30);
    loopButton.setBounds (352, 390, 97, 30);
    resetButton.setBounds (455, 390, 112, 30);
    editRangeButton.setBounds (573, 390, 107, 30);
    fields.layout (w);
}

ClipScene AudioPanel::scene()
{
    ClipScene s;
    s.width = getWidth();
    s.view = view;
    // The scene borrows the region and, below, the cached picture by pointer, so it must be used
    // at once and not kept across a refresh.
    s.region = hasMedia() ? region.get() : nullptr;
    s.span = range;
    s.selectionStart = model.selectionStart;
    s.selectionEnd = model.selectionEnd;
    s.cursor = model.cursor;
    s.marker = marker;
    s.status = model.status;
    if (hasMedia())
        s.waveform = &cache.picture (region->media, range, (int) view.getWidth(), (int) view.getHeight());
    return s;
}

void AudioPanel::paint (juce::Graphics& g)
{
    paintClipPanel (g, scene());
}
} // namespace quarn

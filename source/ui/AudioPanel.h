#pragma once

#include "clips/AudioRegion.h"
#include "clips/ClipClipboard.h"
#include "ui/AudioPanelPainting.h"
#include "ui/ClipFields.h"
#include "ui/ClipGeometry.h"
#include "ui/WaveformCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

namespace quarn
{
class Processor;

// The work area in the Audio view: the selected audio track's clip as a
// zoomable waveform with IN and OUT handles, fades, a selection and a play
// marker, the buttons of the clip edits and six numeric fields. It changes
// the clip only through its callbacks (history first, then the clip edit);
// the Surface brings it up to date with updateClipPanel after every change.
class AudioPanel : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    explicit AudioPanel (Processor& processor);
    ~AudioPanel() override;

    // Set by the Surface.
    std::function<void (bool newTrack)> onChooseAudio;
    std::function<void (const juce::File&)> onClipFileDropped;
    std::function<void (const std::function<void (AudioRegion&)>&)> onEditRegion;
    std::function<void()> onBeforeClipEdit;

    // The selected track and its region (possibly none, possibly without a
    // clip); called on every refresh while the Audio view shows.
    void updateClipPanel (std::shared_ptr<AudioRegion> region, int track, bool canAddTrack);
    // The status line; empty shows the hint.
    void showStatus (const juce::String& text);
    // The Surface's timer: the audition button and the play marker follow
    // the processor.
    void followPlayback();
    // Ctrl+C, Ctrl+X, Ctrl+V, Delete and Backspace on the shown clip; false
    // when the key does not apply here or its command could not run.
    bool clipboardKey (const juce::KeyPress& key);
    // A result of the context menu (1..8).
    void menuCommand (int id);

    // What the panel shows.
    int shownTrack() const noexcept { return model.track; }
    bool hasMedia() const noexcept { return region != nullptr && region->media != nullptr; }
    clipView::SampleSpan viewRange() const noexcept { return range; }
    int selectionStart() const noexcept { return model.selectionStart; }
    int selectionEnd() const noexcept { return model.selectionEnd; }
    int cursor() const noexcept { return model.cursor; }
    const juce::String& statusText() const noexcept { return model.status; }
    const ClipClipboard& clipboard() const noexcept { return model.clipboard; }
    juce::Rectangle<float> waveformView() const noexcept { return view; }
    const WaveformCache& waveformCache() const noexcept { return cache; }
    std::optional<double> markerSample() const noexcept { return marker; }
    juce::Slider& field (int i) noexcept { return fields.field (i); }

    // juce::Component
    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    // juce::FileDragAndDropTarget
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    void addButton (juce::TextButton& b, const juce::String& text, std::function<void()> action);
    void updateEnabling();
    void showAnotherClip();
    int clipLength() const noexcept;
    ClipScene scene();
    clipView::PlayState playState() const;

    // The commands of the buttons and the menu.
    void toggleAudition();
    void regionCommand (const std::function<void (AudioRegion&)>& change);
    void trim();
    void resetEdits();
    void zoom (double factor);
    void fit();
    void showMenu (std::optional<juce::Point<int>> at);
    void changed();

    // The panel's own clip edit: the refresh it causes keeps the view.
    void install (const std::function<void (AudioRegion&)>& change);

    Processor& processor;
    std::shared_ptr<AudioRegion> region;
    ClipPanelModel model;
    clipView::SampleSpan range;
    clipView::Drag drag = clipView::Drag::none;
    int anchor = 0;
    juce::Rectangle<float> view;
    WaveformCache cache;
    std::optional<double> marker;
    bool ownEdit = false;
    int shownClips = 0; // counts the clips shown, so a late menu result for an older one is dropped

    juce::TextButton addTrackButton, loadButton, auditionButton, reverseButton, loopButton, trimButton, normaliseButton,
        resetButton, editRangeButton, zoomOutButton, zoomInButton, fitButton;
    ClipFields fields;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioPanel)
};
} // namespace quarn

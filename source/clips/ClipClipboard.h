#pragma once

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "document/Sequence.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace quarn
{
// A source range of a shared clip, held between a copy and a paste.
struct ClipClipboard
{
    std::shared_ptr<const ClipMedia> media;
    int from = 0;
    int to = 0;

    bool isEmpty() const noexcept { return media == nullptr; }
};

// How the clip panel reaches the pattern: a copy to read, the undo point
// taken once before each change, and the installer of a change of the shown
// track's region as one edit (in the editor: the history entry and the
// clip edit of the edit session).
struct PatternAccess
{
    std::function<Sequence()> snapshot;
    std::function<void (const std::function<void (AudioRegion&)>&)> changeRegion;
    std::function<void()> beforeEdit;
};

// The clip panel's editing state without its widgets: the selected track,
// the selection and cursor in source samples, the clipboard and the status
// line, and the commands of the panel's menu and buttons.
class ClipPanelModel
{
public:
    explicit ClipPanelModel (PatternAccess access);

    int track = -1;
    int selectionStart = 0;
    int selectionEnd = 0;
    int cursor = 0;
    ClipClipboard clipboard;
    juce::String status;

    bool hasSelection() const noexcept { return selectionEnd != selectionStart; }

    // The non-destructive edits: a change of the selected track's region,
    // clamped and installed as one edit. False when there is no clip.
    bool applyRegionEdit (const std::function<void (AudioRegion&)>& change);

    bool copySelection();
    bool cutSelection();
    bool deleteSelection();
    bool pasteAudio();

    bool trimToSelection();

private:
    std::shared_ptr<AudioRegion> currentRegion() const;
    void install (const std::function<void (AudioRegion&)>& change);
    bool splice (const AudioRegion& region, int cutStart, int cutEnd, const ClipClipboard* insert);

    PatternAccess pattern;
};

// The window of a region after [cutStart, cutEnd) was replaced by `inserted`
// samples, growing the clip by delta: positions inside the cut snap to its
// start (or to the end of the insertion), later ones move with the audio.
void remapWindow (AudioRegion& region, int cutStart, int cutEnd, int inserted, int delta) noexcept;
} // namespace quarn

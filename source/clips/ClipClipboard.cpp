/*
 * Carries out the clip panel's commands on the selected track's region, reached through
 * PatternAccess. Trimming edits the region alone, while cut, delete and paste have splice build a
 * new clip and swap it in, leaving the old media as it was. Both routes end in install, and a
 * command that returns false has not changed the pattern.
 */
#include "clips/ClipClipboard.h"

#include "clips/ClipSplice.h"
#include "clips/RegionEdits.h"

#include <algorithm>

namespace quarn
{
void remapWindow (AudioRegion& r, int cutStart, int cutEnd, int inserted, int delta) noexcept
{
    // Replacing 100 to 200 by 50 samples (delta -50) moves a first of 150 to 100 and one of 250 to
    // 200. A first equal to cutStart stays, so audio pasted there falls inside the window.
    if (r.first > cutStart)
        r.first = r.first < cutEnd ? cutStart : r.first + delta;
    // Here equality counts: a paste exactly at the window's end extends the window over the new
    // audio.
    if (r.end >= cutStart)
        r.end = r.end < cutEnd ? cutStart + inserted : r.end + delta;
}

ClipPanelModel::ClipPanelModel (PatternAccess access) : pattern (std::move (access)) {}

std::shared_ptr<AudioRegion> ClipPanelModel::currentRegion() const
{
    if (track < 0 || track >= maxTracks)
        return nullptr;
    auto region = pattern.snapshot().regions[(size_t) track];
    return region != nullptr && region->media != nullptr ? region : nullptr;
}

void ClipPanelModel::install (const std::function<void (AudioRegion&)>& change)
{
    // The undo point must precede the change, or it would capture the changed pattern. The hook
    // may be unset, and calling an empty std::function throws.
    if (pattern.beforeEdit)
        pattern.beforeEdit();
    pattern.changeRegion (change);
}

bool ClipPanelModel::applyRegionEdit (const std::function<void (AudioRegion&)>& change)
{
    // Checked before install, so a refused edit leaves no undo point.
    if (currentRegion() == nullptr)
        return false;
    install (change);
    return true;
}

bool ClipPanelModel::trimToSelection()
{
    if (! hasSelection())
        return false;
    const int a = std::min (selectionStart, selectionEnd), b = std::max (selectionStart, selectionEnd);
    return applyRegionEdit ([a, b] (AudioRegion& r) { regionEdits::trimToSelection (r, a, b); });
}

bool ClipPanelModel::copySelection()
{
    const auto region = currentRegion();
    if (region == nullptr || ! hasSelection())
        return false;
    // Shares the immutable media instead of copying samples; later splices install new clips and
    // leave this range valid.
    clipboard.media = region->media;
    clipboard.from = std::min (selectionStart, selectionEnd);
    clipboard.to = std::max (selectionStart, selectionEnd);
    const double seconds = (clipboard.to - clipboard.from) / region->media->sampleRate;
    status = "Copied " + juce::String (seconds, 3) + " s of audio.";
    return true;
}

bool ClipPanelModel::cutSelection()
{
    // The copy comes first because deleting collapses the selection; if the delete fails, the
    // clipboard keeps the copy.
    return copySelection() && deleteSelection();
}

bool ClipPanelModel::deleteSelection()
{
    const auto region = currentRegion();
    if (region == nullptr || ! hasSelection())
        return false;
    return splice (*region, std::min (selectionStart, selectionEnd), std::max (selectionStart, selectionEnd), nullptr);
}

bool ClipPanelModel::pasteAudio()
{
    const auto region = currentRegion();
    if (region == nullptr || clipboard.isEmpty())
        return false;
    if (! hasSelection())
        return splice (*region, cursor, cursor, &clipboard);
    return splice (*region, std::min (selectionStart, selectionEnd), std::max (selectionStart, selectionEnd),
                   &clipboard);
}

bool ClipPanelModel::splice (const AudioRegion& region, int cutStart, int cutEnd, const ClipClipboard* insert)
{
    // The clipboard's media is held here so the splice reads a live clip.
    const auto held = insert != nullptr ? insert->media : nullptr;
    const ClipInsert range { held.get(), insert != nullptr ? insert->from : 0, insert != nullptr ? insert->to : 0 };
    juce::String error;
    auto spliced = spliceClip (*region.media, cutStart, cutEnd, range, error);
    // Failure leaves region, selection and undo history alone; only the status line changes.
    if (spliced == nullptr)
    {
        status = error;
        return false;
    }

    const int oldLength = region.media->length();
    const int start = std::max (0, cutStart);
    const int end = std::max (start, std::min (oldLength, cutEnd));
    const int delta = spliced->length() - oldLength;
    // Worked out from the real growth, not the clipboard's range: if cutting 100 to 300 makes a
    // 1000-sample clip 1050 long, delta is 50 and inserted 250.
    const int inserted = delta + (end - start);
    install ([start, end, inserted, delta, spliced] (AudioRegion& r) {
        remapWindow (r, start, end, inserted, delta);
        r.media = spliced;
    });

    // Selects what was inserted. When that is nothing, the selection is empty and the next paste
    // goes in at the cursor.
    cursor = start;
    selectionStart = start;
    selectionEnd = start + inserted;
    return true;
}
} // namespace quarn

// The clip panel's gestures: presses and drags on the waveform, the wheel,
// dropped files, the clipboard keys and the context menu.
#include "ui/AudioPanel.h"

#include "clips/RegionEdits.h"
#include "ui/ClipMenu.h"

namespace quarn
{
void AudioPanel::mouseDown (const juce::MouseEvent& e)
{
    // Cleared before the early returns, so that a press outside the waveform or a right-click
    // leaves mouseDrag() nothing to do.
    drag = clipView::Drag::none;
    if (! hasMedia() || ! view.contains (e.position))
        return;
    const int s = clipView::sampleAtX (view, range, e.position.x);
    if (e.mods.isPopupMenu())
    {
        // With a selection present the cursor stays where it was; without one it marks the clicked
        // sample for the menu's commands.
        if (! model.hasSelection())
            model.cursor = s;
        repaint();
        showMenu (e.getScreenPosition());
        return;
    }

    drag = clipView::pickDrag (view, range, *region, e.position.x);
    // The anchor stays fixed for the whole gesture, while the cursor is only placed here.
    anchor = model.cursor = s;
    if (drag == clipView::Drag::select)
        model.selectionStart = model.selectionEnd = s;
    else if (onBeforeClipEdit)
        onBeforeClipEdit(); // one history entry for the whole handle drag
    changed();
}

void AudioPanel::mouseDrag (const juce::MouseEvent& e)
{
    // The clip is tested again because a refresh can take it away between two mouse events.
    if (drag == clipView::Drag::none || ! hasMedia())
        return;
    const int s = clipView::sampleAtX (view, range, e.position.x);
    switch (drag)
    {
        // Goes straight to install(), which makes no history call, so the many steps of a drag
        // share the entry made in mouseDown().
        case clipView::Drag::in: install ([s] (AudioRegion& r) { regionEdits::dragIn (r, s); }); break;
        case clipView::Drag::out: install ([s] (AudioRegion& r) { regionEdits::dragOut (r, s); }); break;
        case clipView::Drag::select:
            // Ordered around the anchor, so dragging left works too: from 5000 to 3000 selects
            // 3000 to 5000, and moving on to 8000 selects 5000 to 8000.
            model.selectionStart = std::min (anchor, s);
            model.selectionEnd = std::max (anchor, s);
            break;
        case clipView::Drag::none: break;
    }
    changed();
}

void AudioPanel::mouseUp (const juce::MouseEvent&)
{
    drag = clipView::Drag::none;
    changed();
}

void AudioPanel::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! hasMedia() || ! view.contains (e.position))
    {
        // The base class passes the wheel on to the parent component, so scrolling still works
        // outside the waveform.
        juce::Component::mouseWheelMove (e, wheel);
        return;
    }
    if (e.mods.isCommandDown())
    {
        const int at = clipView::sampleAtX (view, range, e.position.x);
        // The factors are near reciprocals, so one notch in and one out about cancel: 1000 samples
        // become 750, then 1000 again.
        range = clipView::clipZoom (range, wheel.deltaY > 0.0f ? 0.75 : 1.33333, at, clipLength());
    }
    else
    {
        // Horizontal movement wins; a plain vertical wheel scrolls sideways as well.
        const float delta = wheel.deltaX != 0.0f ? wheel.deltaX : wheel.deltaY;
        range = clipView::wheelScroll (range, delta, clipLength());
    }
    repaint();
}

bool AudioPanel::isInterestedInFileDrag (const juce::StringArray& files)
{
    // Only the number of files is checked here, not their type.
    return files.size() == 1;
}

void AudioPanel::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.size() == 1 && onClipFileDropped)
        onClipFileDropped (juce::File (files[0]));
}

bool AudioPanel::clipboardKey (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (! hasMedia() || mods.isShiftDown())
        return false;
    // While text is being typed, for example in a numeric field, these keys belong to the text
    // editor.
    if (dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr)
        return false;

    bool done = false;
    const int code = key.getKeyCode();
    if (mods.isCommandDown() && (code == 'C' || code == 'c'))
        done = model.copySelection();
    else if (mods.isCommandDown() && (code == 'X' || code == 'x'))
        done = model.cutSelection();
    else if (mods.isCommandDown() && (code == 'V' || code == 'v'))
        done = model.pasteAudio();
    else if (! mods.isAnyModifierKeyDown()
             && (code == juce::KeyPress::deleteKey || code == juce::KeyPress::backspaceKey))
        done = model.deleteSelection();
    else
        return false;
    // Reached for each recognised key, even when its command did nothing; other keys have returned
    // already.
    changed();
    return done;
}

void AudioPanel::showMenu (std::optional<juce::Point<int>> at)
{
    if (! hasMedia())
        return;
    auto options = juce::PopupMenu::Options();
    // A right-click opens the menu at a one-pixel area under the pointer; the button passes no
    // point and gets it attached to itself.
    options = at.has_value() ? options.withTargetScreenArea ({ at->x, at->y, 1, 1 })
                             : options.withTargetComponent (&editRangeButton);
    // The panel's own edits do not raise this count, so a menu left open across one still delivers
    // its result.
    const int clip = shownClips;
    clipMenu::build (model.hasSelection(), ! model.clipboard.isEmpty())
        .showMenuAsync (options, [safe = juce::Component::SafePointer<AudioPanel> (this), clip] (int id) {
            // The panel may be gone, or show another clip, when the menu returns.
            if (safe != nullptr && safe->shownClips == clip)
                safe->menuCommand (id);
        });
}
} // namespace quarn

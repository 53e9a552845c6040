/*
 * Decides whether a press on the button is a click or a file drag. mouseDown clears the flag, the
 * first movement past the threshold sets it and starts the external drag, and mouseUp passes the
 * click on only if it is still clear. Both mouseUp and the drag's end callback may call settle, so
 * it must stay harmless when repeated.
 */
#include "ui/ClipHandle.h"

namespace quarn
{
ClipHandle::ClipHandle() : juce::TextButton ("Drag MIDI")
{
    setTooltip ("Drag a MIDI clip out. Click for range and mapping.");
    startFileDrag = [this] (const juce::File& file, std::function<void()> ended) {
        // The false argument says the target may not move the file, only copy it.
        return juce::DragAndDropContainer::performExternalDragDropOfFiles ({ file.getFullPathName() }, false, this,
                                                                           std::move (ended));
    };
    warnDragFailed = [] {
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "MIDI export",
                                                "The MIDI file could not be dragged.");
    };
}

void ClipHandle::mouseDown (const juce::MouseEvent& e)
{
    dragged = false;
    juce::TextButton::mouseDown (e);
}

void ClipHandle::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragged && e.getDistanceFromDragStart() > dragThreshold)
    {
        dragged = true; // once per gesture, whatever happens next
        startDragOut();
        return;
    }
    if (! dragged)
        juce::TextButton::mouseDrag (e);
}

void ClipHandle::mouseUp (const juce::MouseEvent& e)
{
    // Skipping the base class keeps onClick from firing, so settle must restore the normal look
    // itself.
    if (dragged)
        settle(); // a drag is no click
    else
        juce::TextButton::mouseUp (e);
}

void ClipHandle::startDragOut()
{
    const auto file = makeClip ? makeClip() : juce::File();
    const bool written = file != juce::File() && file.existsAsFile() && file.getSize() > 0;
    // The operating system may end the drag without a mouse-up reaching us.
    juce::Component::SafePointer<ClipHandle> self (this);
    // An unwritten or empty file short-circuits to the failure branch. The callback may arrive
    // after the button is deleted, when the SafePointer reads null.
    const bool started = written && startFileDrag && startFileDrag (file, [self] {
                             if (self != nullptr)
                                 self->settle();
                         });
    if (! started)
    {
        settle();
        if (warnDragFailed)
            warnDragFailed();
    }
}

void ClipHandle::settle()
{
    setState (juce::Button::buttonNormal);
}
} // namespace quarn

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quarn
{
// The "Drag MIDI" button: a click opens the export menu (its onClick); a drag
// of more than 4 px builds the MIDI file of the pattern once per gesture and
// drags it out to the host or the desktop as a file.
class ClipHandle : public juce::TextButton
{
public:
    ClipHandle();

    // Builds the clip file; an empty File when it could not be written.
    std::function<juce::File()> makeClip;

    // Seams of the operating system, replaced by tests: starting an external
    // drag of one file (false when it cannot start; `ended` runs when the
    // drag is over), and the warning box.
    std::function<bool (const juce::File&, std::function<void()> ended)> startFileDrag;
    std::function<void()> warnDragFailed;

    bool draggedThisGesture() const noexcept { return dragged; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    static constexpr int dragThreshold = 4;

private:
    void startDragOut();
    void settle();

    bool dragged = false;
};
} // namespace quarn

#pragma once

#include "ui/PadGeometry.h"
#include "ui/PadPanel.h"
#include "ui/PadWaveform.h"

namespace quarn
{
// One performance pad. It fires on mouse down with a velocity set by the
// height of the strike, never takes keyboard focus (the Surface keeps it for
// the pad keys) and accepts a sound dragged from the library.
class PadPanel::Key : public juce::TextButton, public juce::DragAndDropTarget
{
public:
    Key (PadPanel& owner, int index);

    // The pad's sound (nullptr for an audio track), its name and tooltip text.
    // The waveform is worked out again only when the sound changes.
    void show (const Sound* sound, bool audio, const juce::String& name, const juce::String& tooltip);
    void setFlashing (bool lit);

    int getIndex() const noexcept { return index; }
    int getStrikeVelocity() const noexcept { return strikeVelocity; }
    bool isFlashing() const noexcept { return flashing; }
    bool isDropHover() const noexcept { return dropHover; }
    const Sound* getSound() const noexcept { return sound; }
    const PadPeaks& getPeaks() const noexcept { return padPeaks; }
    const juce::String& getShownName() const noexcept { return name; }
    bool showsAudioClip() const noexcept { return audio; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

private:
    void paintButton (juce::Graphics& g, bool over, bool down) override;
    void paintWaveform (juce::Graphics& g, juce::Colour colour, bool lit);

    PadPanel& owner;
    const int index;
    int strikeVelocity = restingVelocity;
    const Sound* sound = nullptr;
    bool audio = false;
    PadPeaks padPeaks {};
    juce::String name;
    bool dropHover = false;
    bool flashing = false;
};
} // namespace quarn

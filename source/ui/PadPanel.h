#pragma once

#include "document/Sequence.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

namespace quarn
{
class Processor;

// The pads view: sixteen pads that play the first sixteen tracks live, show
// each one's sound, take a sound dropped from the library and light up when
// the processor reports a hit. What a strike, a drop or the "MIDI pads"
// button does is up to the owner, through the callbacks.
class PadPanel : public juce::Component
{
public:
    class Key;

    explicit PadPanel (Processor& processor);
    ~PadPanel() override;

    // Shows the pattern's pads with `selectedPad` outlined (every refresh
    // while the pads view shows).
    void updatePads (const Sequence& sequence, int selectedPad);

    // The owner's timer: lights every pad whose hit count moved since the last
    // call and puts out lights older than 116 ms; repaints the status line
    // when the transport starts or stops.
    void showHits (juce::uint32 nowMilliseconds);

    int currentPad() const noexcept { return selectedPad; }
    Key& key (int pad) noexcept { return *keys[(size_t) pad]; }
    juce::TextButton& midiPadsButton() noexcept { return midiPads; }

    std::function<void (int pad, int velocity)> onPadHit;
    std::function<void (int pad, int sound)> onPadAssign;
    std::function<void()> onMidiPadsToggle;

    static constexpr juce::uint32 flashMilliseconds = 116;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void visibilityChanged() override;

private:
    friend class Key;
    void forgetHits();
    void paintStatus (juce::Graphics& g);

    Processor& processor;
    int selectedPad = 0;
    juce::TextButton midiPads { "MIDI pads" };
    std::array<std::unique_ptr<Key>, 16> keys;
    std::array<int32_t, 16> seenHits {};
    std::array<juce::uint32, 16> litAt {};
    bool seenRunning = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PadPanel)
};
} // namespace quarn

#pragma once

#include "document/Sequence.h"
#include "ui/RackSections.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>
#include <memory>

namespace quarn
{
class Processor;

// The FX rack column: one of the six effect sections at a time (its switch
// and three knobs on the global effect parameters), the six send levels of
// one track and that track's cycle length. Parameters change only through
// the attachments; the cycle goes to the owner through onCycleChange.
class RackPanel : public juce::Component
{
public:
    explicit RackPanel (Processor& processor);
    ~RackPanel() override;

    // Shows a track's sends, name and cycle (-1: no track). The sends are
    // attached again only when the shown track changes.
    void updateRack (const Sequence& sequence, int track);
    void selectSection (int section);

    int selectedSection() const noexcept { return section; }
    int shownTrack() const noexcept { return track; }
    const juce::String& shownName() const noexcept { return name; }

    juce::TextButton& sectionButton (int s) noexcept { return sectionButtons[(size_t) s]; }
    juce::TextButton& switchButton (int s) noexcept { return switches[(size_t) s]; }
    juce::Slider& knob (int s, int k) noexcept { return knobs[(size_t) (s * 3 + k)]; }
    juce::Slider& sendSlider (int s) noexcept { return sends[(size_t) s]; }
    juce::Slider& cycleSlider() noexcept { return cycle; }

    std::function<void (int steps)> onCycleChange;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    void buildSection (int s);
    void buildSend (int s);
    void buildCycle();
    void showSelectedSection();
    void paintSends (juce::Graphics& g);

    Processor& processor;
    int section = 0;
    int track = -2; // nothing shown before the first update
    juce::String name;

    std::array<juce::TextButton, rackSectionCount> sectionButtons;
    std::array<juce::TextButton, rackSectionCount> switches;
    std::array<juce::Slider, rackSectionCount * 3> knobs;
    std::array<juce::Slider, rackSectionCount> sends;
    juce::Slider cycle;
    std::array<std::unique_ptr<ButtonAttachment>, rackSectionCount> switchAttachments;
    std::array<std::unique_ptr<SliderAttachment>, rackSectionCount * 3> knobAttachments;
    std::array<std::unique_ptr<SliderAttachment>, rackSectionCount> sendAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackPanel)
};
} // namespace quarn

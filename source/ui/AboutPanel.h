#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quarn
{
// The about box: an overlay laid over the whole editor that dims it and shows
// a card with the product name, maker, version and a link. Escape, "Close" or
// a click outside the card closes it (through the callback; the Editor hides
// the overlay).
class AboutPanel : public juce::Component
{
public:
    explicit AboutPanel (std::function<void()> onCloseAbout);

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    juce::Button& closeButton() noexcept { return close; }

    static constexpr int cardWidth = 400;
    static constexpr int cardHeight = 248;

private:
    std::function<void()> onCloseAbout;
    juce::HyperlinkButton link;
    juce::TextButton close { "Close" };
    bool pressedOutsideCard = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};

// The card, centred in the overlay's bounds.
juce::Rectangle<int> aboutCardBounds (juce::Rectangle<int> overlay);
} // namespace quarn

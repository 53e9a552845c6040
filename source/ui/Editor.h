#pragma once

#include "ui/Surface.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace quarn
{
class Processor;

// The plug-in window. It sizes and scales the Surface to fill the window and
// lays the overlays (the about box, the groove browser) over it.
class Editor : public juce::AudioProcessorEditor
{
public:
    explicit Editor (Processor& processor);
    ~Editor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Opens the groove browser over the Surface.
    void browse();
    void showAbout();
    void closeAbout();

    Surface& getSurface() noexcept { return *surface; }
    juce::Component* getAboutPanel() noexcept { return about.get(); }

private:
    void placeOverlay (juce::Component& overlay);

    Processor& processor;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<juce::Component> about; // created hidden

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Editor)
};
} // namespace quarn

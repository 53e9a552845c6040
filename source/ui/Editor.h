#pragma once

#include "ui/AboutPanel.h"
#include "ui/GrooveBrowserHost.h"
#include "ui/RepaintPump.h"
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
    // Ctrl+F opens the groove browser (keys the Surface leaves arrive here).
    bool keyPressed (const juce::KeyPress& key) override;

    // Opens the groove browser over the Surface.
    void browse();
    void showAbout();
    void closeAbout();

    Surface& getSurface() noexcept { return *surface; }
    AboutPanel* getAboutPanel() noexcept { return about.get(); }
    GrooveBrowserHost& getGrooves() noexcept { return *grooves; }

private:
    void placeOverlay (juce::Component& overlay);

    Processor& processor;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<AboutPanel> about;          // created hidden
    std::unique_ptr<GrooveBrowserHost> grooves; // the browser is created on the first browse
    ui::RepaintPump repaints { *this };         // the screen follows the editor where no blank comes

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Editor)
};
} // namespace quarn

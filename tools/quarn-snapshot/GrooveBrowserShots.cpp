/*
 * Leads the groove browser through its states by setting its controls directly and calling its
 * refilter and timer methods by hand, with a picture after each step. The order matters: each
 * state builds on the one before, and the favourites must be on disk before the browser opens.
 */
#include "GrooveBrowserShots.h"

#include "core/Processor.h"
#include "ui/Editor.h"
#include "ui/GrooveBrowser.h"

namespace quarn
{
namespace
{
    // Plays the preview for about a second of audio through the main
    // processor, which renders it, so the progress bar has moved.
    void playPreviewFor (Processor& processor, int blocks)
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        for (int b = 0; b < blocks; ++b)
            processor.processBlock (buffer, midi);
    }
} // namespace

std::vector<std::pair<juce::String, juce::Image>> grooveBrowserShots (Editor& editor, Processor& processor,
                                                                      const juce::File& favourites)
{
    // A processor that already has a sample rate keeps it.
    if (processor.getSampleRate() <= 0.0)
    {
        processor.setRateAndBufferSizeDetails (48000.0, 256);
        processor.prepareToPlay (48000.0, 256);
    }
    auto& grooves = editor.getGrooves();
    if (grooves.getBrowser() == nullptr)
        grooves.setFavouritesFolder (favourites);
    favourites.createDirectory();
    for (int program : { 13, 140 })
        favourites.getChildFile (juce::String (program) + ".star").replaceWithText ("1");

    std::vector<std::pair<juce::String, juce::Image>> shots;
    auto shoot = [&] (const char* name) {
        shots.emplace_back (name, editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f));
    };

    editor.browse();
    auto& browser = *grooves.getBrowser();
    browser.clearAllFilters();
    shoot ("all");

    browser.search.setText ("house 124", false);
    browser.refilter();
    shoot ("search");

    browser.setPreview (true);
    // 180 blocks of 256 samples are 46,080 samples, or 0.96 seconds at 48 kHz.
    playPreviewFor (processor, 180);
    browser.timerCallback();
    shoot ("previewing");
    browser.setPreview (false);

    // The search text is cleared so that the favourites filter alone decides what is listed.
    browser.search.setText ({}, false);
    browser.favouritesButton.setToggleState (true, juce::dontSendNotification);
    browser.refilter();
    shoot ("favourites");

    // The favourites filter is still on, so reopening without the files gives an empty list.
    favourites.deleteRecursively();
    browser.close();
    editor.browse(); // favourites are read afresh
    shoot ("favourites-empty");

    browser.clearAllFilters();
    browser.close();
    return shots;
}
} // namespace quarn

#pragma once

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "document/EmptyPattern.h"
#include "editing/EditSession.h"
#include "library/Bank.h"
#include "support/MouseEvents.h"
#include "support/RecordingLink.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <memory>
#include <vector>

namespace quarn::uitest
{
// Enough named sounds for every default pad sound ("Sound 0" ... "Sound 169"),
// each a short decaying burst whose length grows with its position, so the
// waveforms of two sounds differ. Sound 1 has four velocity layers.
inline std::shared_ptr<Bank> makePanelBank()
{
    auto bank = std::make_shared<Bank>();
    bank->sounds.resize (170);
    for (size_t k = 0; k < bank->sounds.size(); ++k)
    {
        auto& sound = bank->sounds[k];
        sound.name = "Sound " + juce::String ((int) k);
        std::vector<float> samples (240 + 24 * k);
        for (size_t j = 0; j < samples.size(); ++j)
            samples[j] = std::exp (-6.0f * (float) j / (float) samples.size()) * (j % 2 == 0 ? 1.0f : -1.0f);
        sound.samples = { samples };
        bank->byName.emplace (sound.name, (int32_t) k);
    }
    auto& layered = bank->sounds[1];
    layered.layers = true;
    layered.samples.clear();
    for (int layer = 0; layer < 4; ++layer)
        layered.samples.push_back (std::vector<float> (120, 0.1f * (float) (layer + 1)));
    return bank;
}

// Records what the editing commands ask of the window.
using QuietLink = quarn::testing::RecordingLink;

// A prepared processor on the panel bank with an editing session.
struct PanelRig : ::testing::Test
{
    std::shared_ptr<Bank> bank = makePanelBank();
    Processor processor { bank };
    QuietLink link;
    EditSession session { processor, link };
    juce::AudioBuffer<float> buffer { 2, 256 };
    juce::MidiBuffer midi;

    PanelRig()
    {
        processor.setRateAndBufferSizeDetails (48000.0, 256);
        processor.prepareToPlay (48000.0, 256);
    }

    // A pattern of `tracks` sound tracks playing sounds 20, 21, ...
    void makePattern (int tracks)
    {
        processor.edit ([tracks] (Sequence& s) {
            clearToEmptyPattern (s);
            s.host = false;
            s.tracks = tracks;
            for (int t = 0; t < tracks; ++t)
                s.lanes[(size_t) t] = 20 + t;
        });
        session.setSelectedTrack (0);
        session.setSelectedPad (0);
    }

    // Turns a track into an audio track whose clip is called `name` (no media
    // for an empty name).
    void makeAudioTrack (int track, const juce::String& name)
    {
        auto region = std::make_shared<AudioRegion>();
        if (name.isNotEmpty())
        {
            auto media = std::make_shared<ClipMedia>();
            media->name = name;
            region->media = media;
        }
        processor.edit ([track, region] (Sequence& s) { s.regions[(size_t) track] = region; });
    }

    void block() { processor.processBlock (buffer, midi); }
    Sequence pattern() { return processor.snapshot(); }
    float parameter (const juce::String& id) { return processor.getState().getRawParameterValue (id)->load(); }
};

inline juce::MouseEvent mouseAt (juce::Component& c, float x, float y,
                                 juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier))
{
    return quarntest::mouseEvent (c, { x, y }, mods);
}

// The component painted over the editor's background colour.
inline juce::Image paintOf (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff070b14));
    c.paintEntireComponent (g, true);
    return image;
}
} // namespace quarn::uitest

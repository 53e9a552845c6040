/*
 * Builds a synthetic drum loop, puts it on two new audio tracks beside a third with an empty
 * region, and saves pictures of the editor's audio view as PNG files. One processor and one editor
 * serve all the pictures, so each shot sets size, track and view before it paints. Without the
 * folder variable the test is skipped before the editor is built.
 */
#include "../clips/ClipFiles.h"
#include "core/Processor.h"
#include "support/MouseEvents.h"
#include "ui/Editor.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// Two seconds of a stereo drum loop: kicks on the beats, a snare on two and
// four, hats between (louder on the right), so the waveform looks like one.
juce::AudioBuffer<float> drumLoop()
{
    const double rate = 48000.0;
    // The fixed seed gives the same noise on each run. Snare and hat draw from this one generator,
    // so reordering the add calls changes the waveform.
    juce::Random noise (11);
    juce::AudioBuffer<float> audio (2, 96000);
    audio.clear();
    // Mixes one voice into both channels, starting at second "at". Samples are added, not
    // replaced, so the snare at 0.5 s sits on top of the kick there.
    const auto add = [&] (double at, double length, const std::function<float (double)>& voice, float left,
                          float right) {
        const int from = (int) (at * rate);
        for (int i = 0; i < (int) (length * rate) && from + i < audio.getNumSamples(); ++i)
        {
            const float v = voice (i / rate);
            audio.addSample (0, from + i, v * left);
            audio.addSample (1, from + i, v * right);
        }
    };
    const auto kick = [] (double t) {
        return (float) (std::sin (2.0 * juce::MathConstants<double>::pi * (48.0 + 90.0 * std::exp (-30.0 * t)) * t)
                        * std::exp (-7.0 * t));
    };
    const auto snare = [&] (double t) { return (float) ((noise.nextFloat() * 2.0f - 1.0f) * std::exp (-14.0 * t)); };
    const auto hat = [&] (double t) { return (float) ((noise.nextFloat() * 2.0f - 1.0f) * std::exp (-60.0 * t)); };
    for (int beat = 0; beat < 4; ++beat)
    {
        add (beat * 0.5, 0.45, kick, 0.85f, 0.8f);
        add (beat * 0.5 + 0.25, 0.1, hat, 0.2f, 0.35f);
        if (beat % 2 == 1)
            add (beat * 0.5, 0.3, snare, 0.5f, 0.45f);
    }
    return audio;
}

// The Audio view in the whole window, written when QUARN_SCREENS_DIR names a
// folder (these pictures are looked at, not compared).
TEST (AudioPictures, WritesTheAudioViewPictures)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUARN_SCREENS_DIR", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "QUARN_SCREENS_DIR is not set";

    Processor processor;
    const auto media = makeClip (drumLoop(), 48000.0, "Drum loop 124.wav");
    // The old track count is also the index of the first new track, so the tracks already there
    // stay as they are.
    const int first = processor.snapshot().tracks;
    processor.edit ([&] (Sequence& s) {
        for (int k = 0; k < 2; ++k)
        {
            auto r = std::make_shared<AudioRegion>();
            setMedia (*r, media);
            // The region leaves out 0.1 s at each end: 4800 to 91200 is 86400 samples, or 1.8 s at
            // 48 kHz.
            r->first = 4800;
            r->end = 91200;
            r->fadeIn = 9600;   // 200 ms
            r->fadeOut = 19200; // 400 ms
            r->reverse = k == 1;
            s.regions[(size_t) (first + k)] = r;
        }
        s.regions[(size_t) (first + 2)] = std::make_shared<AudioRegion>();
        s.tracks = first + 3;
    });

    Editor editor (processor);
    auto& surface = editor.getSurface();
    auto& session = surface.session();
    const auto shoot = [&] (int track, const juce::String& name, int width, int height) {
        // The size comes first because the drag below takes its positions from the waveform's
        // bounds at that size.
        editor.setSize (width, height);
        session.setSelectedTrack (track);
        surface.switchView (EditSession::View::audio);
        auto& panel = surface.audioPanel;
        if (track == first)
        {
            const auto v = panel.waveformView();
            const auto at = [&] (float x) { return quarntest::mouseEvent (panel, { x, v.getCentreY() }); };
            panel.mouseDown (at (v.getX() + v.getWidth() * 0.5f));
            panel.mouseDrag (at (v.getX() + v.getWidth() * 0.62f));
            panel.mouseUp (at (v.getX() + v.getWidth() * 0.62f));
        }
        // Called by hand, since no message loop runs the timer here.
        surface.timerCallback();
        const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
        auto file = juce::File (folder).getChildFile ("editor-audio-" + name + "-" + juce::String (width) + "x"
                                                      + juce::String (height) + ".png");
        // A FileOutputStream appends to an existing file, so an old picture has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        // A failed assertion leaves only this lambda; the loop goes on to the next picture.
        ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
        juce::PNGImageFormat().writeImageToStream (image, out);
    };
    for (auto [w, h] : { std::pair { 1280, 800 }, std::pair { 1920, 800 }, std::pair { 1024, 640 } })
    {
        shoot (first, "selection", w, h);
        shoot (first + 1, "reversed", w, h);
        shoot (first + 2, "empty", w, h);
    }
}
} // namespace

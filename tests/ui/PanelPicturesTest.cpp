/*
 * Renders the whole editor window in several states and sizes and writes the pictures as PNG
 * files. The test prepares a pattern with sends, a cycle and an audio track, then for a set of
 * window sizes goes through the pads view and the FX rack. Both change the same processor and
 * session, so a step that arms recording or empties the pattern puts things back before the next
 * picture. Nothing is compared; the run is skipped unless an output folder is given.
 */
#include "../clips/ClipFiles.h"
#include "core/Processor.h"
#include "support/MouseEvents.h"
#include "ui/Editor.h"
#include "ui/PadKey.h"
#include "ui/Skin.h"

#include <gtest/gtest.h>

namespace quarn::testing
{
namespace
{
    // The pads view and the FX rack in the whole window, written when
    // QUARN_SCREENS_DIR names a folder (these pictures are looked at, not
    // compared).
    struct PadsAndRackPictures
    {
        juce::File folder;
        Processor processor;
        juce::AudioBuffer<float> buffer { 2, 256 };
        juce::MidiBuffer midi;
        // Declared before the editor so that it outlives it: members are destroyed in reverse
        // order.
        ui::Skin skin;
        Editor editor { processor };
        Surface& surface = editor.getSurface();
        EditSession& session = surface.session();

        explicit PadsAndRackPictures (const juce::File& f) : folder (f)
        {
            processor.setRateAndBufferSizeDetails (48000.0, 256);
            processor.prepareToPlay (48000.0, 256);
            // Until the Surface carries the editor's look itself.
            if (&surface.getLookAndFeel() == &juce::LookAndFeel::getDefaultLookAndFeel())
                editor.setLookAndFeel (&skin);
        }

        ~PadsAndRackPictures() { editor.setLookAndFeel (nullptr); }

        void save (const juce::Image& image, const juce::String& name)
        {
            auto file = folder.getChildFile (name + ".png");
            // `FileOutputStream` appends to an existing file, so an older picture has to go first
            // or the new bytes would land behind it.
            file.deleteFile();
            juce::FileOutputStream out (file);
            // A failed assertion leaves only this function; the caller carries on with the next
            // picture.
            ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
            juce::PNGImageFormat().writeImageToStream (image, out);
        }

        juce::Image window()
        {
            // The test doesn't run the message loop, so the timer's work is done by hand to bring
            // the window up to date before the snapshot.
            surface.timerCallback();
            return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
        }

        void shoot (const juce::String& name, juce::Point<int> size)
        {
            // The size only goes into the file name, as in editor-pads-idle-1280x800.png; the
            // caller must already have resized the editor.
            save (window(), "editor-" + name + "-" + juce::String (size.x) + "x" + juce::String (size.y));
        }

        void pads (juce::Point<int> size)
        {
            session.setSelectedTrack (0);
            surface.switchView (EditSession::View::pads);
            shoot ("pads-idle", size);

            processor.triggerPad (5, 110);
            processor.processBlock (buffer, midi);
            // The button stays down until the picture is taken, so it shows the pad both lit and
            // pressed.
            surface.padPanel.key (5).mouseDown (mouseAt (surface.padPanel.key (5)));
            processor.processBlock (buffer, midi);
            shoot ("pads-lit", size);
            surface.padPanel.key (5).mouseUp (mouseAt (surface.padPanel.key (5)));
            // The light goes out before the next picture.
            surface.padPanel.showHits (juce::Time::getMillisecondCounter() + PadPanel::flashMilliseconds);

            processor.setRecording (true);
            surface.refresh();
            shoot ("pads-armed", size);
            processor.setRecording (false);
            processor.stop();
            surface.refresh();
        }

        static juce::MouseEvent mouseAt (juce::Component& c)
        {
            const juce::Point<float> at { 30.0f, 20.0f };
            return quarntest::mouseEvent (c, at);
        }

        void racks (juce::Point<int> size, int audioTrack)
        {
            // Index 2 is track 3, the one given sends and a cycle.
            session.setSelectedTrack (2);
            surface.switchView (EditSession::View::steps);
            surface.rack.selectSection (2);
            shoot ("rack-step-track", size);

            session.setSelectedTrack (audioTrack);
            surface.switchView (EditSession::View::audio);
            surface.rack.selectSection (4);
            shoot ("rack-audio-track", size);

            // Kept whole, because the later sizes and the section strip need the tracks again.
            const auto full = processor.snapshot();
            processor.edit ([] (Sequence& s) { s.tracks = 0; });
            surface.switchView (EditSession::View::steps);
            surface.rack.selectSection (0);
            shoot ("rack-no-tracks", size);
            processor.edit ([full] (Sequence& s) { s = full; });
            surface.refresh();
        }

        // The six sections side by side, cut from the window at its base size.
        void sections()
        {
            editor.setSize (1280, 800);
            session.setSelectedTrack (2);
            surface.switchView (EditSession::View::steps);
            const auto area = surface.rack.getBounds().expanded (4);
            // Six cells, with section s drawn at s times the cell width, so the 6 has to agree
            // with `rackSectionCount`.
            juce::Image strip (juce::Image::ARGB, 6 * area.getWidth(), area.getHeight(), true);
            juce::Graphics g (strip);
            for (int s = 0; s < rackSectionCount; ++s)
            {
                surface.rack.selectSection (s);
                g.drawImageAt (window().getClippedImage (area), s * area.getWidth(), 0);
            }
            save (strip, "rack-sections");
        }
    };
} // namespace

TEST (PanelPictures, WritesThePadsAndRackPictures)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUARN_SCREENS_DIR", {});
    // An unset variable and a blank one both end here.
    if (folder.isEmpty())
        GTEST_SKIP() << "QUARN_SCREENS_DIR is not set";
    juce::File (folder).createDirectory();
    PadsAndRackPictures pictures { juce::File (folder) };

    // A recognisable rack: sends and a cycle on track 3, and an audio track.
    auto& p = pictures.processor;
    p.setParameterNotifyingHost ("toEcho3", 35.0f);
    p.setParameterNotifyingHost ("toReverb3", 20.0f);
    // Half a second at 48 kHz; the decay reaches exp(-4), about 0.02, at the end, so the clip's
    // waveform visibly tapers.
    juce::AudioBuffer<float> tone (2, 24000);
    for (int i = 0; i < tone.getNumSamples(); ++i)
        for (int c = 0; c < 2; ++c)
            tone.setSample (c, i, 0.5f * std::sin ((float) i * 0.05f) * std::exp (-(float) i / 6000.0f));
    const auto media = makeClip (tone, 48000.0, "Vocal chop.wav");
    // The old track count is the index of the first free track: with 8 tracks the region goes to
    // index 8 and the count becomes 9.
    const int audioTrack = p.snapshot().tracks;
    p.edit ([&] (Sequence& s) {
        s.cycle[2] = 12;
        auto region = std::make_shared<AudioRegion>();
        setMedia (*region, media);
        s.regions[(size_t) audioTrack] = region;
        s.tracks = audioTrack + 1;
    });

    for (const auto size : { juce::Point { 1280, 800 }, juce::Point { 1920, 800 }, juce::Point { 1024, 640 } })
    {
        pictures.editor.setSize (size.x, size.y);
        pictures.pads (size);
        pictures.racks (size, audioTrack);
    }
    pictures.sections();
}
} // namespace quarn::testing

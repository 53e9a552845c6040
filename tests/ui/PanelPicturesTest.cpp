#include "ui/PadPanel.h"
#include "ui/PanelFixture.h"
#include "ui/RackPanel.h"

namespace quarn::uitest
{
namespace
{
    // Pictures of the pads and rack panels on the real catalogue, written when
    // QUARN_SCREENS_DIR names a folder (they are looked at, not compared).
    struct Pictures
    {
        juce::File folder;
        Processor processor;
        juce::AudioBuffer<float> buffer { 2, 256 };
        juce::MidiBuffer midi;

        explicit Pictures (const juce::File& f) : folder (f)
        {
            processor.setRateAndBufferSizeDetails (48000.0, 256);
            processor.prepareToPlay (48000.0, 256);
        }

        void save (const juce::Image& image, const juce::String& name)
        {
            auto file = folder.getChildFile (name + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
            juce::PNGImageFormat().writeImageToStream (image, out);
        }

        void pads (int width, const juce::String& suffix)
        {
            PadPanel panel (processor);
            panel.setBounds (0, 0, width, 575);
            panel.updatePads (processor.snapshot(), 0);
            save (paintOf (panel), "pads-idle-" + suffix);

            processor.triggerPad (5, 110);
            processor.processBlock (buffer, midi);
            panel.updatePads (processor.snapshot(), 5);
            panel.showHits (100);
            save (paintOf (panel), "pads-lit-" + suffix);

            panel.showHits (1000);
            processor.setRecording (true);
            processor.edit ([] (Sequence& s) { s.padMidi = true; });
            panel.updatePads (processor.snapshot(), 5);
            save (paintOf (panel), "pads-armed-" + suffix);
            processor.setRecording (false);
            processor.stop();
            processor.edit ([] (Sequence& s) { s.padMidi = false; });
        }

        juce::Image rack (int track, int section)
        {
            RackPanel panel (processor);
            panel.setBounds (0, 0, 201, 631);
            panel.selectSection (section);
            panel.updateRack (processor.snapshot(), track);
            return paintOf (panel);
        }

        void racks()
        {
            processor.setParameterNotifyingHost ("toEcho3", 35.0f);
            processor.setParameterNotifyingHost ("toReverb3", 20.0f);
            processor.edit ([] (Sequence& s) { s.cycle[2] = 12; });
            save (rack (2, 0), "rack-step-track");

            auto region = std::make_shared<AudioRegion>();
            auto media = std::make_shared<ClipMedia>();
            media->name = "Vocal chop";
            region->media = media;
            processor.edit ([region] (Sequence& s) { s.regions[3] = region; });
            save (rack (3, 1), "rack-audio-track");

            const auto full = processor.snapshot();
            processor.edit ([] (Sequence& s) { s.tracks = 0; });
            save (rack (-1, 0), "rack-no-tracks");
            processor.edit ([full] (Sequence& s) { s = full; });

            juce::Image strip (juce::Image::ARGB, 6 * 209, 631, true);
            juce::Graphics g (strip);
            g.fillAll (juce::Colour (0xff070b14));
            for (int s = 0; s < rackSectionCount; ++s)
                g.drawImageAt (rack (2, s), s * 209, 0);
            save (strip, "rack-sections");
        }
    };
} // namespace

TEST (PanelPictures, WritesThePadsAndRackPictures)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUARN_SCREENS_DIR", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "set QUARN_SCREENS_DIR to write the pictures";
    juce::File (folder).createDirectory();
    Pictures pictures { juce::File (folder) };
    pictures.pads (824, "1280");
    pictures.pads (1464, "1920");
    pictures.racks();
}
} // namespace quarn::uitest

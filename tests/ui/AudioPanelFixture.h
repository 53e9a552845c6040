#pragma once

#include "../clips/ClipFiles.h"
#include "../editing/EditingFixture.h"
#include "clips/ClipImport.h"
#include "support/MouseEvents.h"
#include "ui/AudioPanel.h"
#include "ui/ClipChooser.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarn::testing
{
// Stands in for the Surface: its refresh hands the selected track's clip
// to the panel, as the Audio view does.
struct PanelSurface : RecordingLink
{
    Processor* processor = nullptr;
    EditSession* session = nullptr;
    AudioPanel* panel = nullptr;

    void refresh() override
    {
        RecordingLink::refresh();
        // The panel pointer is null until SetUp runs; refreshes before that are only recorded.
        if (panel == nullptr)
            return;
        const auto s = processor->snapshot();
        const int t = session->selectedTrack();
        // A selected track outside the range hands over a null region. The last argument tells the
        // panel whether there is room for another track.
        panel->updateClipPanel (t >= 0 && t < maxTracks ? s.regions[(size_t) t] : nullptr, t, s.tracks < maxTracks);
    }
    void showAudioStatus (const juce::String& text) override
    {
        RecordingLink::showAudioStatus (text);
        if (panel != nullptr)
            panel->showStatus (text);
    }
};

// Answers file requests when the test says so instead of showing a dialog.
struct ScriptedFileRequest : FileRequest
{
    struct Open
    {
        juce::String title, patterns;
        std::function<void (const juce::File&)> chosen;
    };
    // Points at the fixture's list, since the chooser owns this object. It must be set before
    // open() is called, which dereferences it unchecked.
    std::vector<Open>* opened = nullptr;

    void open (const juce::String& title, const juce::String& patterns,
               std::function<void (const juce::File&)> chosen) override
    {
        opened->push_back ({ title, patterns, std::move (chosen) });
    }
};

// A counting ramp: sample i of channel c is (i + 1) / 100000 (negated on channel 1).
inline std::shared_ptr<const ClipMedia> rampClip (int channels, int length, double rate = 48000.0,
                                                  const char* name = "ramp.wav")
{
    // The i + 1 keeps sample 0 from being silent, so each sample of a channel has its own value
    // and a cut or paste at the wrong place changes the bytes. With 48000 samples the peak is
    // 0.48.
    return makeClip (makeAudio (channels, length,
                                [] (int c, int i) { return (c == 0 ? 1.0f : -1.0f) * (float) (i + 1) / 100000.0f; }),
                     rate, name);
}

struct AudioPanelTest : ::testing::Test
{
    Processor processor { editingBank() };
    PanelSurface surface;
    juce::Random random { 7 };
    EditSession session { processor, surface, random };
    AudioPanel panel { processor };
    // Declared before the chooser, whose request keeps its address.
    std::vector<ScriptedFileRequest::Open> opened;
    ClipChooser chooser { session, [this] {
                             auto request = std::make_unique<ScriptedFileRequest>();
                             request->opened = &opened;
                             return request;
                         }() };

    void SetUp() override
    {
        surface.processor = &processor;
        surface.session = &session;
        // Set after the processor and session, because refresh() tests only this pointer before it
        // uses all three.
        surface.panel = &panel;
        connectAudioPanel (panel, session, processor, chooser);
        // At this size the waveform is 805 pixels wide, so a clip of 805 samples shows one sample
        // per pixel and one of 8050 shows ten.
        panel.setSize (824, 575);
    }

    // Two sound tracks and, when given, clips on tracks 2 and 3; track 2 selected.
    void useClips (std::shared_ptr<const ClipMedia> onTrack2, std::shared_ptr<const ClipMedia> onTrack3 = nullptr)
    {
        // Goes to the processor directly, so preparing the clips leaves the undo stack empty. A
        // null clip still creates a region, which makes an audio track without media.
        processor.edit ([&] (Sequence& s) {
            s.tracks = 4;
            for (auto [t, media] : { std::pair { 2, onTrack2 }, std::pair { 3, onTrack3 } })
            {
                auto r = std::make_shared<AudioRegion>();
                setMedia (*r, media);
                s.regions[(size_t) t] = r;
            }
        });
        select (2);
    }
    // One argument selects a track; the overload with two drags out a range of samples.
    void select (int track)
    {
        session.setSelectedTrack (track);
        session.setView (EditSession::View::audio);
        session.refresh();
    }

    std::shared_ptr<AudioRegion> region (int track = 2) { return processor.snapshot().regions[(size_t) track]; }
    // The reference is good only while something still holds that media, so tests copy the block
    // before they edit.
    const juce::MemoryBlock& bytes (int track = 2) { return region (track)->media->bytes; }

    juce::Button& button (const juce::String& name)
    {
        for (auto* c : panel.getChildren())
            if (auto* b = dynamic_cast<juce::Button*> (c); b != nullptr && b->getName() == name)
                return *b;
        ADD_FAILURE() << "no button " << name;
        // Gives a failed lookup something valid to return, so the test goes on and reports the
        // failure.
        static juce::TextButton none;
        return none;
    }

    // A click as the button delivers it (its own click is posted for later).
    void click (const juce::String& name)
    {
        auto& b = button (name);
        // A disabled button ignores the call, as it would ignore a real click.
        if (b.isEnabled() && b.onClick)
            b.onClick();
    }

    // Mouse gestures at panel coordinates.
    juce::MouseEvent mouseAt (float x, float y, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        return quarntest::mouseEvent (panel, { x, y }, mods);
    }
    float viewY() const { return panel.waveformView().getCentreY(); }
    // Uses the view range of the moment, so positions must be worked out again after a zoom or
    // scroll.
    float xOf (double sample) { return clipView::xOfSample (panel.waveformView(), panel.viewRange(), sample); }
    void press (float x) { panel.mouseDown (mouseAt (x, viewY())); }
    void dragTo (float x) { panel.mouseDrag (mouseAt (x, viewY())); }
    void release (float x) { panel.mouseUp (mouseAt (x, viewY())); }
    void select (int from, int to)
    {
        press (xOf (from));
        dragTo (xOf (to));
        release (xOf (to));
    }

    juce::Image render()
    {
        juce::Image image (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff070b14)); // the editor's background behind the panel
        panel.paintEntireComponent (g, false);
        return image;
    }
};
} // namespace quarn::testing

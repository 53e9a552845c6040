/*
 * Checks the audio view as part of the whole surface: selecting a clip, editing it from the
 * keyboard, undoing the edit and showing the audition position. Each test first calls useClip,
 * which puts a clip on track 2, and then switches to the audio view. Clip contents are read back
 * from the processor, and what is shown is read from the audio panel.
 */
#include "../clips/ClipFiles.h"
#include "SurfaceFixture.h"
#include "support/MouseEvents.h"
#include "support/ProcessorAccess.h"

namespace
{
using namespace quarn;
using namespace quarn::testing;

struct SurfaceAudio : SurfaceTest
{
    // Two sound tracks and a stereo clip on track 2.
    void useClip()
    {
        makePattern (2, 16);
        const auto media = makeClip (makeAudio (2, 9600), 48000.0, "loop.wav");
        processor.edit ([&] (Sequence& s) {
            auto r = std::make_shared<AudioRegion>();
            setMedia (*r, media);
            s.regions[2] = r;
            s.tracks = 3;
        });
        // The edit goes straight to the processor, so the session is refreshed before the surface
        // is used.
        session().refresh();
    }
    // Returns a copy, so bytes taken before a cut can be compared after the undo.
    juce::MemoryBlock clipBytes() { return processor.snapshot().regions[2]->media->bytes; }
};

TEST_F (SurfaceAudio, TheAudioViewShowsTheSelectedTracksClip)
{
    useClip();
    surface.switchView (EditSession::View::audio);
    EXPECT_TRUE (surface.audioPanel.isVisible());
    EXPECT_EQ (session().selectedTrack(), 2); // the first track with a clip
    EXPECT_EQ (surface.audioPanel.shownTrack(), 2);
    EXPECT_TRUE (surface.audioPanel.hasMedia());
    EXPECT_EQ (surface.audioPanel.getBounds(), surface.layout().workArea);

    surface.showAudioStatus ("The pattern already has 256 tracks.");
    EXPECT_EQ (surface.audioPanel.statusText(), "The pattern already has 256 tracks.");
}

TEST_F (SurfaceAudio, ClipboardKeysEditTheClipAndUndoRestoresIt)
{
    useClip();
    surface.switchView (EditSession::View::audio);
    const auto original = clipBytes();
    auto& panel = surface.audioPanel;
    const auto view = panel.waveformView();
    const auto at = [&] (float x) { return quarntest::mouseEvent (panel, { x, view.getCentreY() }); };
    panel.mouseDown (at (view.getX() + 200.0f));
    panel.mouseDrag (at (view.getX() + 400.0f));
    panel.mouseUp (at (view.getX() + 400.0f));
    // Without a selected range, the cut below would have nothing definite to remove.
    ASSERT_NE (panel.selectionStart(), panel.selectionEnd());

    EXPECT_TRUE (surface.keyPressed (juce::KeyPress ('x', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_LT (processor.snapshot().regions[2]->media->length(), 9600);
    EXPECT_TRUE (surface.bottom.undo.isEnabled());
    surface.bottom.undo.onClick();
    EXPECT_EQ (clipBytes(), original);

    // In another view the keys are not the clip's.
    surface.switchView (EditSession::View::steps);
    // The cut was made in the audio view, but paste must be left unhandled once the steps are
    // shown.
    EXPECT_FALSE (surface.keyPressed (juce::KeyPress ('v', juce::ModifierKeys::commandModifier, 0)));
}

TEST_F (SurfaceAudio, ThePollMovesTheAuditionLight)
{
    useClip();
    surface.switchView (EditSession::View::audio);
    quarn::ProcessorTestAccess::display (processor).clipDisplayTrack = 2;
    quarn::ProcessorTestAccess::display (processor).clipDisplayPosition = 100.0;
    // Called by hand, so the test does not wait for a running timer. The marker takes over the
    // position because the display names track 2, the one the panel shows.
    surface.timerCallback();
    EXPECT_EQ (surface.audioPanel.markerSample(), std::optional<double> (100.0));
}
} // namespace

/*
 * Tests how the pads, the rack and the selected track follow each other in a real Surface. A pad
 * is struck by mouse, by key or directly on the processor; block then processes audio so that the
 * hit is counted, and the Surface's timer turns the count into a flash. Selection changes don't
 * wait for a block. What the rack shows depends on the view: the selected pad in the pads view,
 * the selected track elsewhere.
 */
#include "support/MouseEvents.h"
#include "ui/PadKey.h"
#include "ui/SurfaceFixture.h"

namespace quarn::testing
{
namespace
{
    // The Surface in the pads view with a processor that plays blocks.
    struct SurfacePads : SurfaceTest
    {
        juce::AudioBuffer<float> buffer { 2, 256 };
        juce::MidiBuffer midi;

        SurfacePads()
        {
            // The rate and block size are stored in the processor first, then passed on to
            // prepareToPlay, as JUCE's plugin wrappers do.
            processor.setRateAndBufferSizeDetails (48000.0, 256);
            processor.prepareToPlay (48000.0, 256);
        }

        void showPads (int tracks)
        {
            // The selection is set back to track 0 before the switch, so the pads view opens on a
            // known pad.
            makePattern (tracks, 16);
            session().setSelectedTrack (0);
            surface.switchView (EditSession::View::pads);
        }

        void block() { processor.processBlock (buffer, midi); }

        juce::KeyPress key (int code) { return juce::KeyPress (code, {}, (juce::juce_wchar) code); }
    };

    juce::MouseEvent topOf (juce::Component& c)
    {
        return quarntest::mouseEvent (c, { 10.0f, 0.0f });
    }
} // namespace

TEST_F (SurfacePads, ThePadsViewShowsThePatternsPadsAndTheRackThePad)
{
    showPads (3);
    EXPECT_TRUE (surface.padPanel.isVisible());
    EXPECT_EQ (surface.padPanel.getBounds(), juce::Rectangle<int> (224, 138, 824, 575));
    EXPECT_EQ (surface.padPanel.key (1).getShownName(), processor.getBank().sounds[1].name);
    EXPECT_EQ (surface.rack.shownTrack(), 0);

    // A strike on a pad beyond the tracks: the rack follows the pad, the
    // selected track stays.
    surface.padPanel.key (9).mouseDown (topOf (surface.padPanel.key (9)));
    block();
    EXPECT_EQ (processor.display().padHitCounts[9].load(), 1);
    EXPECT_EQ (session().selectedPad(), 9);
    EXPECT_EQ (session().selectedTrack(), 0);
    EXPECT_EQ (surface.padPanel.currentPad(), 9);
    EXPECT_EQ (surface.rack.shownTrack(), 9);
    EXPECT_EQ (surface.rack.shownName(), processor.getBank().sounds[(size_t) defaultPadLanes[9]].name);
}

TEST_F (SurfacePads, TheRackShowsNoTrackInAnyViewWithoutTracks)
{
    showPads (0);
    // With no tracks the rack reports -1, not 0, though the session's selected track is still 0 in
    // that state.
    EXPECT_EQ (surface.rack.shownTrack(), -1);
    EXPECT_FALSE (surface.rack.sendSlider (0).isEnabled());
    surface.switchView (EditSession::View::steps);
    EXPECT_EQ (surface.rack.shownTrack(), -1);
}

TEST_F (SurfacePads, TheRackFollowsTheSelectedTrackOutsideThePadsView)
{
    makePattern (4, 16);
    session().setSelectedTrack (2);
    surface.switchView (EditSession::View::steps);
    EXPECT_EQ (surface.rack.shownTrack(), 2);
    EXPECT_FALSE (surface.padPanel.isVisible());
}

TEST_F (SurfacePads, AHitLightsItsPadOnTheNextPoll)
{
    showPads (4);
    processor.triggerPad (3, 90);
    block();
    // The processed block only raises the count. The flash starts when the timer compares it, so
    // both calls are needed and in this order.
    surface.timerCallback();
    EXPECT_TRUE (surface.padPanel.key (3).isFlashing());
    EXPECT_FALSE (surface.padPanel.key (2).isFlashing());
}

TEST_F (SurfacePads, PadKeysPlayOncePerPressInThePadsViewOnly)
{
    showPads (6);
    // A plays pad 4. Six tracks exist, so the selected track follows to 4 as well; B belongs to no
    // pad and isn't consumed.
    EXPECT_TRUE (surface.keyPressed (key ('A')));
    EXPECT_TRUE (surface.keyPressed (key ('A'))) << "auto-repeat is swallowed";
    block();
    EXPECT_EQ (processor.display().padHitCounts[4].load(), 1);
    EXPECT_EQ (session().selectedPad(), 4);
    EXPECT_EQ (session().selectedTrack(), 4);
    EXPECT_FALSE (surface.keyPressed (key ('B')));

    surface.switchView (EditSession::View::steps);
    EXPECT_FALSE (surface.keyPressed (key ('Z')));
    block();
    EXPECT_EQ (processor.display().padHitCounts[0].load(), 0);
}

TEST_F (SurfacePads, TheRackCycleAndTheMidiPadsButtonEditThePattern)
{
    showPads (3);
    // Striking pad 1 makes the rack show track 1, which is why the cycle set next lands in
    // cycle[1].
    surface.padPanel.key (1).mouseDown (topOf (surface.padPanel.key (1)));
    surface.rack.cycleSlider().setValue (12.0, juce::sendNotificationSync);
    EXPECT_EQ (processor.snapshot().cycle[1], 12);

    const bool before = processor.snapshot().padMidi;
    surface.padPanel.midiPadsButton().onClick();
    EXPECT_NE (processor.snapshot().padMidi, before);
    EXPECT_EQ (surface.padPanel.midiPadsButton().getToggleState(), ! before);
    EXPECT_TRUE (session().canUndo());
}

TEST_F (SurfacePads, ADroppedSoundAssignsThePad)
{
    showPads (3);
    surface.padPanel.key (4).itemDropped ({ juce::var (40), nullptr, {} });
    const auto s = processor.snapshot();
    // Pad 4 is two slots beyond the last of the three tracks, so the pattern grows to five and
    // slot 3 is filled in too.
    EXPECT_EQ (s.tracks, 5);
    EXPECT_EQ (s.lanes[4], 40);
    EXPECT_EQ (surface.padPanel.key (4).getShownName(), processor.getBank().sounds[40].name);
}
} // namespace quarn::testing

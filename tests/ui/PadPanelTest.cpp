/*
 * Drives a real pad panel on a real processor and checks what it shows, what a strike or a dropped
 * sound asks for, and how hits light the pads. Pattern edits go to the processor and reach the
 * pads once `update` hands the panel a new snapshot. Hits travel apart from that: the processor
 * counts them while it runs a block, and `showHits` compares them with what the panel has already
 * seen, at a time the test supplies. Painted results are read back as single pixels.
 */
#include "ui/PadActions.h"
#include "ui/PadKey.h"
#include "ui/PadPanel.h"
#include "ui/PanelFixture.h"

namespace quarn::uitest
{
namespace
{
    struct Hit
    {
        int pad, velocity;
    };

    struct PadPanelTest : PanelRig
    {
        PadPanel panel { processor };
        std::vector<Hit> hits;

        PadPanelTest()
        {
            // The pixel positions in the painting tests, and the pad height of 104, hold for this
            // size only.
            panel.setBounds (0, 0, 824, 575);
            // Strikes are only recorded here; a test that wants the processor to play them puts
            // its own callback in place.
            panel.onPadHit = [this] (int pad, int velocity) { hits.push_back ({ pad, velocity }); };
        }

        void update (int selectedPad = 0) { panel.updatePads (pattern(), selectedPad); }

        // A hit the processor plays and counts, as from MIDI or the mouse.
        void playPad (int pad)
        {
            processor.triggerPad (pad, 100);
            block();
        }
    };

    float distance (juce::Colour a, juce::Colour b)
    {
        // The sum of three channel differences, from 0 for equal colours to 3 for black against
        // white; alpha is left out. The limits 0.05 and 0.3 further down are on this scale.
        return std::abs (a.getFloatRed() - b.getFloatRed()) + std::abs (a.getFloatGreen() - b.getFloatGreen())
             + std::abs (a.getFloatBlue() - b.getFloatBlue());
    }
} // namespace

TEST_F (PadPanelTest, PadsFireOnMouseDownWithTheVelocityOfTheStrikeHeight)
{
    makePattern (4);
    update();
    auto& pad = panel.key (5);
    ASSERT_EQ (pad.getHeight(), 104);
    // The top row of the pad gives the full 127 and the bottom row still gives 1, never 0; y 52,
    // half of 104, gives 63.
    for (const auto& [y, velocity] : { std::pair { 0, 127 }, std::pair { 103, 1 }, std::pair { 52, 63 } })
    {
        hits.clear();
        pad.mouseDown (mouseAt (pad, 40.0f, (float) y));
        ASSERT_EQ (hits.size(), 1u) << "fires before the button comes up";
        EXPECT_EQ (hits[0].pad, 5);
        EXPECT_EQ (hits[0].velocity, velocity) << "y " << y;
        pad.mouseUp (mouseAt (pad, 40.0f, (float) y));
        EXPECT_EQ (hits.size(), 1u) << "release plays nothing";
        EXPECT_EQ (pad.getStrikeVelocity(), restingVelocity);
    }
}

TEST_F (PadPanelTest, OnlyTheLeftButtonStrikes)
{
    makePattern (4);
    auto& pad = panel.key (0);
    pad.mouseDown (mouseAt (pad, 10.0f, 10.0f, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier)));
    EXPECT_TRUE (hits.empty());
}

TEST_F (PadPanelTest, PadsNeverTakeKeyboardFocus)
{
    for (int i = 0; i < padCount; ++i)
    {
        // Two separate settings: the first covers focus in general, the second a click. A pad that
        // took focus would draw key presses away from the component that had it.
        EXPECT_FALSE (panel.key (i).getWantsKeyboardFocus()) << i;
        EXPECT_FALSE (panel.key (i).getMouseClickGrabsKeyboardFocus()) << i;
        EXPECT_EQ (panel.key (i).getName(), "Pad " + juce::String (i + 1));
    }
    EXPECT_EQ (panel.getName(), "Performance pad grid");
}

TEST_F (PadPanelTest, PadsShowTheirTracksSoundsAndBeyondTheTracksTheDefaultPadSounds)
{
    makePattern (3);
    update();
    EXPECT_EQ (panel.key (0).getShownName(), "Sound 20");
    EXPECT_EQ (panel.key (2).getShownName(), "Sound 22");
    EXPECT_EQ (panel.key (2).getTooltip(),
               "Track 3  /  Sound 22. Strike higher for more velocity. Drop a sound to assign.");
    for (int i = 3; i < padCount; ++i)
    {
        const auto expected = "Sound " + juce::String (defaultPadLanes[(size_t) i]);
        EXPECT_EQ (panel.key (i).getShownName(), expected) << i;
        // Compared by address: the pad points at the bank's own entry and holds no copy.
        EXPECT_EQ (panel.key (i).getSound(), &bank->sounds[(size_t) defaultPadLanes[(size_t) i]]) << i;
    }
}

TEST_F (PadPanelTest, AnAudioTrackPadShowsAudioClipAndItsClipName)
{
    makePattern (3);
    makeAudioTrack (1, "Break loop");
    // A region without media still makes the pad an audio pad, with "Empty audio" in place of the
    // clip name. Tracks 1 and 2 keep their sound lanes 21 and 22, but the region wins.
    makeAudioTrack (2, {});
    update();
    EXPECT_TRUE (panel.key (1).showsAudioClip());
    EXPECT_EQ (panel.key (1).getSound(), nullptr);
    EXPECT_EQ (panel.key (1).getShownName(), "Break loop");
    EXPECT_TRUE (panel.key (1).getTooltip().startsWith ("Audio clip  /  "));
    EXPECT_EQ (panel.key (2).getShownName(), "Empty audio");
    EXPECT_EQ (panel.key (2).getTooltip(), "Audio clip  /  Empty audio");
    EXPECT_FALSE (panel.key (0).showsAudioClip());

    // The audio pad has no waveform: its peaks are all zero.
    for (float p : panel.key (1).getPeaks())
        EXPECT_EQ (p, 0.0f);
}

TEST_F (PadPanelTest, WaveformsAreWorkedOutOnlyWhenAPadsSoundChanges)
{
    makePattern (3);
    update();
    const auto before = panel.key (0).getPeaks();
    EXPECT_EQ (before, computePadPeaks (bank->sounds[20]));

    // Alter the sound's audio behind the panel's back: a refresh with the same
    // sound keeps the outline it has.
    auto& samples = bank->sounds[20].samples[0];
    // Silence with a single full sample at the end gives an outline that can't be mistaken for the
    // old burst: entry 119 is 1 and entry 0 is 0.
    std::fill (samples.begin(), samples.end(), 0.0f);
    samples.back() = 1.0f;
    update();
    EXPECT_EQ (panel.key (0).getPeaks(), before);

    // Another sound, then the first one again: both are drawn afresh.
    processor.edit ([] (Sequence& s) { s.lanes[0] = 30; });
    // This update in between matters: without it the pad would go from sound 20 to sound 20, see
    // no change and keep its old outline.
    update();
    EXPECT_EQ (panel.key (0).getPeaks(), computePadPeaks (bank->sounds[30]));
    processor.edit ([] (Sequence& s) { s.lanes[0] = 20; });
    update();
    EXPECT_EQ (panel.key (0).getPeaks()[119], 1.0f);
    EXPECT_EQ (panel.key (0).getPeaks()[0], 0.0f);
}

TEST_F (PadPanelTest, StrikingAPadBeyondTheTracksPlaysItAndLeavesTheSelectedTrack)
{
    makePattern (3);
    session.setSelectedTrack (1);
    // Replaces the recording callback, so that the strike runs through the processor and the
    // session.
    panel.onPadHit = [this] (int pad, int velocity) { strikePad (processor, session, pad, velocity); };
    update();
    panel.key (10).mouseDown (mouseAt (panel.key (10), 20.0f, 0.0f));
    // The hit count is read after a processed block, since the strike is made outside the audio
    // callback.
    block();
    EXPECT_EQ (processor.display().padHitCounts[10].load(), 1) << "the processor played pad 11";
    EXPECT_EQ (session.selectedPad(), 10);
    EXPECT_EQ (session.selectedTrack(), 1);
    EXPECT_EQ (pattern().tracks, 3) << "a strike creates no track";

    panel.key (2).mouseDown (mouseAt (panel.key (2), 20.0f, 0.0f));
    EXPECT_EQ (session.selectedPad(), 2);
    EXPECT_EQ (session.selectedTrack(), 2) << "a pad with a track selects it";
}

TEST_F (PadPanelTest, AHitLightsItsPadFor116Milliseconds)
{
    makePattern (4);
    update();
    panel.showHits (1000);
    playPad (2);
    // Two hits between two refreshes still give one light on one pad.
    playPad (2);
    panel.showHits (1000);
    for (int i = 0; i < padCount; ++i)
        EXPECT_EQ (panel.key (i).isFlashing(), i == 2) << i;
    // Lit at 1000, the pad is still on at 1115 and off at exactly 1000 + 116 = 1116.
    panel.showHits (1115);
    EXPECT_TRUE (panel.key (2).isFlashing());
    panel.showHits (1116);
    EXPECT_FALSE (panel.key (2).isFlashing());

    // A new hit while lit starts the light again.
    playPad (2);
    panel.showHits (2000);
    playPad (2);
    // The light runs from the refresh that notices the hit. The first would end at 2116, the
    // second moves the end to 2100 + 116 = 2216, so 2200 is still lit.
    panel.showHits (2100);
    panel.showHits (2200);
    EXPECT_TRUE (panel.key (2).isFlashing());
    panel.showHits (2216);
    EXPECT_FALSE (panel.key (2).isFlashing());
}

TEST_F (PadPanelTest, HitsBeforeThePanelOpenedDoNotLightIt)
{
    playPad (7);
    // Built after the hit, so the count it finds has to be taken as already seen.
    PadPanel fresh (processor);
    fresh.showHits (5000);
    EXPECT_FALSE (fresh.key (7).isFlashing());
}

TEST_F (PadPanelTest, HitsWhileThePanelWasHiddenDoNotLightItWhenItShows)
{
    // A JUCE component starts out invisible, so it is shown first to make the hiding a real change
    // of visibility.
    panel.setVisible (true);
    panel.setVisible (false);
    playPad (3);
    panel.setVisible (true);
    panel.showHits (5000);
    EXPECT_FALSE (panel.key (3).isFlashing());
    // A hit after the panel is back must light as usual, so catching up on the count hasn't muted
    // the pad.
    playPad (3);
    panel.showHits (5040);
    EXPECT_TRUE (panel.key (3).isFlashing());
}

TEST_F (PadPanelTest, ALitPadIsDrawnInItsAccent)
{
    makePattern (4);
    update();
    const auto accent = juce::Colour (0xFF73E0D1); // pad 3's palette colour
    const auto centre = panel.key (2).getBounds().getCentre();
    const auto idle = paintOf (panel).getPixelAt (centre.x, centre.y - 30);
    playPad (2);
    panel.showHits (10);
    const auto lit = paintOf (panel).getPixelAt (centre.x, centre.y - 30);
    EXPECT_LT (distance (lit, accent), distance (idle, accent));
}

TEST_F (PadPanelTest, ASoundDroppedOnPad5OfAThreeTrackPatternAssignsIt)
{
    makePattern (3);
    panel.onPadAssign = [this] (int pad, int sound) { session.assignPad (pad, sound); };
    update();
    auto& pad = panel.key (4);
    // A drag carries the sound's bank index as an integer; a text or an empty value is refused.
    const juce::DragAndDropTarget::SourceDetails drag (juce::var (77), nullptr, {});
    EXPECT_TRUE (pad.isInterestedInDragSource (drag));
    EXPECT_FALSE (pad.isInterestedInDragSource ({ juce::var ("Kick"), nullptr, {} }));
    EXPECT_FALSE (pad.isInterestedInDragSource ({ juce::var(), nullptr, {} }));

    pad.itemDragEnter (drag);
    EXPECT_TRUE (pad.isDropHover());
    pad.itemDropped (drag);
    EXPECT_FALSE (pad.isDropHover());

    const auto s = pattern();
    // Pad 4 needs tracks 3 and 4, so the pattern grows from 3 tracks to 5 in one drop.
    EXPECT_EQ (s.tracks, 5);
    EXPECT_EQ (s.lanes[3], defaultPadLanes[3]) << "the track between gets its default pad sound";
    EXPECT_EQ (s.lanes[4], 77);
    EXPECT_EQ (session.selectedPad(), 4);
    EXPECT_EQ (session.selectedTrack(), 4);
    EXPECT_EQ (link.auditions, std::vector<int> { 4 });

    // The drop changed the pattern, not the panel, so the new name shows only after an update.
    update (4);
    EXPECT_EQ (panel.key (4).getShownName(), "Sound 77");
}

TEST_F (PadPanelTest, ADragThatLeavesClearsTheDropHighlight)
{
    const juce::DragAndDropTarget::SourceDetails drag (juce::var (3), nullptr, {});
    panel.key (0).itemDragEnter (drag);
    panel.key (0).itemDragExit (drag);
    EXPECT_FALSE (panel.key (0).isDropHover());
}

TEST_F (PadPanelTest, TheMidiPadsButtonShowsThePatternsMappingAndAsksToToggleIt)
{
    makePattern (2);
    int toggles = 0;
    panel.onMidiPadsToggle = [&toggles] { ++toggles; };
    update();
    EXPECT_FALSE (panel.midiPadsButton().getToggleState());
    processor.edit ([] (Sequence& s) { s.padMidi = true; });
    update();
    EXPECT_TRUE (panel.midiPadsButton().getToggleState());
    // A refresh that set the button with a click notification would itself ask for a toggle.
    EXPECT_EQ (toggles, 0) << "showing the state is no click";
    panel.midiPadsButton().onClick();
    EXPECT_EQ (toggles, 1);
    EXPECT_TRUE (panel.midiPadsButton().getTooltip().startsWith ("Map MIDI channel 10"));
}

TEST_F (PadPanelTest, TheRecordDotShowsOnlyWhileRecordingIsArmed)
{
    makePattern (2);
    update();
    const auto dot = juce::Colour (0xFFFC757B);
    EXPECT_GT (distance (paintOf (panel).getPixelAt (13, 555), dot), 0.3f);
    // No update follows, so the dot has to be read from the processor's recording state while
    // painting.
    processor.setRecording (true);
    EXPECT_LT (distance (paintOf (panel).getPixelAt (13, 555), dot), 0.05f);
}

TEST_F (PadPanelTest, TheOverdubLineLooksTheSameArmedOrNot)
{
    makePattern (2);
    update();
    // Spans x 515 to 808 and so leaves out the record dot at x 13, which does change.
    const juce::Rectangle<int> overdub (824 - 309, 540, 294, 29);
    const auto before = paintOf (panel).getClippedImage (overdub);
    processor.setRecording (true);
    const auto armed = paintOf (panel).getClippedImage (overdub);
    int differing = 0;
    for (int y = 0; y < overdub.getHeight(); ++y)
        for (int x = 0; x < overdub.getWidth(); ++x)
            differing += before.getPixelAt (x, y) != armed.getPixelAt (x, y);
    EXPECT_EQ (differing, 0);
}

TEST_F (PadPanelTest, TheSelectedPadIsOutlined)
{
    makePattern (4);
    update (0);
    const auto edgeOf = [this] (int pad) {
        const auto b = panel.key (pad).getBounds();
        // One pixel inside the left edge at half height, where the outline runs.
        return paintOf (panel).getPixelAt (b.getX() + 1, b.getCentreY());
    };
    const auto unselected = edgeOf (1);
    update (1);
    const auto selected = edgeOf (1);
    EXPECT_EQ (panel.currentPad(), 1);
    EXPECT_LT (distance (selected, juce::Colour (0xFFFFC774)), distance (unselected, juce::Colour (0xFFFFC774)));
}
} // namespace quarn::uitest

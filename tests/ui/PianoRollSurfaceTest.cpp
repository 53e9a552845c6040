/*
 * Checks the roll inside the whole surface: which view may open, whether mouse and wheel events
 * reach the roll, and whether its scroll bars, combo boxes and pixels follow its state. Events go
 * in at the surface and are read back from the session, the processor's snapshot and the roll's
 * controls. The roll takes input in the MIDI view, so the tests build a pattern, select a track
 * without a clip and switch the view before they press. Combo boxes and scroll bars are set with
 * synchronous notification, so their effect is complete when the next line checks it.
 */
#include "ui/SurfaceFixture.h"

#include "clips/AudioRegion.h"
#include "support/MouseEvents.h"
#include "support/ProcessorAccess.h"

#include <algorithm>
#include <cmath>

namespace quarn::testing
{
namespace
{
    juce::MouseEvent mouseOn (juce::Component& c, juce::Point<int> p, juce::ModifierKeys mods)
    {
        return quarntest::mouseEvent (c, p.toFloat(), mods);
    }

    // Carries the helpers for pressing in the roll through the surface, with the roll's layout at
    // its 752 px width.
    struct RollInSurface : SurfaceTest
    {
        const juce::ModifierKeys left { juce::ModifierKeys::leftButtonModifier };
        const juce::ModifierKeys right { juce::ModifierKeys::rightButtonModifier };

        // Press and release go together, so each call is a finished gesture and can leave at most
        // the entry of that one press.
        void pressAt (juce::Point<int> p, juce::ModifierKeys mods)
        {
            surface.mouseDown (mouseOn (surface, p, mods));
            surface.mouseUp (mouseOn (surface, p, mods));
        }
        juce::Point<int> cell (int column, int row) const
        {
            // 20 px into a 47 px column and 6 px into a 13 px row is well inside the cell, clear
            // of the lines and of the right end of a one-step note, where a press would resize.
            return { roll::columnX (column, 752) + 20, roll::rowY (row) + 6 };
        }
        PianoRollState& state() { return surface.pianoRoll().getState(); }
        // A new snapshot is taken on each call, so the step read is the current one even after
        // several edits.
        Step stepAt (int track, int position) { return processor.snapshot().stepAt (track, position); }
    };

    TEST_F (RollInSurface, TheMidiViewOpensOnlyForATrackWithoutAClip)
    {
        makePattern (3, 32);
        // The clip is put in through the processor, past the session, which is then refreshed
        // before it has to decide on a view.
        processor.edit ([] (Sequence& s) { s.regions[1] = std::make_shared<AudioRegion>(); });
        session().refresh();

        session().setSelectedTrack (1);
        surface.switchView (EditSession::View::midi);
        // Asking for the MIDI view on a clip track ends in the audio view, and the roll's controls
        // stay hidden.
        EXPECT_EQ (session().view(), EditSession::View::audio);
        EXPECT_FALSE (surface.pianoRoll().getControls().timeline.isVisible());

        session().setSelectedTrack (2);
        surface.switchView (EditSession::View::midi);
        EXPECT_EQ (session().view(), EditSession::View::midi);
        EXPECT_TRUE (surface.pianoRoll().getControls().timeline.isVisible());

        // Removing the last track while the MIDI view is open must close it without a further
        // request. Asking for it again afterwards changes nothing either.
        makePattern (0, 32);
        EXPECT_EQ (session().view(), EditSession::View::steps);
        surface.switchView (EditSession::View::midi);
        EXPECT_EQ (session().view(), EditSession::View::steps);
        EXPECT_FALSE (surface.tabs.midi.isEnabled());
        EXPECT_FALSE (surface.pianoRoll().getControls().timeGrid.isVisible());
    }

    TEST_F (RollInSurface, PressesReachTheRollOnlyInTheMidiView)
    {
        makePattern (2, 32);
        session().setSelectedTrack (0);
        pressAt (cell (5, 10), left);
        EXPECT_FALSE (stepAt (0, 5).on); // the Steps view ignores the work area here

        surface.switchView (EditSession::View::midi);
        pressAt (cell (5, 10), left);
        EXPECT_TRUE (stepAt (0, 5).on);
        EXPECT_EQ (stepAt (0, 5).pitch, 58);
        // One entry after two presses at the same point shows that the press in the Steps view
        // recorded nothing.
        EXPECT_EQ (session().undoStack().size(), 1u);
        pressAt (cell (5, 10), right);
        EXPECT_FALSE (stepAt (0, 5).on);
        EXPECT_EQ (session().undoStack().size(), 2u);
        EXPECT_TRUE (surface.bottom.undo.isEnabled());
    }

    TEST_F (RollInSurface, EnteringTheViewAndChoosingABlockScrollTheRoll)
    {
        makePattern (1, 64);
        session().setSelectedTrack (0);
        // 37 / 16 gives block 2, counted from zero, whose first step is 32. Entering the view has
        // to bring that block into the window.
        surface.selectAt (0, 37); // editing block 2
        surface.switchView (EditSession::View::midi);
        EXPECT_EQ (state().firstStep, 32);

        // The ids of the block box count from one, so id 2 is block 1, which starts at step 16.
        // The time scroll bar must follow the window there.
        surface.tabs.block.setSelectedId (2, juce::sendNotificationSync);
        EXPECT_EQ (state().firstStep, 16);
        EXPECT_EQ (processor.snapshot().bar, 1);
        EXPECT_EQ (surface.pianoRoll().getControls().timeline.getCurrentRangeStart(), 16.0);
    }

    TEST_F (RollInSurface, ScrollBarsAndCombosMoveTheWindow)
    {
        makePattern (1, 64);
        session().setSelectedTrack (0);
        surface.switchView (EditSession::View::midi);
        auto& controls = surface.pianoRoll().getControls();
        // The window spans two octaves: the lowest pitch 48 is C2 and the top row, 72, is C4.
        EXPECT_EQ (controls.pitchRange.getText(), "C2 - C4");

        controls.timeline.setCurrentRangeStart (40.0, juce::sendNotificationSync);
        EXPECT_EQ (state().firstStep, 40);
        // The pitch bar runs from the top down, so its start is 103 minus the lowest pitch: 103 -
        // 60 = 43 gives 60, and 0 is the highest window.
        controls.pitchBar.setCurrentRangeStart (103.0 - 60.0, juce::sendNotificationSync);
        EXPECT_EQ (state().lowestPitch, 60);
        EXPECT_EQ (controls.pitchRange.getText(), "C3 - C5");
        controls.pitchRange.setSelectedId (10, juce::sendNotificationSync);
        EXPECT_EQ (state().lowestPitch, 103);
        EXPECT_EQ (controls.pitchBar.getCurrentRangeStart(), 0.0);
        controls.timeGrid.setSelectedId (3, juce::sendNotificationSync);
        EXPECT_EQ (state().timeGrid, 3);
    }

    TEST_F (RollInSurface, WheelOverTheRollScrollsItAndElsewhereNot)
    {
        makePattern (1, 64);
        session().setSelectedTrack (0);
        surface.switchView (EditSession::View::midi);
        juce::MouseWheelDetails wheel { 0.0f, 1.0f, false, false, false };
        surface.mouseWheelMove (mouseOn (surface, cell (4, 4), {}), wheel);
        // One wheel unit moves the window by 12 pitches, 48 to 60. The second event lies left of
        // the roll and must leave it at 60.
        EXPECT_EQ (state().lowestPitch, 60);
        surface.mouseWheelMove (mouseOn (surface, { 100, 400 }, {}), wheel);
        EXPECT_EQ (state().lowestPitch, 60);
        // Shift turns the vertical wheel into time, and a negative delta goes forward, from step 0
        // to 12.
        surface.mouseWheelMove (mouseOn (surface, cell (4, 4), juce::ModifierKeys::shiftModifier),
                                { 0.0f, -1.0f, false, false, false });
        EXPECT_EQ (state().firstStep, 12);
    }

    TEST_F (RollInSurface, KeysAndNotesAuditionTheirPitchOnTheSelectedTrack)
    {
        // The engine has to be prepared before processBlock, since the test judges the audition by
        // the voices that a rendered block leaves sounding.
        processor.setRateAndBufferSizeDetails (48000.0, 256);
        processor.prepareToPlay (48000.0, 256);
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        makePattern (3, 32);
        session().setSelectedTrack (2);
        surface.switchView (EditSession::View::midi);
        // The playback rates of the voices sounding on a track after a press.
        const auto ratesAfterPress = [&] (juce::Point<int> p, int track) {
            pressAt (p, left);
            // One block is rendered after the press, so the pool is read once the engine has had
            // the chance to start the voice.
            processor.processBlock (buffer, midi);
            const auto& voices = ProcessorTestAccess::engine (processor).voicePool();
            std::vector<double> rates;
            // Slots below the high-water mark can be empty, so those without a sample are skipped,
            // as are voices of other tracks.
            for (int slot = 0; slot < voices.highWaterMark(); ++slot)
                if (voices.voice (slot).sample != nullptr && voices.voice (slot).track == track)
                    rates.push_back (voices.voice (slot).rate);
            return rates;
        };

        const auto key = ratesAfterPress ({ 240, roll::rowY (24) + 6 }, 2); // the keyboard's top key: 72
        ASSERT_EQ (key.size(), 1u);
        // Two rates are expected because the key's voice, started one block earlier, is still
        // sounding next to the new one.
        const auto note = ratesAfterPress (cell (3, 12), 2); // a new note of pitch 60: an octave lower
        ASSERT_EQ (note.size(), 2u);
        // The order of the slots is left open, so any voice may be the new one. Its rate must be
        // half the key's, as 60 lies 12 semitones below 72.
        EXPECT_TRUE (
            std::any_of (note.begin(), note.end(), [&] (double r) { return std::abs (r * 2.0 - key[0]) < 1e-9; }));
        EXPECT_TRUE (ratesAfterPress (cell (3, 12), 0).empty()); // only the selected track sounds
    }

    TEST_F (RollInSurface, TheSurfacePaintsTheRollInTheMidiView)
    {
        makePattern (1, 32);
        session().setSelectedTrack (0);
        // Each call paints the surface anew, so the same pixel can be compared before and after
        // the switch.
        const auto rowPixel = [this] {
            return paintSurface().getPixelAt (roll::columnX (1, 752) + 20, roll::rowY (1) + 6);
        };
        const auto before = rowPixel();
        surface.switchView (EditSession::View::midi);
        EXPECT_NE (rowPixel(), before);
        EXPECT_EQ (rowPixel(), juce::Colour (0xff101728)); // C#2's row
    }
} // namespace
} // namespace quarn::testing

/*
 * Exercises the whole Surface, and once the Editor around it, against a real processor. Input
 * takes three routes: slider and button callbacks called directly, edits made on the processor
 * that show after a session refresh or a timerCallback, and display values written through
 * ProcessorTestAccess that the timer polls. The version number and undo stack tell apart pattern
 * edits, plain position changes and mere refreshes. Later tests compare painted pixels and
 * recorded repaint areas, so they depend on the layout's coordinates. Some table tests need no
 * Surface at all.
 */
#include "ui/SurfaceFixture.h"

#include "clips/AudioRegion.h"
#include "library/Programs.h"
#include "support/ProcessorAccess.h"
#include "ui/Drawing.h"
#include "ui/Editor.h"
#include "ui/Fonts.h"
#include "ui/LevelMeters.h"
#include "ui/Palette.h"

namespace quarn::testing
{
using Box = juce::Rectangle<int>;

// What a click runs (Button::triggerClick would post it to a message loop).
void click (juce::Button& button)
{
    // An ASSERT in a helper leaves only the helper. The test itself runs on after a missing
    // callback, so later checks may fail as a result.
    ASSERT_TRUE (button.onClick != nullptr);
    button.onClick();
}

TEST_F (SurfaceTest, EditorWindowSizesScaleAndPlaceTheSurface)
{
    // The Editor builds a Surface of its own on the same processor; the fixture's Surface isn't
    // the one resized here.
    Editor editor (processor);
    struct Case
    {
        int w, h, surfaceWidth;
        float scale;
        Box about, workArea;
    };
    // The last window is 0.8 of the base size both ways, so the Surface keeps its 1280 by 800
    // layout and the same boxes as in the first case.
    const Case cases[] { { 1280, 800, 1280, 1.0f, { 1185, 24, 68, 32 }, { 224, 138, 824, 575 } },
                         { 1920, 800, 1920, 1.0f, { 1825, 24, 68, 32 }, { 224, 138, 1464, 575 } },
                         { 1024, 640, 1280, 0.8f, { 1185, 24, 68, 32 }, { 224, 138, 824, 575 } } };
    for (const auto& c : cases)
    {
        editor.setSize (c.w, c.h);
        auto& s = editor.getSurface();
        EXPECT_EQ (s.getBounds(), Box (0, 0, c.surfaceWidth, 800)) << c.w;
        EXPECT_EQ (s.header.about.getBounds(), c.about) << c.w;
        // The grid shares the work area's corner and width but is only 478 of its 575 high.
        EXPECT_EQ (s.stepGrid.getBounds(), c.workArea.withHeight (478)) << c.w;
        // The window's corner is the Surface's corner: no offset, no margin.
        const auto corner = s.getLocalPoint (&editor, juce::Point<int> (c.w, c.h));
        EXPECT_NEAR (corner.x, c.surfaceWidth, 1) << c.w;
        EXPECT_NEAR (corner.y, 800, 1) << c.w;
        EXPECT_EQ (editor.getAboutPanel()->getBounds(), s.getBounds());
    }
}

TEST_F (SurfaceTest, NoTracksFallsBackToStepsAndHidesTheKnobs)
{
    makePattern (0, 16);
    // Neither the MIDI view nor track 5 is valid without tracks. They are set first so that the
    // refresh has something to correct.
    session().setView (EditSession::View::midi);
    session().setSelectedTrack (5);
    session().refresh();
    EXPECT_EQ (session().view(), EditSession::View::steps);
    EXPECT_EQ (session().selectedTrack(), 0);
    EXPECT_FALSE (surface.tabs.midi.isEnabled());
    EXPECT_FALSE (surface.tabs.dragMidi.isEnabled());
    for (auto& knob : surface.knobs.knobs)
        EXPECT_FALSE (knob.isVisible());
    surface.switchView (EditSession::View::audio); // nothing to show, nothing to crash
    paintSurface();
}

TEST_F (SurfaceTest, SelectingAPositionInAnotherBlockMovesTheBlockWithoutHistory)
{
    makePattern (4, 48);
    ASSERT_EQ (processor.snapshot().bar, 0);
    const int version = processor.getVersion();
    // Step 37 is 2 * 16 + 5, so the bar becomes 2, the selected step 5, and the block combo shows
    // id 3, one above the bar.
    surface.selectAt (2, 37);
    EXPECT_EQ (processor.snapshot().bar, 2);
    // The bar is part of the pattern, so moving it costs one version, yet it leaves nothing to
    // undo.
    EXPECT_EQ (processor.getVersion(), version + 1);
    EXPECT_TRUE (session().undoStack().empty());
    EXPECT_EQ (session().selectedTrack(), 2);
    EXPECT_EQ (session().selectedStep(), 5);
    EXPECT_EQ (surface.tabs.block.getSelectedId(), 3);
}

TEST_F (SurfaceTest, KnobsShowTheSelectedStepPerView)
{
    makePattern (2, 16);
    processor.edit ([] (Sequence& s) {
        auto& step = s.pageForWrite (0)[1][3];
        // The order is on, velocity, probability, micro shift, ratchet, pitch, length. The values
        // all differ, so a knob bound to the wrong field is caught.
        step = { true, 90, 55, -12, 3, 72, 5 };
    });
    session().setSelectedTrack (1);
    session().setSelectedStep (3);
    session().refresh();
    auto& k = surface.knobs.knobs;
    EXPECT_EQ ((int) k[0].getValue(), 90);
    EXPECT_EQ ((int) k[1].getValue(), 55);
    EXPECT_EQ ((int) k[2].getValue(), -12);
    EXPECT_EQ ((int) k[3].getValue(), 3);
    EXPECT_TRUE (k[3].isVisible());
    EXPECT_EQ (k[2].getTextFromValue (k[2].getValue()), "-12 ms");

    // The same step now feeds other knobs: pitch 72, velocity 90 and length 5. Velocity thus moves
    // from the first knob to the second, and the ranges and bounds have to change along with it.
    surface.switchView (EditSession::View::midi);
    EXPECT_EQ ((int) k[0].getValue(), 72);
    EXPECT_EQ ((int) k[1].getValue(), 90);
    EXPECT_EQ ((int) k[2].getValue(), 5);
    EXPECT_EQ (k[0].getMaximum(), 127.0);
    EXPECT_EQ (k[2].getMaximum(), 16.0);
    EXPECT_TRUE (k[2].isVisible());
    EXPECT_FALSE (k[3].isVisible());
    EXPECT_EQ (k[0].getBounds(), Box (240, 655, 58, 56));

    surface.switchView (EditSession::View::pads);
    for (auto& knob : k)
        EXPECT_FALSE (knob.isVisible());
}

TEST_F (SurfaceTest, KnobDragRecordsOneEntryAndTurnsTheStep)
{
    makePattern (2, 16);
    session().setSelectedTrack (0);
    session().setSelectedStep (2);
    session().refresh();
    auto& velocity = surface.knobs.knobs[0];
    // No mouse is involved, so the test calls the drag callbacks itself. The value changes between
    // them share one undo entry, and the pattern ends at the last value, 30.
    velocity.onDragStart();
    velocity.setValue (40.0, juce::sendNotificationSync);
    velocity.setValue (30.0, juce::sendNotificationSync);
    velocity.onDragEnd();
    EXPECT_EQ (session().undoStack().size(), 1u);
    EXPECT_EQ (processor.snapshot().stepAt (0, 2).vel, 30);
    velocity.setValue (20.0, juce::sendNotificationSync); // a change outside a drag records its own
    EXPECT_EQ (session().undoStack().size(), 2u);
}

TEST_F (SurfaceTest, LengthAndSwingDragsRecordOneEntryAndUndoToTheStart)
{
    // Pairs a slider with a function that reads its value from the pattern. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    struct Row
    {
        juce::Slider& slider;
        int (*read) (const Sequence&);
    };
    const Row rows[] = {
        { surface.tabs.length, [] (const Sequence& s) { return s.length(); } },
        { surface.tabs.swing, [] (const Sequence& s) { return s.swing; } },
    };
    for (const auto& r : rows)
    {
        makePattern (2, 16);
        // Both rows run in one fixture, so the first row's entries have to go before the second
        // row counts its own.
        session().clearHistory();
        // Read before the drag starts; both undo steps together have to lead back to this value.
        const int before = r.read (processor.snapshot());
        ASSERT_TRUE (r.slider.onDragStart != nullptr && r.slider.onDragEnd != nullptr);
        r.slider.onDragStart();
        for (const double v : { 20.0, 24.0, 31.0, 40.0 })
            r.slider.setValue (v, juce::sendNotificationSync);
        r.slider.onDragEnd();
        EXPECT_EQ (session().undoStack().size(), 1u) << r.slider.getName();
        EXPECT_EQ (r.read (processor.snapshot()), 40);

        r.slider.setValue (48.0, juce::sendNotificationSync); // a typed value records its own
        EXPECT_EQ (session().undoStack().size(), 2u);
        // The first move back takes 48 to 40, the second takes 40 to the value before the drag.
        // The values in between, 20, 24 and 31, must not come up as steps of their own.
        session().historyMove (false);
        session().historyMove (false);
        EXPECT_EQ (r.read (processor.snapshot()), before) << r.slider.getName();
    }
}

TEST_F (SurfaceTest, RefreshesRecordNoHistoryAndChangeNothing)
{
    makePattern (3, 32);
    processor.edit ([] (Sequence& s) { s.swing = 30; });
    session().refresh();
    const int version = processor.getVersion();
    // A refresh writes the pattern's values into the sliders. If that set off their change
    // callbacks, each pass would edit the pattern, and the version or the undo stack would show
    // it.
    for (int i = 0; i < 100; ++i)
        surface.refresh();
    for (int i = 0; i < 100; ++i)
        session().refresh();
    EXPECT_TRUE (session().undoStack().empty());
    EXPECT_EQ (processor.getVersion(), version);
    EXPECT_EQ ((int) surface.tabs.swing.getValue(), 30);
    EXPECT_EQ ((int) surface.tabs.length.getValue(), 32);
}

TEST_F (SurfaceTest, ArmingRecRecordsHistoryOnce)
{
    makePattern (2, 16);
    click (surface.header.rec);
    EXPECT_TRUE (processor.transport().recordArmed.load());
    EXPECT_TRUE (surface.header.rec.getToggleState());
    EXPECT_EQ (session().undoStack().size(), 1u);
    click (surface.header.rec);
    EXPECT_FALSE (processor.transport().recordArmed.load());
    // Disarming adds nothing, so the single entry is the one from arming.
    EXPECT_EQ (session().undoStack().size(), 1u);
}

TEST (SurfaceText, SyncButtonReadsTheClock)
{
    // The first flag wins over the others, the second gives Internal even when the third is true,
    // and the third decides between Host sync and Internal.
    EXPECT_EQ (syncButtonText (true, false, true), "MIDI only");
    EXPECT_EQ (syncButtonText (false, true, true), "Internal");
    EXPECT_EQ (syncButtonText (false, false, true), "Host sync");
    EXPECT_EQ (syncButtonText (false, false, false), "Internal");
}

TEST_F (SurfaceTest, SyncButtonAndTransportFollowThePattern)
{
    processor.edit ([] (Sequence& s) { s.midiOnly = true; });
    // The edit bypassed the session, so it is the timer that has to notice the new version and
    // refresh the header.
    surface.timerCallback();
    EXPECT_EQ (surface.header.sync.getButtonText(), "MIDI only");
    EXPECT_FALSE (surface.header.play.isEnabled());
    EXPECT_FALSE (surface.header.rec.isEnabled());
    processor.edit ([] (Sequence& s) {
        s.midiOnly = false;
        s.host = false;
    });
    surface.timerCallback();
    EXPECT_EQ (surface.header.sync.getButtonText(), "Internal");
    EXPECT_TRUE (surface.header.play.isEnabled());
    EXPECT_TRUE (surface.header.tempo.isVisible());
}

TEST_F (SurfaceTest, HostProgramChangeShowsWithinOneTick)
{
    surface.timerCallback();
    processor.setCurrentProgram (5);
    surface.timerCallback();
    EXPECT_EQ (surface.displayed().program, 5);
    // The combo's ids are one above the program number, because JUCE keeps id 0 for no selection.
    // Program 5 is id 6, and 53 is id 54.
    EXPECT_EQ (surface.header.programCombo.getSelectedId(), 6);
    processor.setCurrentProgram (13 + 40); // a groove in another bank
    surface.timerCallback();
    EXPECT_EQ (surface.header.programCombo.getSelectedId(), 54);
    EXPECT_EQ (surface.header.bankCombo.getSelectedId(), programCatalogue().bankIndex (53) + 1);
}

TEST_F (SurfaceTest, PresetStepsFromTheProgramWhenATitleShows)
{
    processor.setCurrentProgram (3);
    // The title replaces the program's name in the combo but leaves the program number at 3. Next
    // therefore goes to 4, and two steps back end at 2.
    processor.edit ([] (Sequence& s) { s.setTitle ("My preset"); });
    surface.timerCallback();
    EXPECT_EQ (surface.header.programCombo.getText(), "My preset");
    click (surface.header.next);
    EXPECT_EQ (processor.snapshot().program, 4);
    click (surface.header.previous);
    click (surface.header.previous);
    EXPECT_EQ (processor.snapshot().program, 2);
}

TEST_F (SurfaceTest, MetersLightTheirSegmentsByLevel)
{
    surface.setSize (1920, 800);                                     // meters half the extra width along
    quarn::ProcessorTestAccess::display (processor).peakLeft = 0.5f; // -6.02 dB: segments 0..35 lit
    quarn::ProcessorTestAccess::display (processor).peakRight = 0.0f;
    surface.timerCallback();
    const auto image = paintSurface();
    const auto& l = surface.layout();
    auto segment = [&] (int meter, int j) {
        // Samples a point inside segment j, 4 pixels in and 5 down, with the same 9.5 pixel
        // spacing, cut to whole pixels, that the drawing uses.
        return image.getPixelAt (l.meterX + (int) (9.5f * (float) j) + 4, (meter == 0 ? 749 : 769) + 5);
    };
    EXPECT_EQ (segment (0, 0), ui::accentTeal);
    // Each of the 40 segments covers 1.5 dB from -60 up. At -6.02 dB segment 35, which starts at
    // -7.5, is lit, and segment 36, which starts at -6, is not. The colour changes from teal to
    // orange between 32 and 33.
    EXPECT_EQ (segment (0, 32), ui::accentTeal);
    EXPECT_EQ (segment (0, 33), ui::accentOrange);
    EXPECT_EQ (segment (0, 35), ui::accentOrange);
    EXPECT_EQ (segment (0, 36), juce::Colour (0xff2e394f));
    for (const int j : { 0, 20, 39 })
        EXPECT_EQ (segment (1, j), juce::Colour (0xff2e394f));
    // The meters paint the card's own gradient: no seam at their edges.
    for (const int y : { 746, 765, 790 })
    {
        // Compares the pixel just outside the meters' area with the one just inside, on the left
        // edge and then on the right.
        EXPECT_EQ (image.getPixelAt (l.meters.getX() - 1, y), image.getPixelAt (l.meters.getX(), y)) << y;
        EXPECT_EQ (image.getPixelAt (l.meters.getRight(), y), image.getPixelAt (l.meters.getRight() - 1, y)) << y;
    }

    quarn::ProcessorTestAccess::display (processor).peakLeft = 2.0f; // clipping: the top segments in red
    surface.timerCallback();
    const auto loud = paintSurface();
    EXPECT_EQ (loud.getPixelAt (l.meterX + (int) (9.5f * 39) + 4, 754), juce::Colour (0xffff7e79));
}

TEST (LevelMeters, LevelRuleHasAFloorForSilence)
{
    EXPECT_FLOAT_EQ (ui::meterLevel (0.0f), -60.0f);
    // Silence has no finite level in decibels, so anything this small is held at -60.
    EXPECT_FLOAT_EQ (ui::meterLevel (1e-9f), -60.0f);
    EXPECT_NEAR (ui::meterLevel (0.5f), -6.0206f, 1e-3);
    // The key runs from -30 for silence to 0 for full scale, far coarser than the level itself.
    EXPECT_EQ (ui::meterChangeKey (0.0f), -30);
    EXPECT_EQ (ui::meterChangeKey (1.0f), 0);
    // A segment lights only above its lower edge, not on it: segment 0 starts at -60 and segment
    // 39 at -60 + 39 * 1.5 = -1.5.
    EXPECT_FALSE (ui::meterSegmentLit (0, -60.0f));
    EXPECT_TRUE (ui::meterSegmentLit (0, -59.9f));
    EXPECT_TRUE (ui::meterSegmentLit (39, 0.0f));
    EXPECT_FALSE (ui::meterSegmentLit (39, -1.5f));
}

TEST_F (SurfaceTest, AnAudioTrackLeavesTheMidiView)
{
    makePattern (3, 16);
    session().setSelectedTrack (1);
    surface.switchView (EditSession::View::midi);
    ASSERT_EQ (session().view(), EditSession::View::midi);
    // An empty region is enough to make the selected track 1 an audio track. The view has to move
    // by itself on the next tick, since nothing calls switchView.
    processor.edit ([] (Sequence& s) { s.regions[1] = std::make_shared<AudioRegion>(); });
    surface.timerCallback();
    EXPECT_EQ (session().view(), EditSession::View::audio);
    EXPECT_TRUE (surface.audioPanel.isVisible());
}

TEST_F (SurfaceTest, ViewButtonsFollowTheirRules)
{
    makePattern (20, 16);
    session().setSelectedTrack (18);
    click (surface.tabs.pads);
    EXPECT_EQ (session().view(), EditSession::View::pads);
    // Track 18 has no pad of its own, so the selection stops at 15, the last pad.
    EXPECT_EQ (session().selectedPad(), 15);
    EXPECT_TRUE (surface.padPanel.isVisible());
    EXPECT_FALSE (surface.stepGrid.isVisible());
    EXPECT_TRUE (surface.tabs.pads.getToggleState());

    click (surface.tabs.steps);
    EXPECT_EQ (session().view(), EditSession::View::steps);
    EXPECT_TRUE (surface.stepGrid.isVisible());
    // The piano roll's controls have to be hidden along with it, or they would lie over the step
    // grid.
    EXPECT_FALSE (surface.pianoRoll().getControls().timeGrid.isVisible());

    click (surface.tabs.midi);
    EXPECT_TRUE (surface.pianoRoll().getControls().timeGrid.isVisible());
    EXPECT_TRUE (surface.pianoRoll().getControls().timeline.isVisible());
}
} // namespace quarn::testing

namespace quarn
{
TEST (StepKnobTable, LabelsRangesAndTextsPerView)
{
    // View 0 is the steps view and view 1 the MIDI view; knob counts from the left. The texts
    // cover a plus sign on positive shifts, none on zero, and the singular in 1 step.
    struct Row
    {
        int view, knob;
        const char* label;
        int minimum, maximum, value;
        const char* text;
    };
    const Row rows[] {
        { 0, 0, "Velocity", 1, 127, 100, "100" },
        { 0, 1, "Probability", 0, 100, 55, "55%" },
        { 0, 2, "Micro Shift", -45, 45, 12, "+12 ms" },
        { 0, 2, "Micro Shift", -45, 45, -3, "-3 ms" },
        { 0, 2, "Micro Shift", -45, 45, 0, "0 ms" },
        { 0, 3, "Ratchet", 1, 8, 4, "4x" },
        { 1, 0, "Pitch", 0, 127, 60, "60" },
        { 1, 1, "Velocity", 1, 127, 7, "7" },
        { 1, 2, "Length", 1, 16, 1, "1 step" },
        { 1, 2, "Length", 1, 16, 3, "3 steps" },
    };
    for (const auto& r : rows)
    {
        const auto spec = stepKnobSpec (r.view, r.knob);
        EXPECT_EQ (spec.label, r.label);
        EXPECT_EQ (spec.minimum, r.minimum);
        EXPECT_EQ (spec.maximum, r.maximum);
        EXPECT_EQ (stepKnobText (r.view, r.knob, r.value), r.text);
    }
}

TEST (StepKnobTable, VisibilityPerView)
{
    // knob, view, tracks, clip -> visible
    const std::tuple<int, int, int, bool, bool> rows[] {
        { 0, 0, 4, false, true },  { 3, 0, 4, false, true },  { 0, 0, 4, true, false },  { 3, 0, 4, true, false },
        { 0, 1, 4, false, true },  { 2, 1, 4, false, true },  { 3, 1, 4, false, false }, { 0, 1, 0, false, false },
        { 0, 0, 0, false, false }, { 0, 2, 4, false, false }, { 1, 3, 4, true, false },
    };
    // The rows cover each reason to hide a knob: an audio clip on the track, the fourth knob in
    // the MIDI view, no tracks, and views 2 and 3, which have no step knobs.
    for (const auto& [knob, view, tracks, clip, visible] : rows)
        EXPECT_EQ (stepKnobVisible (knob, view, tracks, clip), visible) << knob << " " << view << " " << tracks;
}
} // namespace quarn

#include "support/RepaintRecorder.h"

namespace quarn::testing
{
TEST_F (SurfaceTest, MetersRepaintWhereTheyAreDrawnAtAnyWidth)
{
    for (const int width : { 1280, 1920 })
    {
        surface.setSize (width, 800);
        // JUCE drops repaints of an invisible component, so without this the recorder would see
        // nothing.
        surface.setVisible (true);
        auto* recorder = new RepaintRecorder (surface);
        // The Surface takes ownership of the recorder. Setting nullptr at the end deletes it, so
        // the raw pointer must not be used after that.
        surface.setCachedComponentImage (recorder);
        quarn::ProcessorTestAccess::display (processor).peakLeft = 1.0f;
        quarn::ProcessorTestAccess::display (processor).peakRight = 1.0f;
        surface.timerCallback();
        const auto& l = surface.layout();
        // The box spans all 40 segments, rounded up to 10 pixels each, and both rows: 749 + 31 =
        // 780 is the bottom of the second, 769 + 11.
        const juce::Rectangle<int> segments (l.meterX, 749, 40 * 10, 31);
        EXPECT_TRUE (recorder->areas.containsRectangle (segments)) << width;
        // Emptied so that the next tick's repaints can be told from these.
        recorder->areas.clear();
        surface.timerCallback(); // nothing changed: nothing to paint
        EXPECT_TRUE (recorder->areas.isEmpty()) << width;
        quarn::ProcessorTestAccess::display (processor).peakLeft = 0.0f;
        quarn::ProcessorTestAccess::display (processor).peakRight = 0.0f;
        surface.setCachedComponentImage (nullptr);
    }
}

TEST_F (SurfaceTest, SoundSearchListsAndDragsTheMatchingSounds)
{
    // The text editor posts its change message; the test delivers it at once.
    auto typeSearch = [this] (const char* text) {
        // False keeps setText from sending its own change message, so the search runs once, by the
        // direct call below.
        surface.browser.search.setText (text, false);
        surface.browser.search.onTextChange();
    };
    typeSearch ("Circuit kick");
    const auto& listed = surface.browser.listedSounds();
    ASSERT_FALSE (listed.empty());
    for (const int sound : listed)
        EXPECT_TRUE (processor.getBank().sounds[(size_t) sound].name.containsIgnoreCase ("kick"));
    EXPECT_EQ (surface.browser.countText(), juce::String ((int) listed.size()) + " sounds");
    auto& model = *surface.browser.list.getModel();
    juce::SparseSet<int> rows;
    // A JUCE range excludes its end, so this selects row 0 alone.
    rows.addRange ({ 0, 1 });
    // The drag carries the sound's index in the bank, not its row in the filtered list.
    EXPECT_EQ ((int) model.getDragSourceDescription (rows), listed[0]);
    EXPECT_TRUE (model.getTooltipForRow (0).startsWith (processor.getBank().sounds[(size_t) listed[0]].name + "\n"));

    typeSearch ("no such sound anywhere");
    EXPECT_EQ (surface.browser.countText(), "No matching sounds");
    EXPECT_EQ (surface.browser.selectedSound(), -1);
}
} // namespace quarn::testing

namespace quarn::testing
{
TEST_F (SurfaceTest, PartialRepaintsMatchTheFullPicture)
{
    surface.setSize (1920, 800);
    surface.setVisible (true);
    // The full picture is the reference; the areas below are painted one at a time into fresh
    // images and compared with it.
    const auto whole = paintSurface();
    const auto& l = surface.layout();
    // Shapes that the clip's edge cuts are antialiased a level or two apart.
    auto close = [] (juce::Colour a, juce::Colour b) {
        return std::abs (a.getRed() - b.getRed()) <= 3 && std::abs (a.getGreen() - b.getGreen()) <= 3
            && std::abs (a.getBlue() - b.getBlue()) <= 3;
    };
    // A playhead strip in the grid, one in the knob row, the punch value and a
    // strip across the browser card: each painted alone over a blank picture.
    const juce::Rectangle<int> areas[] {
        { 540, 148, 16, 403 }, { 700, 630, 12, 70 }, { l.punch.getX() - 90, 748, 90, 36 }, { 20, 320, 170, 8 }
    };
    for (const auto& area : areas)
    {
        juce::Image part (juce::Image::ARGB, whole.getWidth(), whole.getHeight(), true);
        {
            juce::Graphics g (part);
            // Magenta shows through wherever the Surface leaves a pixel of the area unpainted,
            // which then counts as a difference.
            g.fillAll (juce::Colours::magenta);
            g.reduceClipRegion (area);
            surface.paintEntireComponent (g, true);
        }
        // Differences are added up so that a failure gives one message per area and not one per
        // pixel.
        int differing = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                differing += close (part.getPixelAt (x, y), whole.getPixelAt (x, y)) ? 0 : 1;
        EXPECT_EQ (differing, 0) << area.toString();
    }

    // Where nothing but the work area's card shows, a repaint gives the very same pixels.
    const juce::Rectangle<int> plain (1550, 660, 40, 30);
    juce::Image part (juce::Image::ARGB, whole.getWidth(), whole.getHeight(), true);
    {
        juce::Graphics g (part);
        g.reduceClipRegion (plain);
        surface.paintEntireComponent (g, true);
    }
    // Takes every row but only each 13th column: 1550, 1563, 1576 and 1589. The match has to be
    // exact here, with no allowance for antialiasing.
    for (int y = plain.getY(); y < plain.getBottom(); ++y)
        for (int x = plain.getX(); x < plain.getRight(); x += 13)
            ASSERT_EQ (part.getPixelAt (x, y), whole.getPixelAt (x, y)) << x << "," << y;
}
} // namespace quarn::testing

namespace quarn::testing
{
TEST_F (SurfaceTest, HostClockShowsItsTempoAndPlayFollowsTheSteps)
{
    surface.setVisible (true);
    auto& display = quarn::ProcessorTestAccess::display (processor);
    // A step of 0 or more means that something is playing and lights the play button; -1 means
    // nothing is.
    display.displayStep = 3;
    surface.timerCallback();
    EXPECT_TRUE (surface.header.play.getToggleState());
    display.displayStep = -1;
    surface.timerCallback();
    EXPECT_FALSE (surface.header.play.getToggleState());

    display.hostSynced = true;
    display.displayTempo = 133.5f;
    surface.timerCallback(); // the clock changed hands: a refresh
    // While the host sets the tempo the slider is hidden and play is disabled.
    EXPECT_FALSE (surface.header.tempo.isVisible());
    EXPECT_FALSE (surface.header.play.isEnabled());

    auto* recorder = new RepaintRecorder (surface);
    surface.setCachedComponentImage (recorder);
    recorder->areas.clear(); // installing it repaints everything
    // A tick with the same tempo has to leave that area alone, or the display would be redrawn on
    // each poll.
    surface.timerCallback();
    EXPECT_FALSE (recorder->areas.intersects (surface.layout().tempo)); // unchanged tempo, no repaint
    display.displayTempo = 96.0f;
    surface.timerCallback();
    // The tempo slider is hidden, so the Surface itself has to repaint its box when the host's
    // value changes.
    EXPECT_TRUE (recorder->areas.containsRectangle (surface.layout().tempo));
    surface.setCachedComponentImage (nullptr);
}
} // namespace quarn::testing

namespace quarn::testing
{
TEST_F (SurfaceTest, CollectionsWithAGroupSitInItsSubMenuAndFilterTheList)
{
    auto& combo = surface.browser.collection;
    const auto names = collectionNames (processor.getBank());
    // The count includes the items inside sub-menus, plus one for the entry that shows all
    // collections.
    ASSERT_GT (names.size(), 1);
    // Every collection is an item (ids after "All collections"), and a
    // "Group / Name" collection shows only its name inside the group's sub-menu.
    EXPECT_EQ (combo.getNumItems(), names.size() + 1);
    juce::StringArray groups;
    // The iterator stays on the top level unless told to go deeper, so this gathers the names of
    // the groups and not their contents.
    for (juce::PopupMenu::MenuItemIterator it (*combo.getRootMenu()); it.next();)
        if (it.getItem().subMenu != nullptr)
            groups.add (it.getItem().text);
    const int analog = names.indexOf ("Original / Analog");
    ASSERT_GE (analog, 0);
    EXPECT_TRUE (groups.contains ("Original"));
    // Id 1 is taken by the entry for all collections, so a collection's id is its index in names
    // plus 2.
    EXPECT_EQ (combo.getItemText (combo.indexOfItemId (analog + 2)), "Analog");

    combo.setSelectedId (analog + 2, juce::sendNotificationSync);
    const auto& listed = surface.browser.listedSounds();
    ASSERT_FALSE (listed.empty());
    // The menu shows the short name, but the filter has to match the full one. Sounds keep the
    // group as part of their collection's name.
    for (const int sound : listed)
        EXPECT_EQ (processor.getBank().sounds[(size_t) sound].collection, "Original / Analog");
}
} // namespace quarn::testing

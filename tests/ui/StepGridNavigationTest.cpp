/*
 * Drives a live grid through its zoom, scroll, wheel, playhead and overview entry points and reads
 * the outcome back from view(). The Grid fixture supplies the pattern, the selection and helpers
 * that turn cells into pixels. Many expected positions follow from two sizes: nine rows are
 * visible at once, and setVisibleSteps fixes how many steps are. Tests that edit the selection
 * variables call refresh() before they use the grid.
 */
#include "ui/GridFixture.h"

namespace quarn::testing
{
TEST_F (Grid, ZoomStepsThroughTheLevels)
{
    makePattern (2, 1024);
    grid->setVisibleSteps (12, 0.0f);
    grid->zoomStep (true, 0.0f);
    EXPECT_EQ (grid->view().visibleSteps, 8);
    grid->zoomStep (false, 0.0f);
    EXPECT_EQ (grid->view().visibleSteps, 12);
    grid->setVisibleSteps (1024, 0.0f);
    // At either end of the levels the matching button is disabled, and a direct zoomStep call
    // leaves the span as it is.
    EXPECT_FALSE (button ("Zoom out").isEnabled());
    grid->zoomStep (false, 0.0f);
    EXPECT_EQ (grid->view().visibleSteps, 1024);
    grid->setVisibleSteps (1, 0.0f);
    EXPECT_FALSE (button ("Zoom in").isEnabled());
    grid->zoomStep (true, 0.0f);
    EXPECT_EQ (grid->view().visibleSteps, 1);
    EXPECT_TRUE (button ("Zoom out").isEnabled());
}

TEST_F (Grid, ZoomButtonsKeepTheSelectedStepInPlace)
{
    makePattern (2, 256);
    grid->setVisibleSteps (64, 0.0f);
    grid->scrollTo (64, 0);
    selectedPosition = 96; // the middle of the view
    refresh();
    button ("Zoom in").onClick();
    const auto v = grid->view();
    EXPECT_EQ (v.visibleSteps, 48);
    // With 48 steps shown, a first step of 72 or 73 puts the centre at 96 or 97, each half a step
    // from the middle of step 96. A shift by one more step would fail.
    EXPECT_NEAR (v.firstStep + 0.5 * v.visibleSteps, 96.5, 1.0);
}

TEST_F (Grid, FitShowsTheWholePatternAndFollowsItsLength)
{
    makePattern (2, 48);
    button ("Fit timeline").onClick();
    EXPECT_TRUE (grid->isFitMode());
    EXPECT_EQ (grid->view().visibleSteps, 48);
    EXPECT_EQ (grid->view().firstStep, 0);
    // No fit call follows the length change; the grid has to widen the view by itself while fit
    // mode is on.
    change ([] (Sequence& s) { setPatternLength (s, 80); });
    EXPECT_EQ (grid->view().visibleSteps, 80);
    grid->zoomStep (true, 0.5f);
    EXPECT_FALSE (grid->isFitMode());
}

TEST_F (Grid, ScrollingStaysInsideThePattern)
{
    makePattern (20, 128);
    grid->setVisibleSteps (32, 0.0f);
    grid->scrollTo (500, 500);
    // The last full page starts at 128 - 32 = 96, and nine rows of 20 tracks leave 20 - 9 = 11 as
    // the last first row.
    EXPECT_EQ (grid->view().firstStep, 96);
    EXPECT_EQ (grid->view().firstRow, 11);
    grid->scrollTo (-5, -5);
    EXPECT_EQ (grid->view().firstStep, 0);
    EXPECT_EQ (grid->view().firstRow, 0);
}

TEST_F (Grid, VerticalScrollBarOnlyForMoreThanNineTracks)
{
    auto* bar = [this] {
        for (auto* child : grid->getChildren())
            if (auto* b = dynamic_cast<juce::ScrollBar*> (child); b != nullptr && b->isVertical())
                return b;
        // The cast gives both return statements the same type, which the deduced return type of
        // the lambda requires.
        return (juce::ScrollBar*) nullptr;
    }();
    ASSERT_NE (bar, nullptr);
    makePattern (9, 16);
    EXPECT_FALSE (bar->isVisible());
    makePattern (10, 16);
    EXPECT_TRUE (bar->isVisible());
}

TEST_F (Grid, RevealPagesTheViewAndRevealRowPutsTheTrackLast)
{
    makePattern (40, 256);
    grid->setVisibleSteps (32, 0.0f);
    grid->revealStep (70);
    // Step 70 lies on the third page of 32 steps, which starts at 64.
    EXPECT_EQ (grid->view().firstStep, 64);
    grid->revealStep (65);
    EXPECT_EQ (grid->view().firstStep, 64) << "a visible step does not move the view";
    grid->revealRow (30);
    // Track 30 becomes the last of nine rows, so the first is 30 - 8 = 22. Track 25 is then
    // already in view and moves nothing.
    EXPECT_EQ (grid->view().firstRow, 22);
    grid->revealRow (25);
    EXPECT_EQ (grid->view().firstRow, 22);
}

TEST_F (Grid, PlayheadFollowsOnlyWhenFollowIsOnAndNoGestureRuns)
{
    makePattern (2, 128);
    grid->setVisibleSteps (32, 0.0f);
    grid->setPlayhead (40.5f);
    EXPECT_EQ (grid->view().firstStep, 32);
    grid->press (cell (34, 0), left());
    grid->setPlayhead (70.0f);
    EXPECT_EQ (grid->view().firstStep, 32) << "not while painting";
    grid->release();
    // Shift turns the vertical wheel into a step scroll: one notch down moves the view from 32 to
    // 40. With Follow off, the playhead at 100 leaves it there.
    grid->wheel ({ 400, 100 }, juce::ModifierKeys (juce::ModifierKeys::shiftModifier), 0.0f, -1.0f);
    EXPECT_FALSE (grid->isFollowing()) << "scrolling by hand turns Follow off";
    grid->setPlayhead (100.0f);
    EXPECT_EQ (grid->view().firstStep, 40);
    grid->setPlayhead (-1.0f);
    EXPECT_EQ (grid->playheadPosition(), -1.0f);
}

TEST_F (Grid, WheelScrollsRowsStepsOrZooms)
{
    makePattern (40, 256);
    grid->setVisibleSteps (32, 0.0f);
    grid->wheel ({ 400, 100 }, {}, 0.0f, -0.5f);
    EXPECT_EQ (grid->view().firstRow, 4);
    // A small turn still moves a whole row, from 4 to 3, so fine-grained wheels are not ignored.
    grid->wheel ({ 400, 100 }, {}, 0.0f, 0.1f);
    EXPECT_EQ (grid->view().firstRow, 3);
    grid->wheel ({ 400, 100 }, {}, -1.0f, 0.2f);
    EXPECT_EQ (grid->view().firstStep, 8) << "a mostly sideways wheel scrolls steps";
    grid->wheel ({ 400, 100 }, {}, 0.0f, 0.0f);
    EXPECT_EQ (grid->view().firstStep, 8);
    EXPECT_EQ (grid->view().firstRow, 3);
    grid->wheel ({ grid::stepLeft, 100 }, juce::ModifierKeys (juce::ModifierKeys::ctrlModifier), 0.0f, 1.0f);
    EXPECT_EQ (grid->view().visibleSteps, 24);
    EXPECT_EQ (grid->view().firstStep, 8) << "anchored at the left edge";
}

TEST_F (Grid, OverviewPressesMoveAndResizeTheView)
{
    makePattern (2, 256);
    grid->setVisibleSteps (32, 0.0f);
    const auto v = grid->view();
    const float perStep = (float) v.stepAreaWidth() / 256.0f;
    const int y = grid::overviewTop + 10;
    // A press outside the window centres it there, then drags it.
    grid->press ({ grid::stepLeft + (int) (128 * perStep), y }, left());
    EXPECT_EQ (grid->view().firstStep, 112);
    EXPECT_FALSE (grid->isFollowing());
    grid->dragTo ({ grid::stepLeft + (int) (128 * perStep) + (int) (16 * perStep), y });
    EXPECT_EQ (grid->view().firstStep, 128);
    grid->release();

    // Its right edge resizes it.
    const auto w = grid::overviewWindow (grid->view());
    grid->press ({ (int) w.x1, y }, left());
    EXPECT_EQ (grid->dragMode(), StepGrid::DragMode::viewEnd);
    grid->dragTo ({ (int) w.x1 + (int) (32 * perStep), y });
    // Positions are cut to whole pixels, so the new span may miss 64 by one step.
    EXPECT_NEAR (grid->view().visibleSteps, 64, 1);
    EXPECT_EQ (grid->view().firstStep, 128);
    grid->release();
}

TEST_F (Grid, RowKnobsAreBoundToTheirTracksParameters)
{
    makePattern (12, 16);
    auto* knob = dynamic_cast<juce::Slider*> (grid->findChild ("decay3"));
    ASSERT_NE (knob, nullptr);
    EXPECT_EQ (knob->getTooltip(), "Track 3 decay");
    auto* value = processor.getState().getRawParameterValue ("decay3");
    // A synchronous notification runs the listeners inside setValue, so the parameter can be read
    // on the next line.
    knob->setValue (42.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (value->load(), 42.0f);
    EXPECT_NE (grid->findChild ("mute3"), nullptr);

    grid->scrollTo (0, 3);
    EXPECT_EQ (grid->rowTrack (0), 3);
    EXPECT_EQ (grid->findChild ("decay3"), nullptr) << "no slot shows track 3 now";
    // Row controls belong to slots, not tracks. Scrolling by three rows renames and rebinds the
    // same slider, and a stale binding would overwrite the 42 still held by track 3.
    EXPECT_EQ (grid->findChild ("decay6"), knob) << "the third slot shows track 6";
    knob->setValue (17.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (processor.getState().getRawParameterValue ("decay6")->load(), 17.0f);
    EXPECT_FLOAT_EQ (value->load(), 42.0f);
}

TEST_F (Grid, AudioTracksHaveNoFillOrDecay)
{
    makeAudioTrack (1, 0);
    // Component names count tracks from one, so index 1 is "Fill 2" and "decay2".
    EXPECT_FALSE (grid->findChild ("Fill 2")->isEnabled());
    EXPECT_FALSE (grid->findChild ("decay2")->isEnabled());
    EXPECT_TRUE (grid->findChild ("tune2")->isEnabled());
    EXPECT_TRUE (grid->findChild ("Fill 1")->isEnabled());
}

TEST_F (Grid, KnobDragStartTouchesItsTrack)
{
    auto* knob = dynamic_cast<juce::Slider*> (grid->findChild ("pan2"));
    ASSERT_NE (knob, nullptr);
    knob->onDragStart();
    EXPECT_EQ (touched, std::vector<int> { 1 });
}

TEST_F (Grid, TooltipsByPosition)
{
    makeAudioTrack (2, 0);
    EXPECT_EQ (grid->tooltipAt ({ 400, 20 }), "Drag the ruler to select a loop.");
    EXPECT_EQ (grid->tooltipAt (cell (2, 0)), "Drag across steps to paint or vertically for velocity.");
    EXPECT_EQ (grid->tooltipAt (cell (2, 2)), "");
    EXPECT_EQ (grid->tooltipAt (header (1)), "Snare");
    EXPECT_EQ (grid->tooltipAt (header (2)), "Ramp Loop");
    // The pattern has fewer than eight tracks, so slot 7 is on screen but empty.
    EXPECT_EQ (grid->tooltipAt (header (7)), "") << "an empty slot names no track";
    EXPECT_EQ (grid->tooltipAt ({ 400, 450 }), "");
}
} // namespace quarn::testing

/*
 * Drives the step grid through its own press, drag, drop and button handlers, then checks what
 * reaches the pattern, the selection and the undo stack. The starting pattern is written straight
 * to the processor, not through the session, so the stack holds just what the test itself did.
 * Results are mostly read from the displayed pattern and the session rather than from the grid,
 * which covers the whole path from gesture to edit.
 */
#include "support/ProcessorAccess.h"
#include "ui/SurfaceFixture.h"

namespace quarn::testing
{
namespace
{
    // Gives the middle of the step across and a point 20 pixels down the track's row. Rows count
    // from view().firstRow, so the point stays right when the grid is scrolled, as long as the
    // track is in view.
    juce::Point<int> cellOf (const StepGrid& grid, int step, int track)
    {
        const auto v = grid.view();
        return { (int) v.xOfStep (step + 0.5), grid::rowsTop + grid::rowHeight * (track - v.firstRow) + 20 };
    }
    const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
} // namespace

TEST_F (SurfaceTest, PaintingInTheGridIsOneUndoableEdit)
{
    makePattern (3, 16);
    auto& grid = surface.stepGrid;
    ASSERT_TRUE (grid.isVisible());
    grid.press (cellOf (grid, 2, 1), leftButton);
    grid.dragTo (cellOf (grid, 6, 1));
    grid.release();
    for (int s = 2; s <= 6; ++s)
        EXPECT_TRUE (surface.displayed().stepAt (1, s).on) << s;
    EXPECT_EQ (session().selectedTrack(), 1);
    EXPECT_EQ (session().selectedStep(), 6);
    EXPECT_EQ (grid.selectedStep(), 6) << "the grid is given the selection back";
    ASSERT_EQ (session().undoStack().size(), 1u);
    // One move back has to clear the whole stroke. Step 4 lies in its middle, so it was set by the
    // drag and not by the press.
    session().historyMove (false);
    EXPECT_FALSE (surface.displayed().stepAt (1, 4).on);
}

TEST_F (SurfaceTest, GridSelectionFollowsTheEditingBlock)
{
    makePattern (2, 64);
    // Step 37 counts from the start of the pattern: block 2 of 16 steps, plus 5. The grid has to
    // report the full 37, not the 5 within the block.
    surface.selectAt (1, 37);
    EXPECT_EQ (surface.stepGrid.selectedTrack(), 1);
    EXPECT_EQ (surface.stepGrid.selectedStep(), 37);
}

TEST_F (SurfaceTest, GridHeaderRowDragMovesTheSelectedTrack)
{
    makePattern (4, 16);
    auto& grid = surface.stepGrid;
    const int y = grid::rowsTop + grid::rowHeight + 8; // track 1's header
    grid.press ({ 40, y }, leftButton);
    grid.dragTo ({ 40, y + 10 });
    grid.dragTo ({ 40, grid::rowsTop + 4 * grid::rowHeight - 2 }); // below track 3
    grid.release();
    // Lanes 0, 1, 2, 3 lose the 1 and get it back at the end, so 2 moves up into slot 1.
    EXPECT_EQ (surface.displayed().lanes[3], 1) << "track 1 now sits last";
    EXPECT_EQ (surface.displayed().lanes[1], 2);
}

TEST_F (SurfaceTest, GridPlayheadFollowsTheProcessorWhileStepsShow)
{
    makePattern (2, 128);
    surface.stepGrid.setVisibleSteps (32, 0.0f);
    // With 32 steps showing, position 70.25 falls on the page from 64 to 95, so the view has to
    // turn to 64.
    quarn::ProcessorTestAccess::display (processor).displayPosition = 70.25f;
    surface.timerCallback();
    EXPECT_FLOAT_EQ (surface.stepGrid.playheadPosition(), 70.25f);
    EXPECT_EQ (surface.stepGrid.view().firstStep, 64);
}
} // namespace quarn::testing

namespace quarn::testing
{
TEST_F (SurfaceTest, SoundsDroppedOnTheGridInsertOrReplaceTracks)
{
    makePattern (3, 16);
    auto& grid = surface.stepGrid;
    // Two pixels into row 1 counts as the gap above it, so this drop inserts. The later drop, 20
    // pixels into a row at x 40, replaces.
    const juce::DragAndDropTarget::SourceDetails between { juce::var (42),
                                                           nullptr,
                                                           { 200, grid::rowsTop + grid::rowHeight + 2 } };
    ASSERT_TRUE (grid.isInterestedInDragSource (between));
    grid.itemDropped (between);
    ASSERT_EQ (surface.displayed().tracks, 4);
    EXPECT_EQ (surface.displayed().lanes[1], 42) << "inserted at slot 1";

    const juce::DragAndDropTarget::SourceDetails onName { juce::var (77),
                                                          nullptr,
                                                          { 40, grid::rowsTop + 2 * grid::rowHeight + 20 } };
    grid.itemDropped (onName);
    EXPECT_EQ (surface.displayed().tracks, 4);
    EXPECT_EQ (surface.displayed().lanes[2], 77) << "the sound of track 3 replaced";
    EXPECT_EQ (session().undoStack().size(), 2u);
}

TEST_F (SurfaceTest, GridButtonsAddAndClearTracks)
{
    makePattern (2, 16);
    session().selectAt (1, 0);
    auto* add = dynamic_cast<juce::Button*> (surface.stepGrid.findChild ("+ Track"));
    ASSERT_NE (add, nullptr);
    add->onClick();
    ASSERT_EQ (surface.displayed().tracks, 3);
    EXPECT_EQ (surface.displayed().lanes[2], surface.displayed().lanes[1]) << "the selected track's sound";
    dynamic_cast<juce::Button*> (surface.stepGrid.findChild ("Clear All"))->onClick();
    EXPECT_EQ (surface.displayed().tracks, 0);
    EXPECT_FALSE (surface.stepGrid.findChild ("Clear Steps")->isEnabled());
}
} // namespace quarn::testing

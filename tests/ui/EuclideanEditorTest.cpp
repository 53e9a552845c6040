/*
 * Tests the Euclidean dialog on its own, without a processor or session. Slider changes are sent
 * synchronously, so the linked ranges and values have settled before the next check. Results are
 * read in two ways: from the callback that the apply button runs, and from the pixels of the
 * painted preview. The free function behind the preview is also tested directly for rotations past
 * the cycle length.
 */
#include "ui/EuclideanEditor.h"
#include "ui/Palette.h"
#include "ui/Skin.h"

#include <gtest/gtest.h>

namespace quarn
{
namespace
{
    // What the apply callback last delivered. The -1 values can't be mistaken for a real result,
    // and calls tells one apply from several.
    struct Applied
    {
        int hits = -1, cycle = -1, rotation = -1, calls = 0;
    };

    struct EuclideanFixture : public ::testing::Test
    {
        // The editors are locals of the tests and so die before this member; a look must outlive
        // the components that use it.
        ui::Skin skin;
        Applied applied;

        std::unique_ptr<EuclideanEditor> make (int maxCycle, int initialCycle)
        {
            // The callback captures the fixture, which therefore has to outlive the editor. The
            // new value is built in full before it is assigned, so applied.calls + 1 still reads
            // the old count.
            auto editor = std::make_unique<EuclideanEditor> (
                maxCycle, initialCycle, [this] (int h, int c, int r) { applied = { h, c, r, applied.calls + 1 }; });
            editor->setLookAndFeel (&skin);
            return editor;
        }

        // Which preview cells are painted in the accent.
        static std::vector<int> litCells (EuclideanEditor& editor)
        {
            juce::Image image (juce::Image::ARGB, EuclideanEditor::width, EuclideanEditor::height, true,
                               juce::SoftwareImageType());
            {
                // The Graphics ends with this block, so drawing is finished before pixels are
                // read.
                juce::Graphics g (image);
                editor.paintEntireComponent (g, true);
            }
            std::vector<int> lit;
            for (int i = 0; i < editor.cycleLength(); ++i)
            {
                // The centre is sampled because it lies away from the cell's edges, where colours
                // may blend. That allows exact comparison: a pixel that is neither accent nor grid
                // line fails the test with its cell number.
                const auto centre = euclideanPreviewCell (i, editor.cycleLength()).getCentre().toInt();
                const auto c = image.getPixelAt (centre.x, centre.y);
                if (c == ui::accentOrange)
                    lit.push_back (i);
                else
                    EXPECT_EQ (c, ui::gridLine) << "cell " << i;
            }
            return lit;
        }
    };
} // namespace

TEST_F (EuclideanFixture, PreviewSpreadsTheHitsAndRotationMovesThem)
{
    auto editor = make (16, 8);
    editor->hitsSlider().setValue (3, juce::sendNotificationSync);
    // Three hits over eight steps leave gaps of 3, 3 and 2. Rotating by 1 moves the row one cell
    // to the right, from 0, 3, 6 to 1, 4, 7.
    EXPECT_EQ (litCells (*editor), (std::vector<int> { 0, 3, 6 }));
    editor->rotationSlider().setValue (1, juce::sendNotificationSync);
    EXPECT_EQ (litCells (*editor), (std::vector<int> { 1, 4, 7 }));
}

TEST_F (EuclideanFixture, NoHitsLightNothingAndAllHitsLightEveryCell)
{
    auto editor = make (16, 8);
    editor->hitsSlider().setValue (0, juce::sendNotificationSync);
    EXPECT_TRUE (litCells (*editor).empty());
    editor->hitsSlider().setValue (8, juce::sendNotificationSync);
    EXPECT_EQ (litCells (*editor).size(), 8u);
}

TEST_F (EuclideanFixture, StartsWithTheRangesAndValuesOfItsArguments)
{
    auto editor = make (64, 16);
    EXPECT_EQ (editor->cycleLength(), 16);
    // The dialog starts with 5 hits, limited by the cycle: 16 steps keep the 5, while the 3-step
    // dialog below starts with 3.
    EXPECT_EQ (editor->hits(), 5);
    EXPECT_EQ (editor->rotation(), 0);
    EXPECT_EQ (editor->cycleSlider().getMaximum(), 64.0);
    EXPECT_EQ (editor->hitsSlider().getMaximum(), 16.0);
    // Rotation ends one below the cycle, because turning 16 steps by 16 gives the same row as 0.
    EXPECT_EQ (editor->rotationSlider().getMaximum(), 15.0);

    auto small = make (64, 3);
    EXPECT_EQ (small->hits(), 3); // never more hits than steps
}

TEST_F (EuclideanFixture, LoweringTheCycleClampsHitsAndRotation)
{
    auto editor = make (32, 16);
    editor->hitsSlider().setValue (12, juce::sendNotificationSync);
    editor->rotationSlider().setValue (10, juce::sendNotificationSync);
    editor->cycleSlider().setValue (6, juce::sendNotificationSync);
    // Both values are cut to the new limits: 12 hits become 6, and rotation 10 becomes 5, the
    // highest for six steps.
    EXPECT_EQ (editor->hits(), 6);
    EXPECT_EQ (editor->rotation(), 5);
    EXPECT_EQ (editor->hitsSlider().getMaximum(), 6.0);

    editor->cycleSlider().setValue (20,
                                    juce::sendNotificationSync); // raising it again widens the ranges, keeps the values
    EXPECT_EQ (editor->hitsSlider().getMaximum(), 20.0);
    EXPECT_EQ (editor->hits(), 6);
}

TEST_F (EuclideanFixture, ApplyPassesHitsCycleAndRotation)
{
    auto editor = make (16, 16);
    // 7 hits and rotation 2 fit a cycle of 12, so nothing is clamped and the three numbers must
    // arrive as set. They differ from one another, so swapped arguments would show.
    editor->cycleSlider().setValue (12, juce::sendNotificationSync);
    editor->hitsSlider().setValue (7, juce::sendNotificationSync);
    editor->rotationSlider().setValue (2, juce::sendNotificationSync);
    editor->applyButton().onClick(); // what a click on the button runs
    ASSERT_EQ (applied.calls, 1);
    EXPECT_EQ (applied.hits, 7);
    EXPECT_EQ (applied.cycle, 12);
    EXPECT_EQ (applied.rotation, 2);
}

TEST_F (EuclideanFixture, AOneStepPatternGetsAUsableDialog)
{
    // A cycle range of 1..1 would be empty: the slider keeps 1 and is disabled.
    auto editor = make (1, 1);
    EXPECT_EQ (editor->cycleLength(), 1);
    EXPECT_LT (editor->cycleSlider().getMinimum(), editor->cycleSlider().getMaximum());
    EXPECT_FALSE (editor->cycleSlider().isEnabled());
    // The hits slider still works with the cycle slider disabled, and the one cell can be lit.
    editor->hitsSlider().setValue (1, juce::sendNotificationSync);
    EXPECT_EQ (litCells (*editor), (std::vector<int> { 0 }));
}

TEST_F (EuclideanFixture, OutOfRangeArgumentsAreKeptLegal)
{
    // The maximum is raised to at least 1 first, then the cycle is held between 1 and that
    // maximum: (0, 40) gives 1, (16, 40) gives 16 and (16, -3) gives 1.
    auto editor = make (0, 40);
    EXPECT_EQ (editor->cycleLength(), 1);
    auto longer = make (16, 40);
    EXPECT_EQ (longer->cycleLength(), 16);
    auto shorter = make (16, -3);
    EXPECT_EQ (shorter->cycleLength(), 1);
}

TEST (EuclideanPreview, MatchesTheFillForEveryRotation)
{
    // Rotation wraps like the fill of the pattern: r and r + n give the same row.
    for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ (euclideanPreviewHit (i, 8, 3, r), euclideanPreviewHit (i, 8, 3, r + 8)) << r << " " << i;
    // A cycle of no steps has no hit; wrapping a rotation by zero would be a division by zero.
    EXPECT_FALSE (euclideanPreviewHit (0, 0, 3, 0));
}
} // namespace quarn

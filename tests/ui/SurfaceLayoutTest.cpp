/*
 * Checks the arithmetic that turns a width into control rectangles, and a window size into the
 * scale and position of the Surface. No component is created, so a failure here points at the
 * numbers and not at painting or events. The width 1280 is the base at which nothing is extra; the
 * wider layouts can be read as offsets from it.
 */
#include "ui/EditorSizing.h"
#include "ui/SurfaceLayout.h"

#include <gtest/gtest.h>

namespace quarn::ui
{
using Box = juce::Rectangle<int>;

TEST (SurfaceLayout, BaseWidthPlacesEveryControlAtItsBounds)
{
    const auto l = layoutSurface (1280, false);
    EXPECT_EQ (l.extra, 0);
    EXPECT_EQ (l.rollWidth, 752);
    // Each pair holds the computed box and the wanted one. The loop below reports only the index,
    // so entry 0 is browse and the order of the rows matters when reading a failure.
    const std::pair<Box, Box> expected[] {
        { l.browse, { 189, 24, 81, 32 } },
        { l.bankCombo, { 279, 24, 118, 32 } },
        { l.previous, { 401, 24, 26, 32 } },
        { l.programCombo, { 431, 24, 151, 32 } },
        { l.next, { 586, 24, 26, 32 } },
        { l.file, { 616, 24, 36, 32 } },
        { l.stop, { 663, 24, 56, 32 } },
        { l.play, { 723, 24, 56, 32 } },
        { l.pause, { 783, 24, 63, 32 } },
        { l.rec, { 850, 24, 57, 32 } },
        { l.tempo, { 933, 24, 135, 32 } },
        { l.sync, { 1083, 24, 94, 32 } },
        { l.about, { 1185, 24, 68, 32 } },
        { l.search, { 16, 121, 181, 28 } },
        { l.familyCombo, { 16, 171, 181, 27 } },
        { l.sourceCombo, { 16, 221, 181, 27 } },
        { l.collectionCombo, { 16, 271, 181, 27 } },
        { l.soundList, { 14, 332, 184, 375 } },
        { l.stepsButton, { 227, 90, 51, 26 } },
        { l.midiButton, { 282, 90, 40, 26 } },
        { l.padButton, { 326, 90, 42, 26 } },
        { l.audioButton, { 372, 90, 51, 26 } },
        { l.lengthSlider, { 483, 90, 80, 26 } },
        { l.swingSlider, { 626, 90, 82, 26 } },
        { l.blockCombo, { 723, 90, 59, 26 } },
        { l.chainButton, { 792, 90, 64, 26 } },
        { l.editButton, { 866, 90, 63, 26 } },
        { l.dragMidi, { 939, 90, 99, 26 } },
        { l.workArea, { 224, 138, 824, 575 } },
        { l.stepGrid, { 224, 138, 824, 478 } },
        { l.rack, { 1068, 81, 201, 631 } },
        { l.rollGridCombo, { 843, 153, 76, 30 } },
        { l.pitchRangeCombo, { 929, 153, 102, 30 } },
        { l.pitchScrollBar, { 1038, 208, 12, 325 } },
        { l.timelineScrollBar, { 284, 632, 752, 12 } },
        { l.undo, { 13, 751, 62, 29 } },
        { l.redo, { 79, 751, 62, 29 } },
        { l.master, { 302, 752, 190, 32 } },
        { l.punch, { 593, 742, 46, 46 } },
    };
    for (size_t i = 0; i < std::size (expected); ++i)
        EXPECT_EQ (expected[i].first, expected[i].second) << "entry " << i;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (l.knobs[(size_t) k], Box (241 + 201 * k, 656, 45, 45));
}

TEST (SurfaceLayout, ExtraWidthMovesTheRightHandControlsAndWidensTheWorkArea)
{
    // The extra 640 is shared out by part. The bank combo grows by a third, 118 + 213 = 331, and
    // the program combo takes the rest, 151 + 427 = 578. The controls after them therefore move by
    // the full 640, as next does from 586 to 1226.
    const auto l = layoutSurface (1920, false);
    EXPECT_EQ (l.extra, 640);
    EXPECT_EQ (l.third, 213);
    EXPECT_EQ (l.rollWidth, 1392);
    EXPECT_EQ (l.browse, Box (189, 24, 81, 32));
    EXPECT_EQ (l.bankCombo, Box (279, 24, 331, 32));
    EXPECT_EQ (l.previous, Box (614, 24, 26, 32));
    EXPECT_EQ (l.programCombo, Box (644, 24, 578, 32));
    EXPECT_EQ (l.next, Box (1226, 24, 26, 32));
    EXPECT_EQ (l.about, Box (1825, 24, 68, 32));
    EXPECT_EQ (l.lengthSlider, Box (483, 90, 80, 26)); // the left-hand tab row stays
    EXPECT_EQ (l.dragMidi, Box (1579, 90, 99, 26));
    EXPECT_EQ (l.workArea, Box (224, 138, 1464, 575));
    EXPECT_EQ (l.stepGrid, Box (224, 138, 1464, 478));
    EXPECT_EQ (l.rack, Box (1708, 81, 201, 631));
    // The bottom row uses half the extra width: master grows by 320, from 190 to 510, and punch
    // moves by 320, from 593 to 913.
    EXPECT_EQ (l.master, Box (302, 752, 510, 32));
    EXPECT_EQ (l.punch, Box (913, 742, 46, 46));
    // The knobs' spacing grows by a quarter of the extra width, 201 + 160 = 361.
    EXPECT_EQ (l.knobs[3], Box (241 + 3 * 361, 656, 45, 45));
    // The preset combos and the buttons between them never overlap.
    EXPECT_LE (l.bankCombo.getRight(), l.previous.getX());
    EXPECT_LE (l.previous.getRight(), l.programCombo.getX());
    EXPECT_LE (l.programCombo.getRight(), l.next.getX());
}

TEST (SurfaceLayout, MidiViewKnobsSpreadOverTheRoll)
{
    for (const int width : { 1280, 1920 })
    {
        const auto l = layoutSurface (width, true);
        // The spacing grows by a third of the extra width here: 258 at width 1280, and 258 + 213 =
        // 471 at 1920.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (l.knobs[(size_t) k], Box (240 + k * (258 + l.third), 655, 58, 56));
    }
}

TEST (SurfaceLayout, MetersRepaintWhereTheyAreDrawn)
{
    for (const int width : { 1280, 1600, 1920 })
    {
        const auto l = layoutSurface (width, false);
        const Box firstSegment (l.meterX, 749, 8, 11);
        // The 40 segments stand 9.5 pixels apart and the offset is cut to a whole pixel, so
        // segment 39 starts at 370. The two meters have their rows at 749 and 769; testing the
        // first row's start and the second row's end covers both.
        const Box lastSegment (l.meterX + (int) (39 * 9.5f), 769, 9, 11);
        const Box value (l.meterValueX, 747, 60, 15);
        EXPECT_TRUE (l.meters.contains (firstSegment)) << width;
        EXPECT_TRUE (l.meters.contains (lastSegment)) << width;
        EXPECT_TRUE (l.meters.contains (value)) << width;
        EXPECT_LE (l.meters.getRight(), width);
    }
}

TEST (EditorSizing, InitialSizeFollowsTheMainDisplay)
{
    // No display and a large one give the same size. A width of 1366 gives 40 less, 1326, while
    // 800 by 600 gives 1024 by 640, larger than the display.
    EXPECT_EQ (initialEditorSize (std::nullopt), juce::Point<int> (1620, 800));
    EXPECT_EQ (initialEditorSize (Box (0, 0, 1920, 1080)), juce::Point<int> (1620, 800));
    EXPECT_EQ (initialEditorSize (Box (0, 0, 1366, 728)), juce::Point<int> (1326, 640));
    EXPECT_EQ (initialEditorSize (Box (0, 0, 800, 600)), juce::Point<int> (1024, 640));
}

TEST (EditorSizing, SurfaceFillsTheWidthAndCentresVertically)
{
    struct Case
    {
        int w, h;
        float scale;
        int surfaceWidth;
        float offset;
    };
    // The scale fits the smaller of w / 1280 and h / 800, and the surface width fits w / scale.
    // For 1024 by 1200 that is 0.8, so the Surface is 640 pixels high on screen and (1200 - 640) /
    // 2 = 280 are left above and below.
    const Case cases[] { { 1280, 800, 1.0f, 1280, 0.0f },  { 1920, 800, 1.0f, 1920, 0.0f },
                         { 1024, 640, 0.8f, 1280, 0.0f },  { 1280, 1000, 1.0f, 1280, 100.0f },
                         { 1920, 1200, 1.5f, 1280, 0.0f }, { 1024, 1200, 0.8f, 1280, 280.0f } };
    for (const auto& c : cases)
    {
        const auto p = placeSurface (c.w, c.h);
        ASSERT_TRUE (p.valid);
        EXPECT_FLOAT_EQ (p.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ (p.bounds, Box (0, 0, c.surfaceWidth, 800)) << c.w << "x" << c.h;
        // The corner goes through the real transform, so scale and offset are checked together:
        // 800 * 0.8 + 280 = 920, which is 1200 - 280.
        const auto bottomRight = juce::Point<float> ((float) c.surfaceWidth, 800.0f).transformedBy (p.transform);
        EXPECT_NEAR (bottomRight.x, (float) c.w, 1.0f);
        EXPECT_NEAR (bottomRight.y, (float) c.h - c.offset, 0.01f);
    }
    EXPECT_FALSE (placeSurface (0, 640).valid);
}
} // namespace quarn::ui

/*
 * Computes the rectangles of the Surface's controls from its width and whether the MIDI view is
 * showing, and touches no component. layoutSurface first sets the extra width and the values
 * derived from it, then the helpers for each region read them, so those fields must be filled
 * before any helper runs. Vertical positions are fixed; only the width stretches or shifts things.
 */
#include "ui/SurfaceLayout.h"

#include <algorithm>

namespace quarn::ui
{
namespace
{
    using Box = SurfaceLayout::Box;

    // Controls right of the preset combos keep their distance to the right edge.
    Box right (int x, int y, int w, int h, int extra)
    {
        return { x + extra, y, w, h };
    }

    void layoutHeader (SurfaceLayout& l, int width)
    {
        // The bank combo grows by a third of the extra width and the preset combo by the rest, so
        // no pixel is lost to rounding. With 100 extra they gain 33 and 67, and the gap of 4
        // before the next button stays.
        const int e = l.extra, t = l.third;
        l.headerCard = { 4, 4, width - 8, 62 };
        l.browse = { 189, 24, 81, 32 };
        l.bankCombo = { 279, 24, 118 + t, 32 };
        l.previous = { 401 + t, 24, 26, 32 };
        l.programCombo = { 431 + t, 24, 151 + e - t, 32 };
        l.next = right (586, 24, 26, 32, e);
        l.file = right (616, 24, 36, 32, e);
        l.stop = right (663, 24, 56, 32, e);
        l.play = right (723, 24, 56, 32, e);
        l.pause = right (783, 24, 63, 32, e);
        l.rec = right (850, 24, 57, 32, e);
        l.tempo = right (933, 24, 135, 32, e);
        l.sync = right (1083, 24, 94, 32, e);
        l.about = right (1185, 24, 68, 32, e);
    }

    void layoutBrowser (SurfaceLayout& l)
    {
        l.browserCard = { 8, 81, 196, 631 };
        l.search = { 16, 121, 181, 28 };
        l.familyCombo = { 16, 171, 181, 27 };
        l.sourceCombo = { 16, 221, 181, 27 };
        l.collectionCombo = { 16, 271, 181, 27 };
        l.soundList = { 14, 332, 184, 375 };
    }

    void layoutTabs (SurfaceLayout& l)
    {
        const int e = l.extra;
        l.stepsButton = { 227, 90, 51, 26 };
        l.midiButton = { 282, 90, 40, 26 };
        l.padButton = { 326, 90, 42, 26 };
        l.audioButton = { 372, 90, 51, 26 };
        l.lengthSlider = { 483, 90, 80, 26 };
        l.swingSlider = { 626, 90, 82, 26 };
        // From here on the row follows the right edge; the view buttons and sliders before it stay
        // put.
        l.blockCombo = right (723, 90, 59, 26, e);
        l.chainButton = right (792, 90, 64, 26, e);
        l.editButton = right (866, 90, 63, 26, e);
        l.dragMidi = right (939, 90, 99, 26, e);
    }

    void layoutWorkArea (SurfaceLayout& l, bool midiView)
    {
        const int e = l.extra;
        l.workArea = { 224, 138, 824 + e, 575 };
        // The grid is 97 shorter than the work area, which leaves the band below it for the step
        // knobs.
        l.stepGrid = { 224, 138, 824 + e, 478 };
        l.rack = right (1068, 81, 201, 631, e);
        l.rollGridCombo = right (843, 153, 76, 30, e);
        l.pitchRangeCombo = right (929, 153, 102, 30, e);
        l.pitchScrollBar = right (1038, 208, 12, 325, e);
        l.timelineScrollBar = { 284, 632, l.rollWidth, 12 };

        // Spacing grows with the width. With 300 extra the knobs start 358 apart in the MIDI view
        // (258 + 100) and 276 apart elsewhere (201 + 75).
        for (int k = 0; k < 4; ++k)
            l.knobs[(size_t) k] = midiView ? Box (240 + k * (258 + l.third), 655, 58, 56)
                                           : Box (241 + k * (201 + e / 4), 656, 45, 45);
    }

    void layoutBottom (SurfaceLayout& l, int width)
    {
        // The master slider takes half of the extra width, and the punch knob and meters move
        // along by the same half, so the gaps between them hold.
        const int half = l.extra / 2;
        l.bottomCard = { 5, 735, width - 10, 61 };
        l.undo = { 13, 751, 62, 29 };
        l.redo = { 79, 751, 62, 29 };
        l.master = { 302, 752, 190 + half, 32 };
        l.punch = { 593 + half, 742, 46, 46 };
        // The meters are drawn half the extra width along, so they repaint there.
        l.meterX = 770 + half;
        l.meterValueX = 1164 + half;
        l.meters = { 740 + half, 744, 521, 50 };
    }
} // namespace

SurfaceLayout layoutSurface (int width, bool midiView)
{
    // Clamping keeps the extra width from going negative, which would shrink combos and pull
    // controls over each other. A width of 900 gives the same boxes as 1280.
    width = std::max (width, surfaceBaseWidth);
    SurfaceLayout l;
    l.extra = width - surfaceBaseWidth;
    l.third = l.extra / 3;
    l.rollWidth = width - 528;
    layoutHeader (l, width);
    layoutBrowser (l);
    layoutTabs (l);
    layoutWorkArea (l, midiView);
    layoutBottom (l, width);
    return l;
}
} // namespace quarn::ui

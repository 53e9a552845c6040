/*
 * Paints one picture of the piano roll from a PianoRollScene, without changing the scene or
 * keeping anything between calls. paintPianoRoll() runs the helpers from back to front, and later
 * ones cover earlier ones, so their order is part of the result. Rows and columns are counted from
 * the scene's window: adding lowestPitch or firstStep turns them into pitches and pattern
 * positions.
 */
#include "ui/PianoRollPainter.h"

#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include <algorithm>

namespace quarn
{
namespace
{
    using namespace roll;
    using namespace ui;

    // The roll's own colours.
    const juce::Colour blackRow { 0xff101728 };
    const juce::Colour whiteRow { 0xff202d42 };
    const juce::Colour whiteKeyBottom { 0xffafb8bc };
    const juce::Colour blackKey { 0xff495155 };
    const juce::Colour beatLine { 0xff68767f };
    const juce::Colour noteTop { 0xffffd194 };
    const juce::Colour noteBottom { 0xffff8747 };
    const juce::Colour noteOutline { 0xffd75d36 };
    const juce::Colour barBottom { 0xffc36234 };
    const juce::Colour playheadColour { 0xffffcc83 };

    juce::Rectangle<int> rollArea (const RollWindow& w)
    {
        return { rollX, rollTop, w.rollWidth, rollBottom - rollTop };
    }

    juce::Rectangle<int> laneArea (const RollWindow& w)
    {
        return { rollX, laneTop, w.rollWidth, laneHeight };
    }

    void paintCaptions (juce::Graphics& g, const PianoRollScene& scene)
    {
        g.setColour (textBright);
        g.setFont (uiFont (14.0f, true));
        // Extra Surface width stretches the title's box and moves the Snap caption to the right by
        // the same amount.
        g.drawFittedText (scene.title, { 236, 151, 520 + scene.extra, 32 }, juce::Justification::centredLeft, 1);
        g.setColour (textDim);
        g.setFont (uiFont (12.0f));
        g.drawText ("Snap", juce::Rectangle<int> (795 + scene.extra, 151, 47, 32), juce::Justification::centred);

        // Bar and beat at every beat of the visible columns.
        g.setFont (uiFont (10.0f));
        for (int i = 0; i < visibleSteps; ++i)
        {
            const int position = scene.window.firstStep + i;
            // Tests the pattern position, not the column, so the labels travel with the notes when
            // the window scrolls.
            if (position % 4 != 0)
                continue;
            // Both numbers count from one: position 20 gives bar 20 / 16 + 1 = 2 and beat (20 %
            // 16) / 4 + 1 = 2, shown as "2.2".
            const auto label = juce::String (position / 16 + 1) + "." + juce::String ((position % 16) / 4 + 1);
            g.drawText (label, juce::Rectangle<int> (287 + scene.window.rollWidth * i / 16, 181, 60, 20),
                        juce::Justification::centredLeft);
        }
        g.drawText ("Velocity", juce::Rectangle<int> (rollX + 3, rollBottom + 2, 120, 19),
                    juce::Justification::centredLeft);
    }

    void paintRows (juce::Graphics& g, const RollWindow& w)
    {
        for (int row = 0; row < visiblePitches; ++row)
        {
            const int pitch = w.lowestPitch + row;
            g.setColour (isBlackKey (pitch) ? blackRow : whiteRow);
            g.fillRect (rollX, rowY (row), w.rollWidth, rowHeight);
            if (pitch % 12 == 0) // octave boundary under every C
            {
                g.setColour (blackRow);
                g.fillRect (rollX, rowY (row) + rowHeight - 1, w.rollWidth, 1);
            }
        }
    }

    void paintKeyboard (juce::Graphics& g, const PianoRollScene& scene)
    {
        const auto& w = scene.window;
        // Two passes: every row first gets a white key, then the black keys, the pressed key and
        // the names go on top. In a single pass, the next row's white key could cover part of what
        // was just drawn.
        for (int row = 0; row < visiblePitches; ++row)
        {
            const int pitch = w.lowestPitch + row;
            const auto key = juce::Rectangle<float> ((float) keyboardX, (float) rowY (row), (float) whiteKeyWidth,
                                                     (float) rowHeight);
            fillGradient (g, key, textBright, whiteKeyBottom, 0.0f);
            // B to C and E to F are the neighbouring white keys with no black key between them, so
            // only these pairs need a drawn line. Pitch 60 is a C (60 % 12 = 0) and 65 an F (65 %
            // 12 = 5).
            if (pitch % 12 == 0 || pitch % 12 == 5) // the gap under C and F between white keys
            {
                g.setColour (whiteKeyBottom.darker (0.5f));
                g.fillRect (key.withTop (key.getBottom() - 1.0f));
            }
        }
        for (int row = 0; row < visiblePitches; ++row)
        {
            const int pitch = w.lowestPitch + row;
            const float y = (float) rowY (row);
            if (isBlackKey (pitch))
            {
                const auto key = juce::Rectangle<float> ((float) keyboardX, y, (float) blackKeyWidth, 12.7f);
                g.setColour (blackKey);
                g.fillRect (key);
                g.setColour (backgroundDeep);
                g.drawRect (key, 1.0f);
            }
            // The translucent tint comes after the black key and before the name, so the key shows
            // through and the name stays readable. The idle value -1 matches no MIDI pitch.
            if (pitch == scene.auditionedPitch)
            {
                const float width = isBlackKey (pitch) ? (float) blackKeyWidth : (float) whiteKeyWidth;
                g.setColour (accentOrange.withAlpha (0.66f));
                g.fillRect (juce::Rectangle<float> ((float) keyboardX, y, width, (float) rowHeight));
            }
            // Pitch 127 is the top of the MIDI range and a G, so the test for C alone would leave
            // it without a name.
            if (pitch % 12 == 0 || pitch == 127)
            {
                g.setColour (backgroundDeep);
                g.setFont (uiFont (8.0f));
                g.drawText (noteName (pitch),
                            juce::Rectangle<float> ((float) keyboardX, y, whiteKeyWidth - 3.0f, (float) rowHeight),
                            juce::Justification::centredRight);
            }
        }
    }

    void paintColumnLines (juce::Graphics& g, const RollWindow& w, int top, int bottom)
    {
        // Runs one past the last column to draw the closing line at the right edge.
        for (int i = 0; i <= visibleSteps; ++i)
        {
            // Beat lines follow the pattern: with firstStep 6, column 2 is position 8 and gets
            // one.
            g.setColour ((w.firstStep + i) % 4 == 0 ? beatLine : gridLine);
            g.fillRect (columnX (i, w.rollWidth), top, 1, bottom - top);
        }
    }

    // Columns past the pattern's end are shaded: nothing plays or edits there.
    void shadeBeyondEnd (juce::Graphics& g, const PianoRollScene& scene, juce::Rectangle<int> area)
    {
        // The first column past the end, counted from the window's left edge. Length 24 and
        // firstStep 16 give 8, so columns from 8 on are shaded. A negative result means the whole
        // window lies past the end, and max() below then shades all of it.
        const int firstOutside = scene.sequence.length() - scene.window.firstStep;
        if (firstOutside >= visibleSteps)
            return;
        const int x = columnX (std::max (0, firstOutside), scene.window.rollWidth);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.fillRect (area.withLeft (x));
    }

    bool visiblePitch (int pitch, const RollWindow& w)
    {
        return pitch >= w.lowestPitch && pitch < w.lowestPitch + visiblePitches;
    }

    void paintNotes (juce::Graphics& g, const PianoRollScene& scene)
    {
        const auto& s = scene.sequence;
        const auto& w = scene.window;
        if (scene.track < 0 || scene.track >= s.tracks)
            return;
        juce::Graphics::ScopedSaveState clip (g);
        // Notes may start left of the window or run past its right edge; the clip keeps them off
        // the keyboard. The saved state restores the old clip on return.
        g.reduceClipRegion (rollArea (w));
        const int last = std::min (w.firstStep + visibleSteps, s.length()) - 1;
        // Starts before the window to catch notes that reach into it: with firstStep 16, a
        // four-step note at 14 covers 14 to 17 and its tail must show.
        for (int position = std::max (0, w.firstStep - (visibleSteps - 1)); position <= last; ++position)
        {
            const auto& step = s.stepAt (scene.track, position);
            if (! step.on || ! visiblePitch (step.pitch, w))
                continue;
            // One pixel off the top and bottom keeps notes in neighbouring rows apart.
            const auto r = noteBounds (position, step, w).toFloat().reduced (0.0f, 1.0f);
            fillGradient (g, r, noteTop, noteBottom, 2.0f);
            // Keeps the corners under half the width of a narrow note: 3 pixels wide gives a
            // radius of 1.44 instead of 2.
            const float radius = std::min (0.48f * r.getWidth(), 2.0f);
            const bool selected = position == scene.selectedPosition;
            g.setColour (selected ? textBright : noteOutline);
            // The inset is half the line thickness, so the outline, which is centred on its path,
            // stays inside the note's rectangle.
            g.drawRoundedRectangle (r.reduced (selected ? 0.75f : 0.5f), radius, selected ? 1.5f : 1.0f);
        }
    }

    void paintSelection (juce::Graphics& g, const PianoRollScene& scene)
    {
        const auto& w = scene.window;
        const int column = scene.selectedPosition - w.firstStep;
        if (column < 0 || column >= visibleSteps)
            return;
        const int x = columnX (column, w.rollWidth);
        // Taken as the difference of two column edges, so the tint ends exactly where the next
        // column begins, whatever the rounding.
        const int width = columnX (column + 1, w.rollWidth) - x;
        g.setColour (textBright.withAlpha (0.06f));
        g.fillRect (x, rollTop, width, rollBottom - rollTop);
        g.fillRect (x, laneTop, width, laneHeight);
    }

    void paintVelocityLane (juce::Graphics& g, const PianoRollScene& scene)
    {
        const auto& s = scene.sequence;
        const auto& w = scene.window;
        g.setColour (backgroundDeep);
        g.fillRect (laneArea (w));
        paintColumnLines (g, w, laneTop, laneBottom);
        // The background and lines are already drawn here, so the lane still appears when no track
        // is selected.
        if (scene.track < 0 || scene.track >= s.tracks)
            return;
        // A bar stands only at the step where its note starts, so there is no need to look left of
        // the window. Pitch is not tested: notes scrolled out of the rows still show their
        // velocity.
        for (int i = 0; i < visibleSteps && w.firstStep + i < s.length(); ++i)
        {
            const auto& step = s.stepAt (scene.track, w.firstStep + i);
            if (! step.on)
                continue;
            // Velocity 127 fills the lane and 64 reaches just over half of it.
            const float height = (float) step.vel * laneHeight / 127.0f;
            const auto bar = juce::Rectangle<float> ((float) columnX (i, w.rollWidth) + 2.0f,
                                                     (float) laneBottom - height, 6.0f, height);
            fillGradient (g, bar, accentOrange, barBottom, 2.0f);
        }
    }

    void paintPlayhead (juce::Graphics& g, const PianoRollScene& scene)
    {
        // A negative x means there is no line to draw. Otherwise the 1.5 pixel line is centred on
        // x.
        const float x = playheadX (scene.playhead, scene.window);
        if (x < 0.0f)
            return;
        g.setColour (playheadColour);
        g.fillRect (juce::Rectangle<float> (x - 0.75f, (float) rollTop, 1.5f, (float) (laneBottom - rollTop)));
    }
} // namespace

void paintPianoRoll (juce::Graphics& g, const PianoRollScene& scene)
{
    paintCaptions (g, scene);
    paintRows (g, scene.window);
    paintKeyboard (g, scene);
    paintColumnLines (g, scene.window, rollTop, rollBottom);
    paintSelection (g, scene);
    paintNotes (g, scene);
    paintVelocityLane (g, scene);
    // Shading follows the notes and the lane so that it dims them too; the playhead comes last and
    // stays at full brightness.
    shadeBeyondEnd (g, scene, rollArea (scene.window));
    shadeBeyondEnd (g, scene, laneArea (scene.window));
    paintPlayhead (g, scene);
}
} // namespace quarn

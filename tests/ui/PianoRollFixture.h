#pragma once

#include "editing/EditingFixture.h"
#include "ui/PianoRoll.h"

#include <functional>

namespace quarn::testing
{
// A window stand-in that refreshes the roll as the Surface does.
struct RollLink : RecordingLink
{
    std::function<void()> onRefresh;
    void refresh() override
    {
        RecordingLink::refresh();
        if (onRefresh)
            onRefresh();
    }
};

// A piano roll on a real Processor inside a bare 1280 x 800 component, with
// the MIDI view open on track 0 of an empty pattern.
struct PianoRollFixture : ::testing::Test
{
    Processor processor { editingBank() };
    RollLink link;
    juce::Random random { 99 };
    EditSession session { processor, link, random };
    juce::Component surface;
    PianoRoll roll { processor, session, surface };
    Sequence shown;

    PianoRollFixture()
    {
        setWidth (1280);
        link.onRefresh = [this] {
            shown = processor.snapshot();
            roll.refresh (shown, session.view() == EditSession::View::midi);
        };
        makePattern (2, 32);
    }

    void setWidth (int width)
    {
        surface.setSize (width, 800);
        roll.layout (width);
    }

    int rollWidth() const { return const_cast<PianoRoll&> (roll).getRollWidth(); }

    void makePattern (int tracks, int length)
    {
        processor.edit ([=] (Sequence& s) { makeSoundPattern (s, tracks, length, 1, 6); });
        session.setSelectedTrack (0);
        session.setSelectedStep (0);
        session.setView (EditSession::View::midi);
        session.refresh();
    }

    void note (int position, int pitch, int len, int vel = 100, int track = 0)
    {
        processor.edit ([=] (Sequence& s) {
            auto& step = s.pageForWrite (position / 16)[(size_t) track][(size_t) (position % 16)];
            step.on = true;
            step.pitch = (uint8_t) pitch;
            step.len = (uint8_t) len;
            step.vel = (uint8_t) vel;
        });
        session.refresh();
    }

    Step stepAt (int position, int track = 0) { return processor.snapshot().stepAt (track, position); }
    int selectedPosition() { return processor.snapshot().bar * 16 + session.selectedStep(); }
    size_t entries() const { return session.undoStack().size(); }
    PianoRollState& state() { return roll.getState(); }

    // The middle of a roll cell: a column 0..15 and a row counted from the bottom.
    juce::Point<int> cell (int column, int row) const
    {
        return { roll::columnX (column, rollWidth()) + rollWidth() / 32, roll::rowY (row) + 6 };
    }

    void press (juce::Point<int> p, bool right = false) { roll.getInput().mouseDown (p, right); }
    void drag (juce::Point<int> p) { roll.getInput().mouseDrag (p); }
    void release() { roll.getInput().mouseUp(); }
    void click (juce::Point<int> p, bool right = false)
    {
        press (p, right);
        release();
    }
    void wheel (float dx, float dy, bool shift = false) { roll.getInput().mouseWheel (cell (3, 3), dx, dy, shift); }

    // The roll painted into an image of the Surface's size.
    juce::Image picture()
    {
        juce::Image image (juce::Image::ARGB, surface.getWidth(), 800, true);
        juce::Graphics g (image);
        roll.paint (g, shown);
        return image;
    }
};

// Colours that tell a note from the grid behind it.
inline bool isNoteColour (juce::Colour c)
{
    return c.getRed() > 240 && c.getGreen() > 120 && c.getGreen() < 215 && c.getBlue() < 160;
}
} // namespace quarn::testing

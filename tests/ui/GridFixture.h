/*
 * Hosts a StepGrid on a real Processor so tests can press, drag and drop on it and see what it
 * reports. The grid draws on the copy of the pattern in shown; edits go to the processor, and
 * refresh() then copies the pattern back and hands the grid a legal selection. The grid's
 * callbacks are recorded in plain counters and lists, of which onSelect and onChanged also
 * refresh. Helpers turn tracks and steps into screen points, so tests needn't know the layout.
 */
#pragma once

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "document/EmptyPattern.h"
#include "document/PatternLength.h"
#include "support/FixtureBank.h"
#include "support/SoundPattern.h"
#include "ui/StepGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace quarn::testing
{
// A grid that tells the test which tracks it auditioned.
class ListeningGrid : public StepGrid
{
public:
    using StepGrid::StepGrid;
    std::vector<int> auditions;

protected:
    // Overrides the audition without calling the base class, so a test gets the track numbers in
    // order instead of a sound.
    void auditionTrack (int track) override { auditions.push_back (track); }
};

// A step grid on a real processor, hosted the way the window hosts it: the
// test keeps the shown copy of the pattern, refreshes it after every change
// and records every callback.
struct Grid : ::testing::Test
{
    std::shared_ptr<const Bank> bank = std::make_shared<const Bank> (
        fixtures::makeFixtureBank ({ { "Kick A", 0 }, { "Snare", 1 }, { "Closed Hat Study Long Name", 2 } }));
    Processor processor { bank };
    // The grid is built on this very object, and refresh() assigns new content to it rather than
    // replacing it. It is declared before the grid so that it outlives it.
    Sequence shown;
    std::unique_ptr<ListeningGrid> grid;

    int selectedTrack = 0, selectedPosition = 0;
    std::vector<std::pair<int, int>> selects, inserts, replaces, moves;
    std::vector<int> touched;
    std::vector<juce::Point<int>> trackMenus, fillMenus;
    std::vector<juce::File> droppedFiles;
    std::vector<juce::KeyPress> trackKeys;
    // What onTrackKey answers. A test sets it to true to see how the grid behaves when its owner
    // has used the key.
    bool trackKeysHandled = false;
    int changes = 0, beforeEdits = 0, opens = 0, addTracks = 0, addAudio = 0, clearAlls = 0, clearSteps = 0;

    void SetUp() override
    {
        // Runs before the grid exists, so the grid starts on a filled pattern; this call is why
        // refresh() checks for null.
        makePattern (4, 16);
        grid = std::make_unique<ListeningGrid> (processor, shown);
        auto& gr = *grid;
        // The selection is stored before refresh(), which limits it to the pattern and passes it
        // back to the grid.
        gr.onSelect = [this] (int t, int s) {
            selects.push_back ({ t, s });
            selectedTrack = t;
            selectedPosition = s;
            refresh();
        };
        gr.onTrackTouched = [this] (int t) { touched.push_back (t); };
        gr.onChanged = [this] {
            ++changes;
            refresh();
        };
        gr.onBeforeEdit = [this] { ++beforeEdits; };
        gr.onOpenTrack = [this] { ++opens; };
        gr.onAddTrack = [this] { ++addTracks; };
        gr.onClearAll = [this] { ++clearAlls; };
        gr.onClearSteps = [this] { ++clearSteps; };
        gr.onInsertSound = [this] (int slot, int sound) { inserts.push_back ({ slot, sound }); };
        gr.onReplaceSound = [this] (int t, int sound) { replaces.push_back ({ t, sound }); };
        gr.onMoveTrack = [this] (int from, int to) { moves.push_back ({ from, to }); };
        gr.onAddAudioTrack = [this] { ++addAudio; };
        gr.onAudioFileDropped = [this] (const juce::File& f) { droppedFiles.push_back (f); };
        gr.onTrackMenu = [this] (juce::Point<int> p) { trackMenus.push_back (p); };
        gr.onFillMenu = [this] (juce::Point<int> p) { fillMenus.push_back (p); };
        gr.onTrackKey = [this] (const juce::KeyPress& k) {
            trackKeys.push_back (k);
            return trackKeysHandled;
        };
        gr.setBounds (0, 0, 824, 478);
        gr.setVisible (true);
        refresh();
    }

    // What the window does after a change: a fresh copy, then the selection.
    void refresh()
    {
        shown = processor.snapshot();
        // With no tracks, the inner max keeps the upper limit at 0; std::clamp with a limit of -1
        // below 0 would be undefined. The line after it relies on a pattern of at least one step.
        selectedTrack = std::clamp (selectedTrack, 0, std::max (0, shown.tracks - 1));
        selectedPosition = std::clamp (selectedPosition, 0, shown.length() - 1);
        if (grid != nullptr)
            grid->setSelection (selectedTrack, selectedPosition);
    }

    // An empty pattern of sound tracks (sounds 1, 2, 3, ...) and steps.
    void makePattern (int tracks, int length)
    {
        processor.edit ([=] (Sequence& s) { makeSoundPattern (s, tracks, length, 1, 3); });
        refresh();
    }

    // Tests should edit through here: a bare processor.edit() leaves shown, and so the grid, on
    // the old pattern.
    void change (const std::function<void (Sequence&)>& fn)
    {
        processor.edit (fn);
        refresh();
    }

    void setStep (int track, int position, bool on, int vel = 100)
    {
        change ([=] (Sequence& s) {
            // Steps are stored in pages of 16: position 21 is index 5 of page 1. The position must
            // lie inside the pattern, and vel must fit in a byte.
            auto& step = s.pageForWrite (position / 16)[(size_t) track][(size_t) (position % 16)];
            step.on = on;
            step.vel = (uint8_t) vel;
        });
    }

    // A clip of a second at 48 kHz whose swing grows from silence to full scale.
    static std::shared_ptr<const ClipMedia> rampClip()
    {
        auto media = std::make_shared<ClipMedia>();
        media->name = "Ramp Loop";
        media->audio.setSize (1, 48000);
        // The sign flips with each sample while the size grows linearly: sample 24000 is 0.5 and
        // sample 24001 about -0.5. The loudness at a place in the clip therefore tells how far
        // along it is.
        for (int i = 0; i < 48000; ++i)
            media->audio.setSample (0, i, (i % 2 == 0 ? 1.0f : -1.0f) * (float) i / 48000.0f);
        media->sampleRate = 48000.0;
        // Comes last, once the samples and rate it summarises are in place.
        media->buildOverview();
        return media;
    }
    void makeAudioTrack (int track, int at, bool withMedia = true)
    {
        change ([=] (Sequence& s) {
            auto region = std::make_shared<AudioRegion>();
            // Without media the track still gets a region, so tests can cover a clip track that
            // has nothing to play.
            setMedia (*region, withMedia ? rampClip() : nullptr);
            region->at = at;
            s.regions[(size_t) track] = region;
        });
    }

    // Reads the shown copy, so an edit made past change() appears here only after refresh().
    const Step& stepOf (int track, int position) { return shown.stepAt (track, position); }

    // The middle of a cell on screen.
    juce::Point<int> cell (int step, int track) const
    {
        const auto v = grid->view();
        // Half a step is added to land in the middle of the column. Rows count from the first
        // visible one: with firstRow 1, track 3 lies two row heights below rowsTop, plus half a
        // row. A track scrolled out of view gives a point outside the rows.
        const float x = v.xOfStep (step + 0.5);
        return { (int) x, grid::rowsTop + grid::rowHeight * (track - v.firstRow) + grid::rowHeight / 2 };
    }
    juce::Point<int> header (int track, int x = 40) const
    {
        // Eight pixels below the top of the row; x can be changed to hit other parts of the
        // header.
        return { x, grid::rowsTop + grid::rowHeight * (track - grid->view().firstRow) + 8 };
    }

    static juce::ModifierKeys left() { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); }
    static juce::ModifierKeys right() { return juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier); }
    static juce::ModifierKeys shiftLeft()
    {
        return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    }

    void click (juce::Point<int> p, juce::ModifierKeys mods = left())
    {
        // Calls the grid's own press and release, so no mouse events or message loop are involved.
        grid->press (p, mods);
        grid->release();
    }
    void dragAlong (juce::Point<int> from, std::initializer_list<juce::Point<int>> points,
                    juce::ModifierKeys mods = left())
    {
        // The points are visited in order within one press, and an empty list amounts to a click.
        grid->press (from, mods);
        for (auto p : points)
            grid->dragTo (p);
        grid->release();
    }

    juce::TextButton& button (const juce::String& name)
    {
        auto* b = dynamic_cast<juce::TextButton*> (grid->findChild (name));
        // Null means either no such child or one that isn't a TextButton. Throwing fails the test
        // with the name instead of dereferencing null.
        if (b == nullptr)
            throw std::runtime_error (("no button " + name).toStdString());
        return *b;
    }

    juce::DragAndDropTarget::SourceDetails soundAt (int sound, juce::Point<int> p)
    {
        // The dragged sound travels as a plain number in the description, and there is no source
        // component.
        return { juce::var (sound), nullptr, p };
    }
};
} // namespace quarn::testing

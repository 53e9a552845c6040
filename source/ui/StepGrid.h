#pragma once

#include "document/Sequence.h"
#include "engine/ParameterCache.h"
#include "ui/GridOverview.h"
#include "ui/StepGridGeometry.h"
#include "ui/StepGridNames.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

namespace quarn
{
class Processor;

// The step view: one row per track, one column per pattern step, the ruler
// above, the track headers with their knobs on the left and the overview of
// the whole pattern below. It shows the window's copy of the pattern and
// changes it only through Processor::edit (small edits) or by asking its
// owner through the callbacks (everything else). Message thread only.
class StepGrid : public juce::Component,
                 public juce::DragAndDropTarget,
                 public juce::FileDragAndDropTarget,
                 public juce::SettableTooltipClient,
                 public juce::ScrollBar::Listener,
                 public juce::Timer
{
public:
    // What is being dragged over the grid: a sound from the library or a track's row.
    enum class DropKind
    {
        none,
        sound,
        row,
    };
    enum class DragMode
    {
        none,
        headerPress,
        rowDrag,
        clipMove,
        pressOnStep,
        paint,
        erase,
        velocity,
        loop,
        length,
        viewMove,
        viewStart,
        viewEnd,
    };

    // The owner refreshes `sequence` after every change, then calls
    // setSelection. The pattern is not read before the grid is given bounds
    // or a selection, so an owner may pass a copy it has not built yet.
    StepGrid (Processor& processor, const Sequence& sequence);
    ~StepGrid() override;

    // ---- What the grid asks of its owner (all must be set).
    std::function<void (int track, int step)> onSelect;
    std::function<void (int track)> onTrackTouched;
    std::function<void()> onChanged;
    std::function<void()> onBeforeEdit;
    std::function<void()> onOpenTrack;
    std::function<void()> onAddTrack;
    std::function<void()> onClearAll;
    std::function<void()> onClearSteps;
    std::function<void (int slot, int sound)> onInsertSound;
    std::function<void (int track, int sound)> onReplaceSound;
    std::function<void (int from, int to)> onMoveTrack;
    std::function<void()> onAddAudioTrack;
    std::function<void (const juce::File&)> onAudioFileDropped;
    std::function<void (juce::Point<int> screen)> onTrackMenu;
    std::function<void (juce::Point<int> screen)> onFillMenu;
    std::function<bool (const juce::KeyPress&)> onTrackKey;

    // ---- Called by the owner
    // After every refresh: the selected track and pattern position.
    void setSelection (int track, int step);
    void revealRow (int track);
    void revealStep (int step);
    // The playback position in steps, -1 when stopped.
    void setPlayhead (float step);

    // ---- Navigation
    void scrollTo (int step, int row);
    void zoomStep (bool zoomIn, float anchor);
    void setVisibleSteps (int steps, float anchor);
    void fitPattern();

    // ---- Gestures; the mouse handlers forward to these.
    void press (juce::Point<int> p, juce::ModifierKeys mods);
    void dragTo (juce::Point<int> p);
    void release();
    void doubleClick (juce::Point<int> p);
    void wheel (juce::Point<int> p, juce::ModifierKeys mods, float deltaX, float deltaY);
    // One tick of the auto-scroll that runs while a drag nears the top or bottom row.
    void autoScrollTick();

    // ---- State, for the owner and for tests
    grid::View view() const noexcept;
    int selectedTrack() const noexcept { return selection.track; }
    int selectedStep() const noexcept { return selection.step; }
    float playheadPosition() const noexcept { return playhead; }
    DragMode dragMode() const noexcept { return mode; }
    bool isFitMode() const noexcept { return fitMode; }
    bool isFollowing() const noexcept { return followButton.getToggleState(); }
    bool hasHeaderFocus() const noexcept { return headerFocus; }
    grid::DropTarget dropTarget() const noexcept { return drop; }
    int rowTrack (int slot) const noexcept { return rowTracks[(size_t) slot]; }
    juce::String statusText() const;
    juce::String tooltipAt (juce::Point<int> p) const;
    juce::Component* findChild (const juce::String& name) const;

    // juce::Component
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress& key) override;
    juce::String getTooltip() override;

    // Library sounds dragged from the sound list, and one audio file from outside.
    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

protected:
    // Plays a track once (a header click); tests listen here.
    virtual void auditionTrack (int track);

private:
    struct RowSlot
    {
        juce::TextButton fill { "Fill" }, mute { "M" }, solo { "S" };
        std::array<juce::Slider, 4> knobs;
        std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, 4> knobAttachments;
        std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> muteAttachment, soloAttachment;
    };
    struct Cell
    {
        int step = 0, track = 0;
    };
    struct PaintContext;

    // StepGrid.cpp: children, layout, navigation
    void setUpButtons();
    void setUpSlot (int slot);
    void bindRow (int slot, int track);
    void layOutSlot (int slot);
    void updateScrollBars();
    void scrollBarMoved (juce::ScrollBar* bar, double newRangeStart) override;
    void fillPressed (int slot);
    std::array<bool, maxTracks> audibleTracks() const noexcept;
    static juce::Colour rowColour (int track, bool audible) noexcept;
    double clipSamplesPerStep (int track) const;

    // StepGridInput.cpp: presses, drags and keys
    void pressOverview (juce::Point<int> p);
    void pressStepArea (juce::Point<int> p, bool right, bool shift);
    void pressRuler (juce::Point<int> p, int step, int column);
    void pressHeader (juce::Point<int> p, bool right);
    void dragCell (juce::Point<int> p);
    void dragVelocity (juce::Point<int> p);
    void dragLength (juce::Point<int> p);
    void dragClip (juce::Point<int> p);
    void dragView (juce::Point<int> p);
    void strokeTo (int step, int track, bool on);
    bool moveSelection (const juce::KeyPress& key);
    bool toggleSelectedStep();
    void edit (const std::function<void (Sequence&)>& fn);
    juce::Point<int> toScreen (juce::Point<int> p) const;

    // StepGridDrops.cpp: row and sound targets, auto-scroll
    void setDrop (DropKind kind, grid::DropTarget target);
    void clearDrop();
    void dragRow (juce::Point<int> p);
    grid::DropTarget targetFor (juce::Point<int> p) const;
    bool inAutoScrollZone (juce::Point<int> p) const noexcept;
    void updateAutoScroll (juce::Point<int> p);
    void timerCallback() override;
    static int soundOf (const SourceDetails& details);

    // StepGridPaint.cpp and StepGridLanes.cpp: drawing
    void paintCaptions (juce::Graphics& g);
    void paintRuler (juce::Graphics& g, const grid::View& v, juce::Rectangle<int> clip);
    void paintRow (juce::Graphics& g, const PaintContext& c, int slot);
    void paintRowHeader (juce::Graphics& g, const PaintContext& c, int track, int top, juce::Colour colour);
    void paintStepLane (juce::Graphics& g, const PaintContext& c, int track, int top, juce::Colour colour,
                        juce::Colour background);
    void paintWideCell (juce::Graphics& g, const PaintContext& c, const Step& step, float x, int top, juce::Colour base,
                        bool selected, int absoluteStep);
    void paintAudioLane (juce::Graphics& g, const PaintContext& c, int track, int top, juce::Colour colour);
    void paintPlayhead (juce::Graphics& g, const grid::View& v);
    void paintStatus (juce::Graphics& g);
    void repaintPlayhead (float position);

    Processor& processor;
    const Sequence& sequence;
    const ParameterCache& parameters;

    int gridRight = 805;
    bool fitMode = false;
    int firstRow = 0, firstStep = 0, visibleSteps = 32;
    Cell selection, stroke, anchor;
    int anchorVelocity = 100;
    DragMode mode = DragMode::none;
    bool headerFocus = false;
    DropKind dropKind = DropKind::none;
    grid::DropTarget drop;
    int seenVersion = 0, versionAtPress = 0;
    std::array<int, grid::rowSlots> rowTracks;
    float playhead = -1.0f;
    int dragStartFirst = 0, dragStartEnd = 0, dragStartSpan = 0;
    juce::Point<int> pressPoint, lastDragPoint;
    int clipStartAtPress = 0;
    int dragFromTrack = -1;

    juce::ScrollBar horizontalBar { false }, verticalBar { true };
    juce::TextButton addTrackButton { "+ Track" }, addAudioButton { "+ Audio" }, followButton { "Follow" };
    juce::TextButton zoomOutButton { "-" }, zoomInButton { "+" }, fitButton { "Fit" };
    juce::TextButton clearAllButton { "Clear All" }, clearStepsButton { "Clear Steps" };
    std::array<RowSlot, grid::rowSlots> slots;

    grid::Overview overview;
    grid::NameCache names;
    juce::Path shape; // reused for every rounded cell so that cells allocate nothing

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepGrid)
};
} // namespace quarn

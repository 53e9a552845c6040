/*
 * Pictures the step grid by putting test patterns into the live processor and taking a snapshot of
 * the whole editor after each. The shoot lambda does the posing in a fixed order: pattern, view,
 * selection, zoom, playhead, picture. The pattern found on entry is copied first and put back at
 * the end, so the calls between may overwrite it freely.
 */
#include "GridShots.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "core/Processor.h"
#include "document/EmptyPattern.h"
#include "document/PatternLength.h"
#include "support/FullPattern.h"
#include "support/ProcessorAccess.h"
#include "ui/Editor.h"
#include "ui/Surface.h"

#include <cmath>

namespace quarn
{
namespace
{
    // Every step on, spread over the library's first 1,500 sounds.
    void fillEverything (Sequence& s)
    {
        testing::fillEveryStep (s, 1500);
    }

    // A two-second stereo drum loop stand-in: four decaying bursts.
    std::shared_ptr<const ClipMedia> burstClip()
    {
        auto media = std::make_shared<ClipMedia>();
        media->name = "Breakbeat Loop 96 BPM.wav";
        media->sampleRate = 48000.0;
        media->audio.setSize (2, 96000);
        // A fixed seed gives the same noise, and so the same waveform, on every run.
        juce::Random random (7);
        for (int i = 0; i < 96000; ++i)
        {
            // The time restarts every 24,000 samples, half a second, which makes four bursts in
            // 96,000. Each fades from 1 to about exp(-4.5) = 0.011 before the next begins.
            const double t = (i % 24000) / 48000.0;
            const float envelope = (float) std::exp (-t * 9.0);
            for (int c = 0; c < 2; ++c)
                media->audio.setSample (c, i, envelope * (random.nextFloat() * 1.6f - 0.8f));
        }
        media->buildOverview();
        return media;
    }

    // Tracks 0 and 2 get lanes with steps; tracks 1 and 3 get audio regions, one with a clip and
    // one without.
    void audioLanes (Sequence& s)
    {
        clearToEmptyPattern (s);
        s.tracks = 4;
        setPatternLength (s, 32);
        s.lanes = {};
        s.lanes[0] = 0;
        s.lanes[2] = 1;
        // Steps are stored in pages of 16, so step 20 is page 1, index 4.
        for (int k = 0; k < 32; k += 4)
            s.pageForWrite (k / 16)[0][(size_t) (k % 16)].on = true;
        for (int k = 2; k < 32; k += 4)
            s.pageForWrite (k / 16)[2][(size_t) (k % 16)].on = true;
        auto clip = std::make_shared<AudioRegion>();
        setMedia (*clip, burstClip());
        clip->at = 4;
        s.regions[1] = clip;
        s.regions[3] = std::make_shared<AudioRegion>(); // no clip loaded yet
        s.rangeStart = 8;
        s.rangeEnd = 24;
    }

    void cycleOfThree (Sequence& s)
    {
        clearToEmptyPattern (s);
        s.tracks = 3;
        setPatternLength (s, 16);
        for (int t = 0; t < 3; ++t)
            s.lanes[(size_t) t] = t;
        for (int k : { 0, 4, 8, 12 })
            s.pageForWrite (0)[0][(size_t) k].on = true;
        // Both steps set below, 0 and 2, lie inside the cycle's three.
        s.cycle[1] = 3;
        s.pageForWrite (0)[1][0].on = true;
        s.pageForWrite (0)[1][2].on = true;
        s.pageForWrite (0)[1][2].vel = 60;
        for (int k = 2; k < 16; k += 4)
            s.pageForWrite (0)[2][(size_t) k].on = true;
    }
} // namespace

std::vector<std::pair<juce::String, juce::Image>> stepGridShots (Editor& editor, Processor& processor)
{
    auto& surface = editor.getSurface();
    auto& grid = surface.stepGrid;
    const auto saved = processor.snapshot();
    auto& display = ProcessorTestAccess::display (processor);
    std::vector<std::pair<juce::String, juce::Image>> shots;

    auto shoot = [&] (const juce::String& name, const std::function<void (Sequence&)>& pattern, int track, int position,
                      float playhead, const std::function<void()>& arrange) {
        processor.edit (pattern);
        surface.switchView (EditSession::View::steps);
        surface.selectAt (track, position);
        grid.fitPattern();
        // Runs after fitPattern() so that it can override the fitted zoom and scroll. An empty
        // function tests false and is skipped.
        if (arrange)
            arrange();
        display.displayPosition = playhead;
        // No message loop runs here, so the timer is called by hand to bring the new position to
        // the surface.
        surface.timerCallback();
        shots.push_back ({ name, editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f) });
        display.displayPosition = -1.0f;
        grid.setPlayhead (-1.0f);
    };

    shoot ("empty", [] (Sequence& s) { clearToEmptyPattern (s); }, 0, 0, -1.0f, {});
    shoot ("program0", [&saved] (Sequence& s) { s = saved; }, 1, 4, 6.5f, {});
    // With 128 steps visible from 448, the view reaches to 576 and holds both the selected step
    // 520 and the playhead at 530.25.
    shoot ("full", fillEverything, 130, 520, 530.25f, [&grid] {
        grid.setVisibleSteps (128, 0.0f);
        grid.scrollTo (448, 124);
    });
    shoot ("full-fit", fillEverything, 130, 520, -1.0f, [&grid] { grid.scrollTo (0, 124); });
    shoot ("cycle3", cycleOfThree, 1, 7, -1.0f, {});
    shoot ("audio", audioLanes, 1, 6, 13.5f, {});

    // The session is refreshed after the edit so that it follows the restored pattern.
    processor.edit ([&saved] (Sequence& s) { s = saved; });
    surface.session().refresh();
    grid.setVisibleSteps (32, 0.0f);
    return shots;
}
} // namespace quarn

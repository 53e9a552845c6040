/*
 * Checks the arithmetic that links the audio panel's pixels to samples: mapping, zoom, scroll,
 * handle picking, the play marker and the gain readout. The functions are called with plain values
 * and small silent clips, so no panel is opened. Many cases share one 805 px wide view, which lets
 * spans be chosen for a simple ratio of samples to pixels.
 */
#include "clips/ClipMedia.h"
#include "ui/ClipGeometry.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::clipView;

// The samples are cleared because setSize leaves them undefined, and the overview is built last,
// once audio and rate are in place.
std::shared_ptr<const ClipMedia> silentClip (int length, double rate = 48000.0)
{
    auto media = std::make_shared<ClipMedia>();
    media->audio.setSize (1, length);
    media->audio.clear();
    media->sampleRate = rate;
    media->buildOverview();
    return media;
}

// Covers x 8 to 813, as the first test confirms; the pixel positions in the tests below count from
// that left edge of 8.
const juce::Rectangle<float> view = waveformBounds (824);

TEST (ClipGeometry, TheViewFollowsThePanelWidth)
{
    EXPECT_EQ (view, juce::Rectangle<float> (8.0f, 96.0f, 805.0f, 279.0f));
    EXPECT_EQ (waveformBounds (10).getWidth(), 1.0f);
}

TEST (ClipGeometry, SamplesAndPositionsMapBothWays)
{
    // 1610 samples over 805 px. At x 108 that is 100 px in, so 1000 + 200 = 1200.
    const SampleSpan span { 1000, 2610 }; // two samples per pixel
    EXPECT_EQ (sampleAtX (view, span, 8.0f), 1000);
    EXPECT_EQ (sampleAtX (view, span, 8.0f + 100.0f), 1200);
    EXPECT_EQ (sampleAtX (view, span, -50.0f), 1000); // limited to the span
    EXPECT_EQ (sampleAtX (view, span, 2000.0f), 2610);
    EXPECT_FLOAT_EQ (xOfSample (view, span, 1200), 108.0f);
    // One sample is half a pixel wide here, so landing on a whole sample may move x by up to 0.5.
    for (float x : { 8.0f, 57.0f, 400.0f, 813.0f })
        EXPECT_NEAR (xOfSample (view, span, sampleAtX (view, span, x)), x, 0.5f);
}

// A factor below 1 zooms in. In the second case half of 40 would be 20, so the length is raised to
// 32 and centred on 20, giving 4 to 36.
TEST (ClipGeometry, ZoomNeverGoesBelowThirtyTwoSamplesOrTheClip)
{
    struct Case
    {
        int total;
        SampleSpan span;
        double factor;
        int anchor;
        SampleSpan want;
    };
    const Case cases[] = {
        { 20, { 0, 20 }, 0.5, 10, { 0, 20 } },                         // a 20-sample clip stays whole
        { 100000, { 0, 40 }, 0.5, 20, { 4, 36 } },                     // 32 at least
        { 100000, { 0, 100000 }, 0.5, 50000, { 25000, 75000 } },       // halves around the anchor
        { 100000, { 0, 100000 }, 2.0, 50000, { 0, 100000 } },          // never wider than the clip
        { 100000, { 0, 1000 }, 2.0, 0, { 0, 2000 } },                  // kept inside at the start
        { 100000, { 99000, 100000 }, 2.0, 100000, { 98000, 100000 } }, // and at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ (clipZoom (c.span, c.factor, c.anchor, c.total), c.want) << c.total << " x" << c.factor;

    // Zooming in without end stops at the minimum.
    SampleSpan span { 0, 100000 };
    // Eleven halvings of 100000 leave about 49 samples and the twelfth would give 24, so the later
    // rounds all meet the limit.
    for (int i = 0; i < 40; ++i)
        span = clipZoom (span, 0.5, 500, 100000);
    EXPECT_EQ (span.length(), 32);
}

// A selection from 200 to 400 anchors at its middle, 300. An empty one, with both ends at 400, is
// ignored and the view's middle is used.
TEST (ClipGeometry, ZoomAnchorsOnTheSelectionOrTheViewMiddle)
{
    EXPECT_EQ (zoomAnchor ({ 0, 1000 }, 200, 400), 300);
    EXPECT_EQ (zoomAnchor ({ 0, 1000 }, 400, 400), 500);
}

// For a span of 1000 one unit is 200 samples, and a positive wheel moves towards the start. At
// either end of the clip the span stops but keeps its length.
TEST (ClipGeometry, WheelScrollsAFifthOfTheSpanPerUnitInsideTheClip)
{
    EXPECT_EQ (wheelScroll ({ 5000, 6000 }, 1.0f, 10000), (SampleSpan { 4800, 5800 }));
    EXPECT_EQ (wheelScroll ({ 5000, 6000 }, -2.0f, 10000), (SampleSpan { 5400, 6400 }));
    EXPECT_EQ (wheelScroll ({ 100, 1100 }, 5.0f, 10000), (SampleSpan { 0, 1000 }));
    EXPECT_EQ (wheelScroll ({ 8500, 9500 }, -5.0f, 10000), (SampleSpan { 9000, 10000 }));
}

// A span that still fits is shifted with its length kept: 500 to 1500 becomes 200 to 1200. Only
// one longer than the clip is cut.
TEST (ClipGeometry, KeepInsideNarrowsASpanToAShorterClip)
{
    EXPECT_EQ (keepInside ({ 500, 1500 }, 1200), (SampleSpan { 200, 1200 }));
    EXPECT_EQ (keepInside ({ 0, 5000 }, 1200), (SampleSpan { 0, 1200 }));
    EXPECT_EQ (keepInside ({ 100, 200 }, 1200), (SampleSpan { 100, 200 }));
}

TEST (ClipGeometry, APressNearInDragsInElseNearOutDragsOutElseSelects)
{
    AudioRegion r;
    r.media = silentClip (805);
    r.first = 100; // x 108
    r.end = 300;   // x 308
    // One sample per pixel, so a sample's x is its number plus 8.
    const SampleSpan span { 0, 805 };
    EXPECT_EQ (pickDrag (view, span, r, 113.0f), Drag::in); // 5 px right of IN
    EXPECT_EQ (pickDrag (view, span, r, 99.0f), Drag::in);
    EXPECT_EQ (pickDrag (view, span, r, 120.0f), Drag::select); // 12 px away
    EXPECT_EQ (pickDrag (view, span, r, 303.0f), Drag::out);
    EXPECT_EQ (pickDrag (view, span, r, 200.0f), Drag::select);

    // Handles closer together than their reach: IN wins.
    r.end = 104;
    // OUT is now at x 112, so the press at 110 is 2 px from both handles.
    EXPECT_EQ (pickDrag (view, span, r, 110.0f), Drag::in);
}

TEST (ClipGeometry, TheMarkerFollowsTheOneShotOfTheShownTrack)
{
    AudioRegion r;
    r.media = silentClip (48000);
    r.end = 48000;
    PlayState play;
    play.clipTrack = 2;
    play.clipPosition = 1234.0;
    EXPECT_EQ (playMarker (r, 2, play), std::optional<double> (1234.0));
    // A negative position means no one-shot is playing, so the marker falls back to the transport.
    play.clipPosition = -1.0;
    EXPECT_FALSE (playMarker (r, 2, play).has_value());
    play.clipTrack = 3; // another track's one-shot: the transport decides, and it is stopped
    EXPECT_FALSE (playMarker (r, 2, play).has_value());
}

TEST (ClipGeometry, TheTransportMarkerRunsFromOutTowardsInWhenReversed)
{
    AudioRegion r;
    r.media = silentClip (96000);
    r.first = 1000;
    r.end = 49000; // one second at 48 kHz
    r.at = 4;
    PlayState play;
    play.tempo = 120.0f; // a step lasts 1/8 s: 6000 samples
    play.transportPosition = 3.0f;
    EXPECT_FALSE (playMarker (r, 0, play).has_value()); // before the start step
    play.transportPosition = 5.0f;
    // One step past the start at step 4: 1000 + 6000 = 7000.
    EXPECT_NEAR (*playMarker (r, 0, play), 7000.0, 1e-6);
    r.reverse = true;
    // The end is exclusive, so reversed play starts at sample 48999 and counts down from there.
    EXPECT_NEAR (*playMarker (r, 0, play), 49000.0 - 1.0 - 6000.0, 1e-6);
    play.transportPosition = 6.0f;
    EXPECT_LT (*playMarker (r, 0, play), 49000.0 - 1.0 - 6000.0); // moving towards IN

    play.transportPosition = 13.0f; // 54000 samples in: past the window
    EXPECT_FALSE (playMarker (r, 0, play).has_value());
    r.loop = true;
    r.reverse = false;
    // The window is 48000 samples long, so 54000 wraps round to 6000 past IN.
    EXPECT_NEAR (*playMarker (r, 0, play), 1000.0 + 6000.0, 1e-6);

    r.loop = false;
    play.transportPosition = 5.0f;
    play.tune = 12.0f; // an octave up runs twice as fast
    EXPECT_NEAR (*playMarker (r, 0, play), 13000.0, 1e-6);
}

// 0.0005 would be about -66 dB and zero has no logarithm, so both are held at -60. A gain of 64 is
// 20 * log10 (64), about 36.12 dB.
TEST (ClipGeometry, ShownGainIsMinusSixtyForSilenceAndAnythingQuieter)
{
    struct Case
    {
        float gain;
        double want;
    };
    const Case cases[] = { { 0.0f, -60.0 },   { 1e-6f, -60.0 }, { 0.0005f, -60.0 },
                           { 0.001f, -60.0 }, { 1.0f, 0.0 },    { 64.0f, 36.123599 } };
    for (const auto& c : cases)
        EXPECT_NEAR (shownGainDb (c.gain), c.want, 1e-4) << c.gain;
}
} // namespace

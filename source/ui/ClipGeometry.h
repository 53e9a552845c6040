#pragma once

#include "clips/AudioRegion.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace quarn
{
// The clip panel's geometry as free functions: which source samples the
// waveform shows, where a sample sits on screen, zooming and scrolling,
// which handle a press takes and where the play marker stands.
namespace clipView
{
    // Source samples [start, end) shown across the waveform view.
    struct SampleSpan
    {
        int start = 0;
        int end = 1;

        int length() const noexcept { return end - start; }
        bool operator== (const SampleSpan& o) const noexcept { return start == o.start && end == o.end; }
        bool operator!= (const SampleSpan& o) const noexcept { return ! operator== (o); }
    };

    // What a left press starts.
    enum class Drag
    {
        none = 0,
        in = 1,
        out = 2,
        select = 3,
    };

    constexpr float handleReach = 9.0f; // px either side of a handle line
    constexpr int minimumZoomSpan = 32; // samples, unless the clip is shorter
    constexpr float viewTop = 96.0f, viewHeight = 279.0f;

    // The waveform view of a panel of the given width.
    juce::Rectangle<float> waveformBounds (int panelWidth) noexcept;

    // The source sample under x, limited to the span.
    int sampleAtX (juce::Rectangle<float> view, SampleSpan span, float x) noexcept;
    // The x of a source sample.
    float xOfSample (juce::Rectangle<float> view, SampleSpan span, double sample) noexcept;

    // The span grown by `factor` around `anchor`, never narrower than
    // min(total, 32) samples nor wider than the clip.
    SampleSpan clipZoom (SampleSpan span, double factor, int anchor, int total) noexcept;
    // The anchor of a zoom without a pointer: the middle of the selection,
    // or of the span when nothing is selected.
    int zoomAnchor (SampleSpan span, int selectionStart, int selectionEnd) noexcept;
    // The span moved by a wheel turn (a fifth of its width per unit of delta).
    SampleSpan wheelScroll (SampleSpan span, float delta, int total) noexcept;
    // The span moved and, when it has to be, narrowed to lie inside [0, total].
    SampleSpan keepInside (SampleSpan span, int total) noexcept;

    // The drag a left press at x starts: IN within reach of its line, else
    // OUT within reach of its line, else a range selection.
    Drag pickDrag (juce::Rectangle<float> view, SampleSpan span, const AudioRegion& region, float x) noexcept;

    // The published playback state the marker follows.
    struct PlayState
    {
        int clipTrack = -1;              // the track whose one-shot plays
        double clipPosition = -1.0;      // its source sample
        float transportPosition = -1.0f; // pattern steps, negative when stopped
        float tempo = 120.0f;
        float tune = 0.0f; // semitones of the shown track
    };
    // The source sample the marker of the shown track stands at, if any: the
    // one-shot's position, else where the pattern's playback of the clip is.
    std::optional<double> playMarker (const AudioRegion& region, int track, const PlayState& play) noexcept;

    // "Clip gain (dB)" as shown: -60 for silence and anything quieter.
    double shownGainDb (float gain) noexcept;
} // namespace clipView
} // namespace quarn

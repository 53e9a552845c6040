/*
 * Maps between source samples and pixels, and derives new spans, drag kinds and marker positions
 * from values passed in, keeping no state. xOfSample is the inverse of sampleAtX apart from
 * rounding and clamping, and pickDrag uses it to find the handle lines.
 */
#include "ui/ClipGeometry.h"

#include "clips/ClipMedia.h"

#include <algorithm>
#include <cmath>

namespace quarn::clipView
{
juce::Rectangle<float> waveformBounds (int panelWidth) noexcept
{
    return { 8.0f, viewTop, (float) std::max (panelWidth - 19, 1), viewHeight };
}

int sampleAtX (juce::Rectangle<float> view, SampleSpan span, float x) noexcept
{
    const double offset = (double) (x - view.getX()) / std::max (view.getWidth(), 1.0f) * span.length();
    // The sum is 64-bit because an x far outside the view can pass the int range before the clamp.
    // Halfway across a span of 1000 to 3000 gives 2000; the right edge gives the exclusive end.
    const auto s = (int64_t) span.start + (int64_t) std::llround (offset);
    return (int) std::clamp (s, (int64_t) span.start, (int64_t) span.end);
}

float xOfSample (juce::Rectangle<float> view, SampleSpan span, double sample) noexcept
{
    // Not clamped: a sample outside the span gets an x outside the view.
    return view.getX() + (float) ((sample - span.start) / std::max (span.length(), 1) * view.getWidth());
}

SampleSpan clipZoom (SampleSpan span, double factor, int anchor, int total) noexcept
{
    if (total < 1)
        return { 0, 1 };
    const double wanted = std::round ((double) span.length() * factor);
    const int smallest = std::min (total, minimumZoomSpan);
    // Limited as a double, so a huge factor cannot overflow the cast to int.
    const int width = (int) std::max ((double) smallest, std::min ((double) total, wanted));
    // The anchor becomes the middle unless the clip's edge prevents it. Halving 0 to 1000 around
    // 900 wants to start at 650, but is held at 500 and gives 500 to 1000.
    const int start = std::clamp (anchor - width / 2, 0, total - width);
    return { start, start + width };
}

int zoomAnchor (SampleSpan span, int selectionStart, int selectionEnd) noexcept
{
    if (selectionStart != selectionEnd)
        return (int) (((int64_t) selectionStart + selectionEnd) / 2);
    return (int) (((int64_t) span.start + span.end) / 2);
}

SampleSpan wheelScroll (SampleSpan span, float delta, int total) noexcept
{
    const int width = span.length();
    // A positive delta moves towards the start: with a width of 1000, a delta of 1 moves 200
    // samples back.
    const auto moved = (int64_t) span.start + (int64_t) std::llround (-0.2 * width * (double) delta);
    const int start = (int) std::clamp (moved, (int64_t) 0, (int64_t) std::max (0, total - width));
    return { start, start + width };
}

SampleSpan keepInside (SampleSpan span, int total) noexcept
{
    const int limit = std::max (total, 1);
    const int width = std::clamp (span.length(), 1, limit);
    // The width is settled first, so the upper limit here cannot be negative.
    const int start = std::clamp (span.start, 0, limit - width);
    return { start, start + width };
}

Drag pickDrag (juce::Rectangle<float> view, SampleSpan span, const AudioRegion& region, float x) noexcept
{
    if (std::abs (x - xOfSample (view, span, region.first)) <= handleReach)
        return Drag::in;
    if (std::abs (x - xOfSample (view, span, region.end)) <= handleReach)
        return Drag::out;
    return Drag::select;
}

std::optional<double> playMarker (const AudioRegion& region, int track, const PlayState& play) noexcept
{
    if (region.media == nullptr)
        return std::nullopt;
    // A one-shot on this track decides alone; a negative position hides the marker without falling
    // back to the transport.
    if (play.clipTrack == track)
        return play.clipPosition >= 0.0 ? std::optional<double> (play.clipPosition) : std::nullopt;
    if (play.transportPosition < (float) region.at)
        return std::nullopt;

    // Sixteenths last 15 / tempo seconds; the clip runs faster with its tune.
    const double window = region.end - region.first;
    // At tempo 120 a step lasts 0.125 s, or 6000 samples at 48000 Hz; a tune of 12 doubles that to
    // 12000.
    double offset = ((double) play.transportPosition - region.at) * 15.0 / std::max ((double) play.tempo, 1.0)
                  * region.media->sampleRate * std::pow (2.0, play.tune / 12.0);
    if (region.loop)
        offset = std::fmod (offset, window);
    if (offset >= window)
        return std::nullopt;
    // The window's end is exclusive, so reversed playback starts at end - 1.
    return region.reverse ? region.end - 1 - offset : region.first + offset;
}

double shownGainDb (float gain) noexcept
{
    // Written as a negated test so that NaN also reads as silence, along with zero and negative
    // gains.
    if (! (gain > 0.0f))
        return -60.0;
    return std::max (-60.0, 20.0 * std::log10 ((double) gain));
}
} // namespace quarn::clipView

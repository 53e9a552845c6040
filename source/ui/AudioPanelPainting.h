#pragma once

#include "clips/AudioRegion.h"
#include "ui/ClipGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace quarn
{
// Everything the clip panel paints, gathered by the panel for one paint.
struct ClipScene
{
    int width = 824;
    juce::Rectangle<float> view;
    const AudioRegion* region = nullptr; // with media, or nothing to show
    clipView::SampleSpan span;
    int selectionStart = 0, selectionEnd = 0, cursor = 0;
    std::optional<double> marker; // source sample of the play marker
    juce::String status;          // empty shows the hint
    const juce::Image* waveform = nullptr;
};

namespace clipText
{
    inline const char* const emptyTitle = "Audio clip";
    inline const char* const dropHint = "Drop an audio file here or choose Load clip.";
    inline const char* const editHint = "Drag IN / OUT to trim. Drag across the waveform to select a range.";
    inline const char* const formats = "WAV   /   AIFF   /   FLAC   /   Ogg";
} // namespace clipText

void paintClipPanel (juce::Graphics& g, const ClipScene& scene);

// The layers, in painting order, each on its own (the panel's tests paint them).
namespace clipPaint
{
    void title (juce::Graphics& g, const ClipScene& scene);
    void emptyHint (juce::Graphics& g, const ClipScene& scene);
    void outsideWindow (juce::Graphics& g, const ClipScene& scene);
    void selection (juce::Graphics& g, const ClipScene& scene);
    void handles (juce::Graphics& g, const ClipScene& scene);
    void fades (juce::Graphics& g, const ClipScene& scene);
    void marker (juce::Graphics& g, const ClipScene& scene);
    void timeLabels (juce::Graphics& g, const ClipScene& scene);
    void fieldCaptions (juce::Graphics& g, const ClipScene& scene);
    void status (juce::Graphics& g, const ClipScene& scene);

    // The x of the left and right ends of the two fade lines on the
    // window's top (the fade lengths swap when the clip plays backwards).
    std::pair<float, float> fadeTops (const ClipScene& scene) noexcept;
} // namespace clipPaint
} // namespace quarn

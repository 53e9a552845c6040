#pragma once

#include "document/Sequence.h"
#include "ui/StepGridGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace quarn::grid
{
// The miniature of the whole pattern under the step grid: one band per
// track with its steps or its clip, the view window and the playhead. The
// miniature is an image rebuilt only when the strip's width, the pattern
// version or the span shown changes; drawing it is one image copy.
class Overview
{
public:
    // Samples per step of an audio track's clip (tempo and tune apply).
    using ClipRate = std::function<double (int track)>;

    // Brings the image up to date; true when it had to be rebuilt.
    bool update (const Sequence& sequence, const View& view, int version, const ClipRate& clipRate);
    void draw (juce::Graphics& g, const View& view, float playhead) const;

    static juce::Rectangle<int> bounds (const View& view) noexcept;
    const juce::Image& image() const noexcept { return miniature; }

private:
    void rebuild (const Sequence& sequence, const View& view, const ClipRate& clipRate);

    juce::Image miniature;
    int lastWidth = -1, lastVersion = -1, lastSpan = -1;
};
} // namespace quarn::grid

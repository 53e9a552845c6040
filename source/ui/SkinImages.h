#pragma once

#include <juce_graphics/juce_graphics.h>

// The two generated images of the editor's look. Both are made once and then
// only scaled when drawn.
namespace quarn::ui
{
// The knob face: 128 x 128 ARGB, a brushed centre, a knurled edge, a dark
// groove between them and a lit rim; transparent outside the circle.
juce::Image createKnobImage();

// The soft glow of active cards: one 96 x 48 single-channel image for the
// whole process, built on first use (safe from any thread), never changed.
const juce::Image& glowTexture();
} // namespace quarn::ui

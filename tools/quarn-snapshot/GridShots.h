#pragma once

#include <juce_graphics/juce_graphics.h>

#include <utility>
#include <vector>

namespace quarn
{
class Editor;
class Processor;

// The step view at the editor's current size in the situations worth
// looking at: an empty pattern, factory program 0 playing, a full pattern of
// 256 tracks by 1,024 steps scrolled to its middle, a track with a cycle of
// 3 and audio lanes. The pattern and the view are left as they were.
std::vector<std::pair<juce::String, juce::Image>> stepGridShots (Editor& editor, Processor& processor);
} // namespace quarn

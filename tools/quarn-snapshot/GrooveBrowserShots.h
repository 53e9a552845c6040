#pragma once

#include <juce_graphics/juce_graphics.h>

#include <utility>
#include <vector>

namespace quarn
{
class Editor;
class Processor;

// The groove browser open over the editor at its current size: every
// program, a search, a preview with its progress bar, favourites only, and
// favourites only with none kept. Favourites live in `favourites` (emptied
// afterwards); the pattern and transport are left as they were.
std::vector<std::pair<juce::String, juce::Image>> grooveBrowserShots (Editor& editor, Processor& processor,
                                                                      const juce::File& favourites);
} // namespace quarn

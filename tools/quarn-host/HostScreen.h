#pragma once

#include <cstdint>
#include <optional>

// What the X server shows of the plug-in's window, read through a connection
// of our own (the plug-in's JUCE keeps its own). On other systems every query
// answers "unknown".
namespace quarnhost::screen
{
struct Size
{
    int width = 0, height = 0;
};

// Whether the queries work here (an X display on Linux).
bool available();

// The size of the first child window of `parent`: the window the plug-in put
// into the host's embedding window.
std::optional<Size> childWindowSize (unsigned long parent);

// The colour (0xRRGGBB) at (x, y) of the first child window of `parent` as
// the screen shows it.
std::optional<std::uint32_t> childPixel (unsigned long parent, int x, int y);

// Every window on the display, counted from the root down: a window left
// behind by a closed editor shows up here.
std::optional<int> windowCount();
} // namespace quarnhost::screen

#pragma once

#include <cstdint>
#include <optional>

// What the screen shows of the plug-in's window: on Linux read from the X
// server through a connection of our own (the plug-in's JUCE keeps its own),
// on Windows through the window system's calls. Elsewhere every query
// answers "unknown".
namespace quarnhost::screen
{
struct Size
{
    int width = 0, height = 0;
};

// Whether the queries work here (an X display on Linux; always on Windows).
bool available();

// The size of the first child window of `parent`: the window the plug-in put
// into the host's embedding window (an X window id or an HWND).
std::optional<Size> childWindowSize (std::uintptr_t parent);

// The colour (0xRRGGBB) at (x, y) of the first child window of `parent` as
// the screen shows it.
std::optional<std::uint32_t> childPixel (std::uintptr_t parent, int x, int y);

// Every window on the display, counted from the root down (on Windows every
// window of this process): a window left behind by a closed editor shows up here.
std::optional<int> windowCount();
} // namespace quarnhost::screen

#include "HostScreen.h"

#if defined(__linux__)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace quarnhost::screen
{
namespace
{
    Display* display()
    {
        // Opened once and kept: the process ends soon after the checks.
        static Display* connection = XOpenDisplay (nullptr);
        return connection;
    }

    std::optional<Window> firstChild (unsigned long parent)
    {
        auto* d = display();
        if (d == nullptr || parent == 0)
            return std::nullopt;
        Window root = 0, up = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (d, (Window) parent, &root, &up, &children, &count) == 0)
            return std::nullopt;
        std::optional<Window> result;
        if (count > 0)
            result = children[0];
        if (children != nullptr)
            XFree (children);
        return result;
    }

    int countBelow (Display* d, Window w)
    {
        Window root = 0, up = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (d, w, &root, &up, &children, &count) == 0)
            return 0;
        int total = (int) count;
        for (unsigned int i = 0; i < count; ++i)
            total += countBelow (d, children[i]);
        if (children != nullptr)
            XFree (children);
        return total;
    }
} // namespace

bool available()
{
    return display() != nullptr;
}

std::optional<Size> childWindowSize (unsigned long parent)
{
    const auto child = firstChild (parent);
    if (! child)
        return std::nullopt;
    XWindowAttributes attributes {};
    if (XGetWindowAttributes (display(), *child, &attributes) == 0)
        return std::nullopt;
    return Size { attributes.width, attributes.height };
}

std::optional<std::uint32_t> childPixel (unsigned long parent, int x, int y)
{
    const auto child = firstChild (parent);
    if (! child)
        return std::nullopt;
    XImage* image = XGetImage (display(), *child, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    const auto pixel = (std::uint32_t) (XGetPixel (image, 0, 0) & 0xffffffu);
    XDestroyImage (image);
    return pixel;
}

std::optional<int> windowCount()
{
    auto* d = display();
    if (d == nullptr)
        return std::nullopt;
    return countBelow (d, DefaultRootWindow (d));
}
} // namespace quarnhost::screen

#else

namespace quarnhost::screen
{
bool available()
{
    return false;
}
std::optional<Size> childWindowSize (unsigned long)
{
    return std::nullopt;
}
std::optional<std::uint32_t> childPixel (unsigned long, int, int)
{
    return std::nullopt;
}
std::optional<int> windowCount()
{
    return std::nullopt;
}
} // namespace quarnhost::screen
#endif

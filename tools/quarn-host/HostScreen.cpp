/*
 * Looks at the display through the window system itself, with separate code for Xlib and Win32 and
 * a fallback whose queries all come back empty. The size and pixel queries take the parent handle,
 * find its first child and then ask about that child, so a parent without a child gives an empty
 * optional and not a zero size or a black pixel. The window count walks the tree of windows and is
 * useful as a difference between two calls. On Linux the queries share one connection, opened by
 * whichever comes first.
 */
#include "HostScreen.h"

#if defined(__linux__)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace quarnhost::screen
{
namespace
{
    // The first result is kept even when it is null, so a process that starts without a reachable
    // X server gets empty answers from then on.
    Display* display()
    {
        // Opened once and kept: the process ends soon after the checks.
        static Display* connection = XOpenDisplay (nullptr);
        return connection;
    }

    std::optional<Window> firstChild (std::uintptr_t parent)
    {
        auto* d = display();
        if (d == nullptr || parent == 0)
            return std::nullopt;
        Window root = 0, up = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (d, (Window) parent, &root, &up, &children, &count) == 0)
            return std::nullopt;
        std::optional<Window> result;
        // XQueryTree lists children from the bottom of the stacking order up, so index 0 is the
        // lowest one. It is copied out before the array is freed.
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
        // Counts the direct children, then adds what lies below each; `w` itself is not included.
        // A root with two children, one of which has three of its own, gives 2 + 3 + 0 = 5.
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

std::optional<Size> childWindowSize (std::uintptr_t parent)
{
    const auto child = firstChild (parent);
    if (! child)
        return std::nullopt;
    XWindowAttributes attributes {};
    // display() is not null here, since firstChild() has a value only if the connection opened.
    if (XGetWindowAttributes (display(), *child, &attributes) == 0)
        return std::nullopt;
    return Size { attributes.width, attributes.height };
}

std::optional<std::uint32_t> childPixel (std::uintptr_t parent, int x, int y)
{
    const auto child = firstChild (parent);
    if (! child)
        return std::nullopt;
    XImage* image = XGetImage (display(), *child, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    // Drops the bits above the low 24, so 0xff123456 and 0x00123456 both read as 0x123456.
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

#elif defined(_WIN32)
#include <windows.h>

namespace quarnhost::screen
{
namespace
{
    HWND firstChild (std::uintptr_t parent)
    {
        return parent == 0 ? nullptr : GetWindow ((HWND) parent, GW_CHILD);
    }

    BOOL CALLBACK countOne (HWND, LPARAM total)
    {
        ++*reinterpret_cast<int*> (total);
        return TRUE;
    }

    // A top-level window of this process and every window below it.
    BOOL CALLBACK countTree (HWND window, LPARAM total)
    {
        DWORD process = 0;
        GetWindowThreadProcessId (window, &process);
        if (process != GetCurrentProcessId())
            return TRUE;
        ++*reinterpret_cast<int*> (total);
        // EnumChildWindows already descends through all levels, so countOne must not recurse or
        // deeper windows would be counted twice.
        EnumChildWindows (window, countOne, total);
        return TRUE;
    }
} // namespace

bool available()
{
    return true;
}

std::optional<Size> childWindowSize (std::uintptr_t parent)
{
    const auto child = firstChild (parent);
    RECT r {};
    if (child == nullptr || ! GetClientRect (child, &r))
        return std::nullopt;
    return Size { (int) (r.right - r.left), (int) (r.bottom - r.top) };
}

std::optional<std::uint32_t> childPixel (std::uintptr_t parent, int x, int y)
{
    // Read from the screen, as the user sees it, not from the window's own
    // surface: a window whose paint never reached the screen must fail.
    const auto child = firstChild (parent);
    POINT at { x, y };
    if (child == nullptr || ! ClientToScreen (child, &at))
        return std::nullopt;
    const auto screen = GetDC (nullptr);
    const auto colour = GetPixel (screen, at.x, at.y);
    // Released before the CLR_INVALID test so that the early return does not leak the screen's
    // device context.
    ReleaseDC (nullptr, screen);
    if (colour == CLR_INVALID)
        return std::nullopt;
    // A COLORREF holds red in its lowest byte, so the channels are put in reverse order:
    // 0x00332211 becomes 0x112233.
    return (std::uint32_t) ((GetRValue (colour) << 16) | (GetGValue (colour) << 8) | GetBValue (colour));
}

std::optional<int> windowCount()
{
    int total = 0;
    EnumWindows (countTree, (LPARAM) &total);
    return total;
}
} // namespace quarnhost::screen

#else

namespace quarnhost::screen
{
bool available()
{
    return false;
}
std::optional<Size> childWindowSize (std::uintptr_t)
{
    return std::nullopt;
}
std::optional<std::uint32_t> childPixel (std::uintptr_t, int, int)
{
    return std::nullopt;
}
std::optional<int> windowCount()
{
    return std::nullopt;
}
} // namespace quarnhost::screen
#endif

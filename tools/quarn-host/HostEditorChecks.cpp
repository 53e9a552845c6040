/*
 * Opens the plug-in's editor in a host window and checks it through opening, resizing, clicking
 * and closing while a thread processes audio blocks. A start function loads the plug-in and
 * creates a check object, whose constructor queues small steps and then starts them; a step that
 * returns false is tried again later. The steps share the plug-in, the block thread and the
 * window, so whatever uses the window has to be queued between open() and close(). The outcome
 * arrives through the finished callback, also when loading fails.
 */
#include "HostEditorChecks.h"

#include "HostChecks.h"
#include "HostEditorWindow.h"
#include "HostScreen.h"
#include "HostSteps.h"

#include <cmath>
#include <iostream>

namespace quarnhost
{
namespace
{
    // The colour the editor paints behind its surface, and the black the
    // host's side of the view paints where the plug-in's view does not reach.
    constexpr std::uint32_t editorBackground = 0x070b14;
    constexpr std::uint32_t hostBlack = 0x000000;

    juce::String hex (std::uint32_t colour)
    {
        return "#" + juce::String::toHexString ((int) colour).paddedLeft ('0', 6);
    }

    // A check with a loaded plug-in, a thread processing its blocks and the
    // editor window it opens and closes.
    class EditorCheck : public HostSteps
    {
    public:
        EditorCheck (std::unique_ptr<juce::AudioPluginInstance> p, bool transportRolling,
                     std::function<void (bool)> finished)
            : HostSteps (std::move (finished)),
              plugin (std::move (p)),
              blocks (std::make_unique<BlockThread> (*plugin, transportRolling))
        {
        }

    protected:
        // Two steps, because the native view can appear some time after the window is made: the
        // second is repeated until viewShown() holds.
        void open()
        {
            add ("open the editor", [this] {
                window = std::make_unique<EditorWindow> (*plugin);
                ok = window->editor() != nullptr || expect (false, "the plug-in gives the host an editor");
                return true;
            });
            add ("the plug-in's view is attached and shown", [this] { return viewShown(); });
        }

        // JUCE 7.0.5's XEmbedComponent (the host's side of the view) posts a
        // callback holding a raw pointer to itself for every ConfigureNotify
        // of the embedded window; deleting it before that callback has run
        // crashes the host. So the window is hidden first (no more geometry
        // changes) and deleted by a message posted after every pending one.
        void close()
        {
            add ("hide the editor", [this] {
                window->setVisible (false);
                return true;
            });
            // This step is repeated until the window is gone, and the flag keeps it from posting
            // the deletion twice. The flag sits behind a shared pointer because a lambda's own
            // copies are const when it runs; each close() makes a new one.
            add ("close the editor", [this, posted = std::make_shared<bool> (false)] {
                if (! *posted)
                {
                    *posted = true;
                    // The message holds a raw this, which stays valid because the step isn't done
                    // until the message has run and cleared window.
                    juce::MessageManager::callAsync ([this] { window.reset(); });
                }
                return window == nullptr;
            });
            add ("no editor left", [this] {
                ok = plugin->getActiveEditor() == nullptr || expect (false, "no editor left after closing");
                return true;
            });
        }

        // With a screen to ask, the plug-in's native window is measured; otherwise the editor
        // component's width has to do. A width of 10 or less doesn't count as shown.
        bool viewShown() const
        {
            if (window == nullptr || ! window->isShowing())
                return false;
            if (! screen::available())
                return window->editor()->getWidth() > 10;
            const auto size = screen::childWindowSize (window->embeddingWindow());
            return size && size->width > 10 && size->height > 10;
        }

        // Resizes the window so that the host's view area is w x h, as a user's drag does.
        void resizeTo (int w, int h) { window->setContentComponentSize (w, h); }

        // Whether the host's view and the plug-in's window are both w x h.
        bool viewIs (int w, int h) const
        {
            // The editor component and the native window have separate sizes, so one can match
            // while the other still lags.
            const auto* editor = window->editor();
            if (editor->getWidth() != w || editor->getHeight() != h)
                return false;
            if (! screen::available())
                return true;
            const auto view = screen::childWindowSize (window->embeddingWindow());
            return view && view->width == w && view->height == h;
        }

        // Declaration order matters: blocks and window are both built on *plugin. Members are
        // destroyed in reverse order, so the window goes first, then the block thread, then the
        // plug-in.
        std::unique_ptr<juce::AudioPluginInstance> plugin;
        std::unique_ptr<BlockThread> blocks;
        std::unique_ptr<EditorWindow> window;
    };

    // Opens and closes the editor count times with the transport rolling, to show that the number
    // of windows stays level and that blocks are still processed.
    class CyclesCheck : public EditorCheck
    {
    public:
        CyclesCheck (std::unique_ptr<juce::AudioPluginInstance> p, int count, std::function<void (bool)> f)
            : EditorCheck (std::move (p), true, std::move (f))
        {
            for (int i = 0; i < count; ++i)
            {
                open();
                close();
                // The baseline is taken after the first closing, not before the first opening, so
                // windows that the first round creates and keeps are part of it; a change in later
                // rounds makes the counts differ.
                if (i == 0)
                {
                    pause (300);
                    add ("baseline", [this] {
                        windowsAfterFirst = screen::windowCount().value_or (-1);
                        blocksAfterFirst = blocks->blocks();
                        return true;
                    });
                }
            }
            pause (300);
            add ("after the loop", [this, count] {
                report (count);
                return true;
            });
            start();
        }

    private:
        void report (int count)
        {
            const auto windows = screen::windowCount().value_or (-1);
            const auto processed = blocks->blocks() - blocksAfterFirst;
            ok &= expect (true, juce::String (count) + " openings and closings of the editor");
            ok &= expect (processed > 0,
                          "the processing thread ran meanwhile: " + juce::String (processed) + " blocks");
            ok &= expect (blocks->nonFiniteSamples() == 0,
                          "non-finite samples: " + juce::String (blocks->nonFiniteSamples()));
            ok &= expect (windows == windowsAfterFirst, "windows after the first closing "
                                                            + juce::String (windowsAfterFirst) + ", after the last "
                                                            + juce::String (windows));
        }

        int windowsAfterFirst = -1;
        juce::int64 blocksAfterFirst = 0;
    };

    struct SizeCase
    {
        int askedWidth, askedHeight, width, height;
    };

    // The sizes a user drags the window to; beyond the limits the plug-in's
    // size constraint answers with the nearest size it supports.
    const SizeCase sizeCases[] = {
        { 1024, 640, 1024, 640 }, { 1280, 800, 1280, 800 },   { 1920, 1200, 1920, 1200 },
        { 800, 500, 1024, 640 },  { 2400, 1500, 1920, 1200 },
    };

    class ResizeCheck : public EditorCheck
    {
    public:
        ResizeCheck (std::unique_ptr<juce::AudioPluginInstance> p, std::function<void (bool)> f)
            : EditorCheck (std::move (p), false, std::move (f))
        {
            open();
            // The order of the cases matters. 800 x 500 is asked for while the view is 1920 x 1200
            // and has to give 1024 x 640; 2400 x 1500 is asked for from there and has to give 1920
            // x 1200. A request that was ignored would leave the previous size and fail.
            for (const auto& size : sizeCases)
            {
                add ("resize to " + describe (size.askedWidth, size.askedHeight), [this, size] {
                    resizeTo (size.askedWidth, size.askedHeight);
                    return true;
                });
                add (
                    "the view settles at " + describe (size.width, size.height),
                    [this, size] { return viewIs (size.width, size.height); }, 5000);
                // Matching sizes don't prove that the new area is painted, so there is a pause
                // before checkSize() reads pixels.
                pause (250);
                add ("the view fills " + describe (size.width, size.height), [this, size] {
                    checkSize (size);
                    return true;
                });
            }
            close();
            start();
        }

    private:
        static juce::String describe (int w, int h) { return juce::String (w) + " x " + juce::String (h); }

        void checkSize (const SizeCase& size)
        {
            const auto* editor = window->editor();
            ok &= expect (editor->getWidth() == size.width && editor->getHeight() == size.height,
                          "asked " + describe (size.askedWidth, size.askedHeight) + ", the host's view is "
                              + describe (editor->getWidth(), editor->getHeight()));
            if (! screen::available())
                return;
            const auto parent = window->embeddingWindow();
            const auto view = screen::childWindowSize (parent);
            ok &= expect (view && view->width == size.width && view->height == size.height,
                          "the plug-in's window is " + (view ? describe (view->width, view->height) : "missing"));

            // The plug-in painted the whole area: its background in the far
            // corner (the host's black if the view had kept a smaller size)
            // and the "About" button where the scaled layout puts it.
            const auto corner = screen::childPixel (parent, size.width - 2, size.height - 2);
            // The corner is read two pixels in from both edges, at (1022, 638) for 1024 x 640. An
            // unreadable pixel is an empty optional, which doesn't equal the colour and so fails;
            // it prints as #000000.
            ok &= expect (corner == editorBackground, "bottom-right corner " + hex (corner.value_or (hostBlack)));
            const auto about = aboutButtonCentre (size.width, size.height);
            const auto button = screen::childPixel (parent, about.x, about.y);
            ok &= expect (button && *button != editorBackground && *button != hostBlack,
                          "\"About\" button at " + about.toString() + ": " + hex (button.value_or (hostBlack)));
        }

        // Where the editor's scaled surface shows the centre of "About"
        // (1185 + extra, 24, 68 x 32 on a surface 800 high).
        static juce::Point<int> aboutButtonCentre (int w, int h)
        {
            // The smaller ratio keeps the 1280 x 800 layout inside the view; 1024 x 640 gives
            // scale 0.8 and the point (975, 32). A wider view widens the surface and moves the
            // button right: 1600 x 800 gives x = 1185 + 320 + 34 = 1539. A taller one centres the
            // surface: 1280 x 1000 gives an offset of 100 and y = 140.
            const double scale = std::min (h / 800.0, w / 1280.0);
            const int surfaceWidth = juce::roundToInt (w / scale);
            const double offset = (h - scale * 800.0) / 2.0;
            return { juce::roundToInt (scale * (1185 + (surfaceWidth - 1280) + 34)),
                     juce::roundToInt (offset + scale * 40) };
        }
    };

    // Checks that the groove browser's preview is heard while the transport stands still and that
    // it is gone after the editor closes. The silent measurement beforehand shows that the sound
    // comes with the click.
    class PreviewCheck : public EditorCheck
    {
    public:
        PreviewCheck (std::unique_ptr<juce::AudioPluginInstance> p, std::function<void (bool)> f)
            : EditorCheck (std::move (p), false, std::move (f))
        {
            open();
            // At 1280 x 800 the surface scale is 1 with no offset, so the surface coordinates
            // below serve as editor pixels without conversion.
            add ("size the window to 1280 x 800", [this] {
                resizeTo (1280, 800);
                return true;
            });
            pause (1500);
            // The value is thrown away: taking the peak begins a new measurement, so the one read
            // after the pause covers just that pause.
            add ("silence before the preview", [this] {
                blocks->takePeak();
                return true;
            });
            pause (300);
            add ("the stopped transport is silent", [this] {
                const float peak = blocks->takePeak();
                ok &= expect (peak == 0.0f, "peak with the transport stopped: " + juce::String (peak));
                return true;
            });
            // The browser's "Preview" sits at (858, 34, 185, 43) of its
            // 1192-wide block centred on the 1280-wide surface.
            const juce::Point<int> preview { (1280 - 1192) / 2 + 858 + 92, 34 + 21 };
            // preview works out as (44 + 858 + 92, 34 + 21) = (994, 55). Its colour has to be
            // stored before "Browse" is clicked, because the opened browser is recognised by a
            // change at this one pixel.
            add ("what shows where \"Preview\" will be", [this, preview] {
                beforeBrowse = screen::childPixel (window->embeddingWindow(), preview.x, preview.y);
                return true;
            });
            click ("Browse", { 189 + 40, 24 + 16 });
            add (
                "the groove browser covers the editor",
                [this, preview] {
                    return ! screen::available()
                        || screen::childPixel (window->embeddingWindow(), preview.x, preview.y) != beforeBrowse;
                },
                10000);
            pause (300);
            click ("Preview", preview);
            // Each try takes the peak since the last one. The && reaches expect() once the level
            // is above 0.001, so quiet tries print nothing.
            add (
                "the preview sounds",
                [this] {
                    const float peak = blocks->takePeak();
                    return peak > 0.001f
                        && expect (true,
                                   "the preview sounds with the transport stopped: peak " + juce::String (peak, 3));
                },
                8000);
            pause (500);
            close();
            // Silence from a stopped thread would prove nothing, so the thread has to be seen
            // running without the editor. The first try stores the block count, -1 meaning not
            // stored yet; starting from 500, the step ends at 511.
            add ("the processing thread goes on", [this, before = std::make_shared<juce::int64> (-1)] {
                if (*before < 0)
                    *before = blocks->blocks();
                return blocks->blocks() > *before + 10;
            });
            // Leaves time for remaining sound to die away, as the check below asks for a peak of
            // exactly 0.
            pause (1000);
            add ("silence once the editor is closed", [this] {
                blocks->takePeak();
                return true;
            });
            pause (300);
            add ("the preview ended with the editor", [this] {
                const float peak = blocks->takePeak();
                ok &= expect (peak == 0.0f, "peak after closing: " + juce::String (peak));
                ok &= expect (blocks->nonFiniteSamples() == 0,
                              "non-finite samples: " + juce::String (blocks->nonFiniteSamples()));
                return true;
            });
            start();
        }

    private:
        // One click spans several tries: the first creates the pointer, later ones wait for it to
        // finish, and the last prints the outcome and resets it so that the next click starts
        // afresh.
        void click (const juce::String& what, juce::Point<int> surfacePoint)
        {
            add ("click " + what, [this, what, surfacePoint] {
                // The point is converted to screen coordinates when the step runs, since no window
                // exists yet while the constructor is queuing.
                if (pointer == nullptr)
                    pointer = std::make_unique<PointerClick> (window->editor()->localPointToGlobal (surfacePoint));
                if (! pointer->finished())
                    return false;
                ok = expect (pointer->succeeded(), "clicked " + what);
                pointer.reset();
                return true;
            });
        }

        std::unique_ptr<PointerClick> pointer;
        std::optional<std::uint32_t> beforeBrowse;
    };

    // Opens the editor at a size and keeps it open for a while, for a picture
    // of the host's window taken from outside (tools/host-window-picture).
    class ShowCheck : public EditorCheck
    {
    public:
        ShowCheck (std::unique_ptr<juce::AudioPluginInstance> p, int w, int h, int seconds,
                   std::function<void (bool)> f)
            : EditorCheck (std::move (p), false, std::move (f))
        {
            open();
            add ("resize", [this, w, h] {
                resizeTo (w, h);
                return true;
            });
            // w and h have to be a size within the plug-in's limits. Asked for 800 x 500, the view
            // goes to 1024 x 640, so viewIs (800, 500) would not come true.
            add ("the view settles", [this, w, h] { return viewIs (w, h); }, 5000);
            pause (500);
            add ("shown", [w, h] {
                // The picture's script waits for this line.
                std::cout << "shown " << w << "x" << h << std::endl;
                return true;
            });
            pause (seconds * 1000);
            close();
            start();
        }
    };

    // The caller names Check and the rest is deduced. args are passed on between the instance and
    // the callback, so a check's constructor has to take them in that place and order.
    template <typename Check, typename... Args>
    void startCheck (const juce::String& bundlePath, std::function<void (bool)> finished, Args... args)
    {
        juce::String error;
        // Loading with the block thread's own rate and size sets the plug-in up for the blocks it
        // is going to get.
        auto loaded = load (bundlePath, error, BlockThread::sampleRate, BlockThread::blockSize);
        if (! expect (loaded.instance != nullptr, "plug-in loads " + error))
        {
            finished (false);
            return;
        }
        new Check (std::move (loaded.instance), args..., std::move (finished)); // deletes itself when done
    }
} // namespace

void startEditorCyclesCheck (const juce::String& bundlePath, int count, std::function<void (bool)> finished)
{
    startCheck<CyclesCheck> (bundlePath, std::move (finished), count);
}

void startEditorResizeCheck (const juce::String& bundlePath, std::function<void (bool)> finished)
{
    startCheck<ResizeCheck> (bundlePath, std::move (finished));
}

void startEditorPreviewCheck (const juce::String& bundlePath, std::function<void (bool)> finished)
{
    startCheck<PreviewCheck> (bundlePath, std::move (finished));
}
void startEditorShow (const juce::String& bundlePath, int width, int height, int seconds,
                      std::function<void (bool)> finished)
{
    startCheck<ShowCheck> (bundlePath, std::move (finished), width, height, seconds);
}
} // namespace quarnhost

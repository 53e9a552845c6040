/*
 * Plays the part of a host around one plug-in instance. A paced thread calls processBlock while
 * the message thread shows the editor in a native window and sends real clicks at it. The block
 * thread passes its counts and peak to other threads through atomics, so they can be read while
 * audio runs. Both the thread and the window work on an instance they don't own, so they have to
 * be destroyed before it.
 */
#include "HostEditorWindow.h"

#include <juce_gui_extra/juce_gui_extra.h>

#if JUCE_WINDOWS
#include <windows.h>
#endif

#include <chrono>
#include <cmath>

namespace quarnhost
{
BlockThread::BlockThread (juce::AudioPluginInstance& p, bool transportRolling) : plugin (p), clock (transportRolling)
{
    midi.ensureSize (4096);
    plugin.setPlayHead (&clock);
    plugin.prepareToPlay (sampleRate, blockSize);
    // Started last, once the play head is set and the plug-in prepared, because the first block
    // may run at once.
    thread = std::thread ([this] { run(); });
}

BlockThread::~BlockThread()
{
    stopping = true;
    // Joining first means no block is running when the resources are released. The play head is
    // then detached because the clock dies with this object.
    thread.join();
    plugin.releaseResources();
    plugin.setPlayHead (nullptr);
}

void BlockThread::run()
{
    // 512 frames at 48 kHz last 10666.67 µs, cut to 10666.
    const auto period = std::chrono::microseconds ((juce::int64) (1.0e6 * blockSize / sampleRate));
    auto next = std::chrono::steady_clock::now();
    while (! stopping.load())
    {
        block();
        // Counted from the previous deadline, not from now, so a late block is made up by shorter
        // sleeps and the average pace holds.
        next += period;
        std::this_thread::sleep_until (next);
    }
}

// Not marked nonblocking itself: JUCE's host side sets up its bus buffers on
// the first block. The plug-in's processBlock carries the mark, so a
// real-time sanitizer build watches everything the plug-in does here.
void BlockThread::block()
{
    buffer.clear();
    midi.clear();
    plugin.processBlock (buffer, midi);
    float blockPeak = 0.0f;
    int bad = 0;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const float* data = buffer.getReadPointer (ch);
        for (int i = 0; i < blockSize; ++i)
        {
            if (! std::isfinite (data[i]))
                ++bad;
            else
                blockPeak = std::max (blockPeak, std::abs (data[i]));
        }
    }
    clock.advance (blockSize, sampleRate);
    if (bad > 0)
        nonFinite.fetch_add (bad);
    float seen = peak.load();
    // takePeak() may reset the peak between the load and the exchange. The failed exchange then
    // reloads `seen` and the loop tries again: with a block peak of 0.8 and 0.5 seen, a reset to 0
    // still ends with 0.8 stored.
    while (blockPeak > seen && ! peak.compare_exchange_weak (seen, blockPeak))
    {
    }
    processed.fetch_add (1);
}

EditorWindow::EditorWindow (juce::AudioPluginInstance& plugin)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, juce::DocumentWindow::closeButton)
{
    // The window manager's own title bar and border, as a host's plug-in window has.
    setUsingNativeTitleBar (true);
    hostEditor = plugin.createEditorIfNeeded();
    if (hostEditor != nullptr)
        setContentOwned (hostEditor, true);
    setTopLeftPosition (40, 40);
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    // Deletes the editor, which the window owns, while the window itself still exists.
    clearContentComponent();
}

std::uintptr_t EditorWindow::embeddingWindow() const
{
    if (hostEditor == nullptr)
        return 0;
    for (auto* child : hostEditor->getChildren())
    {
#if JUCE_LINUX
        if (auto* embedded = dynamic_cast<juce::XEmbedComponent*> (child))
            return (std::uintptr_t) embedded->getHostWindowID();
#elif JUCE_WINDOWS
        if (auto* embedded = dynamic_cast<juce::HWNDComponent*> (child))
            return (std::uintptr_t) embedded->getHWND();
#endif
    }
    return 0;
}

#if JUCE_WINDOWS
PointerClick::PointerClick (juce::Point<int> p)
{
    // A move first, so the window under the pointer sees it arrive before the press.
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto area = display != nullptr ? display->totalArea : juce::Rectangle<int> (0, 0, 1, 1);
    const auto physical = juce::Desktop::getInstance().getDisplays().logicalToPhysical (p);
    INPUT inputs[3] {};
    inputs[0].type = INPUT_MOUSE;
    // Absolute moves run from 0 to 65535 across the primary display: on one 1920 pixels wide, x =
    // 960 becomes 960 * 65535 / 1919 = 32784.
    inputs[0].mi.dx = (LONG) ((physical.x - area.getX()) * 65535 / juce::jmax (1, area.getWidth() - 1));
    inputs[0].mi.dy = (LONG) ((physical.y - area.getY()) * 65535 / juce::jmax (1, area.getHeight() - 1));
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].type = INPUT_MOUSE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ok = SendInput (3, inputs, sizeof (INPUT)) == 3;
}

bool PointerClick::finished()
{
    return true;
}
#else
PointerClick::PointerClick (juce::Point<int> p) : process (std::make_unique<juce::ChildProcess>())
{
    const juce::StringArray command { "xdotool",          "mousemove", "--sync", juce::String (p.x),
                                      juce::String (p.y), "click",     "1" };
    // With no process left, finished() returns true at once and `ok` stays false, so a failed
    // start reads as a failed click.
    if (! process->start (command, 0))
        process.reset();
}

// Has to be polled: the exit code is read here, so succeeded() stays false until this has returned
// true.
bool PointerClick::finished()
{
    if (process == nullptr)
        return true;
    if (process->isRunning())
        return false;
    ok = process->getExitCode() == 0;
    process.reset();
    return true;
}
#endif
} // namespace quarnhost

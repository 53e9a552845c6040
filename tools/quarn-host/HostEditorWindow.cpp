#include "HostEditorWindow.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <chrono>
#include <cmath>

namespace quarnhost
{
BlockThread::BlockThread (juce::AudioPluginInstance& p, bool transportRolling) : plugin (p), clock (transportRolling)
{
    midi.ensureSize (4096);
    plugin.setPlayHead (&clock);
    plugin.prepareToPlay (sampleRate, blockSize);
    thread = std::thread ([this] { run(); });
}

BlockThread::~BlockThread()
{
    stopping = true;
    thread.join();
    plugin.releaseResources();
    plugin.setPlayHead (nullptr);
}

void BlockThread::run()
{
    const auto period = std::chrono::microseconds ((juce::int64) (1.0e6 * blockSize / sampleRate));
    auto next = std::chrono::steady_clock::now();
    while (! stopping.load())
    {
        block();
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
    clearContentComponent();
}

unsigned long EditorWindow::embeddingWindow() const
{
#if JUCE_LINUX
    if (hostEditor != nullptr)
        for (auto* child : hostEditor->getChildren())
            if (auto* embedded = dynamic_cast<juce::XEmbedComponent*> (child))
                return embedded->getHostWindowID();
#endif
    return 0;
}

std::unique_ptr<juce::ChildProcess> clickAt (juce::Point<int> p)
{
    auto process = std::make_unique<juce::ChildProcess>();
    const juce::StringArray command { "xdotool",          "mousemove", "--sync", juce::String (p.x),
                                      juce::String (p.y), "click",     "1" };
    if (! process->start (command, 0))
        return nullptr;
    return process;
}
} // namespace quarnhost

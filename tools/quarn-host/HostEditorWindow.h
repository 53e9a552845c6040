#pragma once

#include "HostClock.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <thread>

namespace quarnhost
{
// The audio side of a host: processes blocks of 512 frames at 48 kHz on its
// own thread, at the pace of real time, while the message thread works the
// editor. It records the output's peak and any non-finite sample.
class BlockThread
{
public:
    BlockThread (juce::AudioPluginInstance& plugin, bool transportRolling);
    ~BlockThread();

    juce::int64 blocks() const noexcept { return processed.load(); }
    // The largest magnitude since the last call.
    float takePeak() noexcept { return peak.exchange (0.0f); }
    int nonFiniteSamples() const noexcept { return nonFinite.load(); }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;

private:
    void run();
    void block();

    juce::AudioPluginInstance& plugin;
    HostClock clock;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    std::atomic<bool> stopping { false };
    std::atomic<juce::int64> processed { 0 };
    std::atomic<float> peak { 0.0f };
    std::atomic<int> nonFinite { 0 };
    std::thread thread;
};

// A host's plug-in window: a desktop window with the title bar and border
// the window manager draws, holding the editor the plug-in gives the host.
// Deleting the window deletes the editor, as closing it does in a host.
class EditorWindow : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioPluginInstance& plugin);
    ~EditorWindow() override;

    // The host's side of the editor (null when the plug-in gave none).
    juce::AudioProcessorEditor* editor() const noexcept { return hostEditor; }

    // The window the plug-in's view is embedded into: an X window id on
    // Linux, an HWND on Windows (0 elsewhere or before it attached).
    std::uintptr_t embeddingWindow() const;

    void closeButtonPressed() override {}

private:
    juce::AudioProcessorEditor* hostEditor = nullptr;
};

// A click of the left button at a point of the screen, with real input
// events as a user's: through xdotool on Linux (a process that runs
// meanwhile), through the window system's input queue on Windows (delivered
// by the time the constructor returns).
class PointerClick
{
public:
    explicit PointerClick (juce::Point<int> screenPoint);

    // Whether the click has been sent (false while xdotool still runs).
    bool finished();
    // Whether it was sent without error (once finished).
    bool succeeded() const noexcept { return ok; }

private:
    std::unique_ptr<juce::ChildProcess> process;
    bool ok = false;
};
} // namespace quarnhost

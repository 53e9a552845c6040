#pragma once

#include "core/Processor.h"

#include <atomic>
#include <thread>

namespace quarntest
{
// A stand-in for the host's audio thread: renders blocks of a processor as
// fast as it can and keeps the loudest sample of the latest block.
class RenderingThread
{
public:
    explicit RenderingThread (quarn::Processor& p, int blockSize = 256) : processor (p), size (blockSize) { start(); }
    ~RenderingThread() { stop(); }

    void start()
    {
        running = true;
        thread = std::thread ([this] { loop(); });
    }

    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }

    int blocks() const noexcept { return rendered.load(); }

    // Waits until n more blocks were rendered (false if the thread stalls).
    bool waitBlocks (int n) const
    {
        const int target = rendered.load() + n;
        for (int i = 0; i < 200000 && rendered.load() < target; ++i)
            std::this_thread::yield();
        return rendered.load() >= target;
    }

    // Whether any of the next `n` blocks is louder than `level`.
    bool soundsWithin (int n, float level = 1.0e-4f) const
    {
        for (int i = 0; i < n; ++i)
        {
            if (! waitBlocks (1))
                return false;
            if (peak.load() > level)
                return true;
        }
        return false;
    }

    // Whether the `n` blocks following a settling time of `settle` blocks are silent.
    bool silentAfter (int settle, int n) const
    {
        waitBlocks (settle);
        return ! soundsWithin (n, 1.0e-6f);
    }

private:
    void loop()
    {
        juce::AudioBuffer<float> buffer (2, size);
        juce::MidiBuffer midi;
        while (running.load())
        {
            processor.processBlock (buffer, midi);
            peak = buffer.getMagnitude (0, 0, size);
            ++rendered;
        }
    }

    quarn::Processor& processor;
    const int size;
    std::atomic<bool> running { false };
    std::atomic<int> rendered { 0 };
    std::atomic<float> peak { 0.0f };
    std::thread thread;
};
} // namespace quarntest

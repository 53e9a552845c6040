#pragma once

#include "RenderingThread.h"
#include "core/Processor.h"
#include "ui/GroovePreviewPlayer.h"

#include <atomic>
#include <memory>

namespace quarntest
{
// A preview player that counts its blocks and, while it is being destroyed,
// waits for the main thread to render a few more: if it were still attached
// they would reach it.
struct ProbePlayer : quarn::Processor
{
    ProbePlayer (std::shared_ptr<const quarn::Bank> bank, RenderingThread*& host, std::atomic<int>& renders,
                 std::atomic<bool>& renderedWhileDying)
        : quarn::Processor (std::move (bank)), host (host), renders (renders), renderedWhileDying (renderedWhileDying)
    {
    }

    ~ProbePlayer() override
    {
        const int before = renders.load();
        if (host != nullptr)
            host->waitBlocks (4);
        if (renders.load() != before)
            renderedWhileDying = true;
    }

    using quarn::Processor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        ++renders;
        quarn::Processor::processBlock (buffer, midi);
    }

    RenderingThread*& host;
    std::atomic<int>& renders;
    std::atomic<bool>& renderedWhileDying;
};

// What the probes of one test share, and the factory that makes them.
struct PreviewProbe
{
    RenderingThread* host = nullptr;
    std::atomic<int> renders { 0 };
    std::atomic<bool> renderedWhileDying { false };
    int made = 0;

    quarn::GroovePreviewPlayer::Factory factory()
    {
        return [this] (quarn::Processor& m) {
            ++made;
            return std::make_unique<ProbePlayer> (m.getBankReference(), host, renders, renderedWhileDying);
        };
    }
};
} // namespace quarntest

#include "engine/Engine.h"

#include <algorithm>

namespace quarn
{
Engine::Engine()
{
    suppressedStep.fill (-1);
    clipPosition.fill (-1.0);
}

void Engine::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    scratchCapacity = std::max (64, maxBlockSize);
    reset();
}

void Engine::reset() noexcept
{
    forgetSuppressedSteps();
    clipPosition.fill (-1.0);
}

void Engine::forgetSuppressedSteps() noexcept
{
    suppressedStep.fill (-1);
}

void Engine::resetClipPosition (int track) noexcept
{
    clipPosition[(size_t) track] = -1.0;
}

void Engine::render (juce::AudioBuffer<float>&, juce::MidiBuffer&, const Sequence&) noexcept
{
}
} // namespace quarn

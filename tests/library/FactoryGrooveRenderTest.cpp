#include "core/Processor.h"
#include "library/Bank.h"
#include "library/GrooveLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

// Plays every factory groove once through a processor with the real sound
// library: each must be heard and none may drive the output into its clipper.
namespace
{
using namespace quarn;

struct Level
{
    float peak = 0.0f;
    double sumOfSquares = 0.0;
    long frames = 0;

    float rms() const { return frames > 0 ? (float) std::sqrt (sumOfSquares / (double) frames) : 0.0f; }
};

// Loads program p as a host would, runs it on the internal clock for one
// pass of its pattern and measures both channels.
Level render (Processor& processor, int program, const Groove& groove)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    processor.setCurrentProgram (program);
    processor.edit ([] (Sequence& s) { s.host = false; });
    processor.play();

    const double secondsPerStep = 60.0 / groove.bpm / 4.0;
    const long frames = (long) std::ceil ((double) groove.lanes.front().size() * secondsPerStep * rate) + blockSize;
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    Level level;
    for (long done = 0; done < frames; done += blockSize)
    {
        processor.processBlock (buffer, midi);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
            {
                const float x = buffer.getSample (channel, i);
                level.peak = std::max (level.peak, std::abs (x));
                level.sumOfSquares += (double) x * x;
            }
        level.frames += 2L * blockSize;
    }
    processor.stop();
    return level;
}

TEST (FactoryGrooveRender, EveryGrooveIsHeardAndStaysBelowTheClipper)
{
    Processor processor (acquireBank());
    processor.setRateAndBufferSizeDetails (48000.0, 512);
    processor.prepareToPlay (48000.0, 512);

    const auto& grooves = grooveLibrary();
    ASSERT_FALSE (grooves.empty());
    for (size_t k = 0; k < grooves.size(); ++k)
    {
        const auto& groove = grooves[k];
        const auto level = render (processor, 13 + (int) k, groove);
        EXPECT_GT (level.rms(), 0.003f) << groove.name << " is close to silent";
        EXPECT_LT (level.peak, 0.99f) << groove.name << " drives the output into the clipper";
    }
}
} // namespace

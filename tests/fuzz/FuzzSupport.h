#pragma once

#include "core/Processor.h"
#include "support/ProcessorAccess.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// What the libFuzzer targets share: JUCE set up once for the process, a
// check that stops the run (libFuzzer keeps the input as a crash), and the
// fingerprint of a processor that a failed read must leave as it was.
namespace quarnfuzz
{
// Never shut down: libFuzzer ends the process with exit(), and JUCE's
// shutdown would then run after statics it needs were destroyed.
inline void initialiseJuce()
{
    static auto* initialiser = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (initialiser);
}

// The processor a target plays its inputs into, kept to the end as JUCE is.
// Its first use builds the sound library, which takes seconds under the
// sanitizers: targets make it in LLVMFuzzerInitialize, before the first input,
// so that libFuzzer's per-input timeout does not count it.
inline quarn::Processor& sharedProcessor()
{
    initialiseJuce();
    static auto& processor = *new quarn::Processor();
    return processor;
}

inline void check (bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf (stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// After an accepted state: one block and the timer's housekeeping, as a
// running host gives them, so the clips it replaced are freed.
inline void settle (quarn::Processor& p)
{
    static bool prepared = false;
    if (! prepared)
        p.prepareToPlay (48000.0, 16);
    prepared = true;
    juce::AudioBuffer<float> buffer (2, 16);
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
    quarn::ProcessorTestAccess::tick (p);
}

// The processor's pattern version and epoch (every edit moves them) and
// every parameter's value.
struct Fingerprint
{
    explicit Fingerprint (quarn::Processor& p) : version (p.getVersion()), epoch (p.getEpoch())
    {
        for (auto* parameter : p.getParameters())
            values.push_back (parameter->getValue());
    }
    bool operator== (const Fingerprint& o) const
    {
        return version == o.version && epoch == o.epoch && values == o.values;
    }

    int version, epoch;
    std::vector<float> values;
};
} // namespace quarnfuzz

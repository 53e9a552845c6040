/*
 * Checks how long the effects ring on after the input stops, first on plain TailSettings, then
 * through the parameter cache and the processor. An effect lengthens the result only when a track
 * sends to it, and the cases also take effects out by their switch or their mix. Echo and delay
 * last for their repeats and the reverb for 15 s; the longest one wins, with a floor of 7 s.
 */
#include "core/ParameterBinding.h"
#include "core/Processor.h"
#include "engine/ParameterCache.h"
#include "engine/mix/TailLength.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using quarn::TailSettings;

// The factory defaults of the controls involved, with every send at 0.
TailSettings defaultMix()
{
    TailSettings s;
    // All three effects are on with a mix above zero, so in the cases below a send flag alone can
    // bring one in.
    s.echoOn = s.delayOn = s.reverbOn = true;
    s.echoMix = 38.0f;
    // Three steps at 124 bpm are 0.363 s; with a feedback of 38 % the echo lasts about 2.95 s,
    // which is below the 7 s floor.
    s.echoTime = 3.0f;
    s.echoFeedback = 38.0f;
    s.delayMix = 40.0f;
    s.delayMs = 285.0f;
    s.delayFeedback = 36.0f;
    s.hallMix = 38.0f;
    s.tempo = 124.0;
    return s;
}

TEST (TailLength, RepeatsUntilSixtyDecibelsDown)
{
    EXPECT_DOUBLE_EQ (quarn::repeatsToSilence (0.0f), 1.0);
    // The sound plays once, then each repeat is scaled by the feedback: at 50 % the level 0.5^n
    // reaches 0.001 at n = 9.97, which gives 10.97 repeats, not rounded.
    EXPECT_NEAR (quarn::repeatsToSilence (50.0f), 1.0 + std::log (0.001) / std::log (0.5), 1e-12);
    EXPECT_NEAR (std::pow (0.85, quarn::repeatsToSilence (85.0f) - 1.0), 0.001, 1e-9);
}

struct TailCase
{
    const char* what;
    // Applied to a fresh defaultMix. This is a plain function pointer, so the lambdas in the cases
    // cannot capture anything.
    void (*change) (TailSettings&);
    double seconds;
};

class TailRule : public ::testing::TestWithParam<TailCase>
{
};

TEST_P (TailRule, Length)
{
    TailSettings s = defaultMix();
    GetParam().change (s);
    EXPECT_NEAR (quarn::tailLengthSeconds (s), GetParam().seconds, 1e-9) << GetParam().what;
}

// About 43.5 repeats, for a feedback of 85 %.
const double r85 = 1.0 + std::log (0.001) / std::log (0.85);

INSTANTIATE_TEST_SUITE_P (
    Cases, TailRule,
    ::testing::Values (TailCase { "default mix, no sends", [] (TailSettings&) {}, 7.0 },
                       TailCase { "a reverb send", [] (TailSettings& s) { s.anyReverbSend = true; }, 15.0 },
                       TailCase { "reverb send, hall off",
                                  [] (TailSettings& s) {
                                      s.anyReverbSend = true;
                                      s.reverbOn = false;
                                  },
                                  7.0 },
                       TailCase { "reverb send, no hall mix",
                                  [] (TailSettings& s) {
                                      s.anyReverbSend = true;
                                      s.hallMix = 0.0f;
                                  },
                                  7.0 },
                       TailCase { "short echo", [] (TailSettings& s) { s.anyEchoSend = true; }, 7.0 },
                       TailCase { "long echo",
                                  [] (TailSettings& s) {
                                      // Echo time counts steps of 15 / bpm seconds: 8 steps at 40
                                      // bpm are 3 s, and 43.5 repeats of that last about 130.5 s.
                                      s.anyEchoSend = true;
                                      s.echoTime = 8.0f;
                                      s.echoFeedback = 85.0f;
                                      s.tempo = 40.0;
                                  },
                                  r85 * 8.0 * 15.0 / 40.0 },
                       TailCase { "echo below 10 BPM counts as 10",
                                  [] (TailSettings& s) {
                                      // No feedback leaves one repeat: 8 steps of 1.5 s at 10 bpm.
                                      // The tempo of 2 taken as it stands would give 60 s.
                                      s.anyEchoSend = true;
                                      s.echoTime = 8.0f;
                                      s.echoFeedback = 0.0f;
                                      s.tempo = 2.0;
                                  },
                                  12.0 },
                       TailCase { "long echo switched off",
                                  [] (TailSettings& s) {
                                      s.anyEchoSend = true;
                                      s.echoFeedback = 85.0f;
                                      s.tempo = 40.0;
                                      s.echoOn = false;
                                  },
                                  7.0 },
                       TailCase { "long delay",
                                  [] (TailSettings& s) {
                                      s.anyDelaySend = true;
                                      s.delayMs = 1600.0f;
                                      s.delayFeedback = 85.0f;
                                  },
                                  1.6 * r85 },
                       TailCase { "long delay and reverb",
                                  [] (TailSettings& s) {
                                      // The tails overlap, so the result is the longer one, 69.6
                                      // s, and not the sum with the 15 s of reverb.
                                      s.anyDelaySend = s.anyReverbSend = true;
                                      s.delayMs = 1600.0f;
                                      s.delayFeedback = 85.0f;
                                  },
                                  1.6 * r85 },
                       TailCase { "long delay, no delay mix",
                                  [] (TailSettings& s) {
                                      s.anyDelaySend = true;
                                      s.delayMs = 1600.0f;
                                      s.delayFeedback = 85.0f;
                                      s.delayMix = 0.0f;
                                  },
                                  7.0 }));

TEST (TailLength, ReadsTheSendsOfEveryTrack)
{
    quarn::Processor processor;
    quarn::ParameterCache cache;
    bindParameterCache (cache, processor.getState());
    // Sends are zeroed first, so that no default value can decide the outcome.
    for (int t = 0; t < quarn::maxTracks; ++t)
        for (auto* v : { cache.toEcho[(size_t) t], cache.toDelay[(size_t) t], cache.toReverb[(size_t) t] })
            v->store (0.0f);
    EXPECT_DOUBLE_EQ (quarn::tailLengthSeconds (quarn::tailSettingsFrom (cache, 124.0)), 7.0);
    // One send on a high track is enough, so the search must go beyond the first few tracks.
    cache.toReverb[200]->store (1.0f);
    EXPECT_DOUBLE_EQ (quarn::tailLengthSeconds (quarn::tailSettingsFrom (cache, 124.0)), 15.0);
}
} // namespace

namespace
{
TEST (TailLength, IsWhatTheProcessorReportsToTheHost)
{
    quarn::Processor processor;
    auto& state = processor.getState();
    // Parameter names count tracks from 1, while the cache is indexed from 0.
    // setValueNotifyingHost takes a normalized value, so 0 means the bottom of the range;
    // setParameterNotifyingHost below is given plain units such as 40 bpm.
    for (int t = 1; t <= quarn::maxTracks; ++t)
        for (const char* word : { "toEcho", "toDelay", "toReverb" })
            state.getParameter (word + juce::String (t))->setValueNotifyingHost (0.0f);
    EXPECT_DOUBLE_EQ (processor.getTailLengthSeconds(), 7.0);
    processor.setParameterNotifyingHost ("toReverb3", 20.0f);
    EXPECT_DOUBLE_EQ (processor.getTailLengthSeconds(), 15.0);
    processor.setParameterNotifyingHost ("toReverb3", 0.0f);
    processor.setParameterNotifyingHost ("toEcho1", 50.0f);
    processor.setParameterNotifyingHost ("echoTime", 8.0f);
    processor.setParameterNotifyingHost ("echoFeedback", 85.0f);
    processor.setParameterNotifyingHost ("bpm", 40.0f);
    EXPECT_NEAR (processor.getTailLengthSeconds(), quarn::repeatsToSilence (85.0f) * 8.0 * 15.0 / 40.0, 1e-9);
}
} // namespace

#include "GrooveMeasures.h"

#include "core/Processor.h"
#include "library/GrooveLibrary.h"
#include "library/Loudness.h"

#include <algorithm>
#include <cmath>

namespace quarn::measure
{
namespace
{
    using namespace quarn::measures;

    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int barsPlayed = 8;
    constexpr int kickFamily = 0, snareFamily = 1, clapFamily = 6;

    // Loads the program as a host does, solos one track (or none), and plays
    // 8 bars on the internal clock from the top.
    juce::AudioBuffer<float> render (Processor& processor, int program, float bpm, int soloTrack)
    {
        processor.stop();
        processor.setCurrentProgram (program);
        processor.edit ([] (Sequence& s) {
            s.host = false;
            s.midiOnly = false;
            s.loopBlock = false;
        });
        if (soloTrack >= 0)
            processor.setParameterNotifyingHost ("solo" + juce::String (soloTrack + 1), 1.0f);
        processor.prepareToPlay (rate, blockSize);
        processor.reset();
        processor.play();

        const int frames = (int) std::ceil (barsPlayed * 16 * 15.0 / bpm * rate);
        juce::AudioBuffer<float> out (2, frames), block (2, blockSize);
        juce::MidiBuffer midi;
        for (int done = 0; done < frames; done += blockSize)
        {
            block.clear();
            processor.processBlock (block, midi);
            const int n = std::min (blockSize, frames - done);
            for (int c = 0; c < 2; ++c)
                out.copyFrom (c, done, block, c, 0, n);
        }
        processor.stop();
        return out;
    }

    // The median over a track's hits of the loudness of the 150 ms from each
    // onset. The onset is searched near the hit's place on the grid (swing
    // and micro shifts move it later): the first frame that reaches a quarter
    // of the largest magnitude found there.
    double perHitLoudness (const juce::AudioBuffer<float>& solo, const std::vector<uint8_t>& lane, float bpm)
    {
        const auto weighted = kWeighted (solo, rate);
        const double stepFrames = 15.0 / bpm * rate;
        const int window = (int) (0.15 * rate);
        std::vector<double> hits;
        for (int step = 0; step < barsPlayed * 16; ++step)
        {
            if (lane.empty() || lane[(size_t) step % lane.size()] == 0)
                continue;
            const int from = std::max (0, (int) (step * stepFrames - 0.01 * rate));
            const int to = std::min (solo.getNumSamples(), (int) (step * stepFrames + 0.4 * stepFrames + 0.05 * rate));
            float peak = 0.0f;
            for (int i = from; i < to; ++i)
                peak = std::max ({ peak, std::abs (solo.getSample (0, i)), std::abs (solo.getSample (1, i)) });
            if (peak <= 1.0e-6f)
                continue;
            int onset = from;
            while (onset < to
                   && std::max (std::abs (solo.getSample (0, onset)), std::abs (solo.getSample (1, onset)))
                          < 0.25f * peak)
                ++onset;
            hits.push_back (windowLoudness (weighted, onset, window));
        }
        return hits.empty() ? -200.0 : median (hits);
    }

    // A snare or clap carries the backbeat when it plays at least a third of the
    // bars' second, third and fourth beats (halftime grooves put it on the
    // third); one that only plays fills does not.
    bool carriesBackbeat (const std::vector<uint8_t>& lane)
    {
        int slots = 0, hits = 0;
        for (size_t step = 4; step < lane.size(); step += 4)
            if (step % 16 != 0)
            {
                ++slots;
                hits += lane[step] != 0 ? 1 : 0;
            }
        return slots > 0 && 3 * hits >= slots;
    }

    juce::String lu (double value)
    {
        return value <= -199.0 ? juce::String ("-") : juce::String (value, 1);
    }
} // namespace

int reportGrooves (std::ostream& out, int shard, int shards)
{
    auto bank = acquireBank();
    Processor processor (bank);
    processor.setNonRealtime (true);
    processor.setRateAndBufferSizeDetails (rate, blockSize);

    const auto& grooves = grooveLibrary();
    if (shard == 0)
        out << "program\tname\tbank\tgenre\tlufs\tpeakDb\tkickLu\tbackbeatLu\tkickMinusBackbeat\ttracks\n";
    for (size_t k = (size_t) shard; k < grooves.size(); k += (size_t) shards)
    {
        const auto& groove = grooves[k];
        const int program = 13 + (int) k;
        const auto whole = render (processor, program, groove.bpm, -1);
        const double lufs = integratedLoudness (whole, rate);
        const double peak = juce::Decibels::gainToDecibels (whole.getMagnitude (0, whole.getNumSamples()), -200.0f);

        double kick = -200.0, backbeat = -200.0;
        juce::StringArray tracks;
        for (size_t h = 0; h < groove.sounds.size(); ++h)
        {
            const auto solo = render (processor, program, groove.bpm, (int) h);
            const double hit = perHitLoudness (solo, groove.lanes[h], groove.bpm);
            const int position = bank->find (groove.sounds[h]);
            const int family = position >= 0 ? bank->sounds[(size_t) position].family : -1;
            if (family == kickFamily)
                kick = std::max (kick, hit);
            if ((family == snareFamily || family == clapFamily) && carriesBackbeat (groove.lanes[h]))
                backbeat = std::max (backbeat, hit);
            tracks.add (juce::String ((int) h + 1) + ":" + groove.sounds[h] + "=" + lu (hit));
        }
        const bool both = kick > -199.0 && backbeat > -199.0;
        out << program << '\t' << groove.name << '\t' << groove.bank << '\t' << groove.genre << '\t' << lu (lufs)
            << '\t' << juce::String (peak, 1) << '\t' << lu (kick) << '\t' << lu (backbeat) << '\t'
            << (both ? lu (kick - backbeat) : juce::String ("-")) << '\t' << tracks.joinIntoString ("; ") << '\n';
        out.flush();
    }
    return 0;
}
} // namespace quarn::measure

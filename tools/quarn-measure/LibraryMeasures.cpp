/*
 * Writes two tab-separated reports on the sound bank. The first goes through the sounds once,
 * measures spectrum and tail, judges each against its family, and gathers content hashes on the
 * way to list exact duplicates afterwards. The second looks for near duplicates by correlating
 * pairs of sounds, with a cheap comparison of length and spectrum in front and several threads
 * sharing the work. Both use the same choice of buffer to stand for a sound, and both return 0
 * whatever they find, so the findings are in the text alone.
 */
#include "LibraryMeasures.h"

#include "library/Bank.h"
#include "library/SoundMeasures.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace quarn::measure
{
namespace
{
    using namespace quarn::measures;

    // The buffer that names a sound: the loudest layer, or the first alternate.
    const std::vector<float>& primary (const Sound& sound)
    {
        // Needs at least one buffer, as back() and front() are undefined on an empty vector.
        return sound.layers ? sound.samples.back() : sound.samples.front();
    }

    const char* yesNo (bool b)
    {
        return b ? "yes" : "no";
    }
} // namespace

int reportLibrary (std::ostream& out)
{
    const auto bank = acquireBank();
    out << "position\tname\tfamily\tcentroidHz\tlowShare\thighShare\ttailDb\tcutTail\tplausible\treason\n";
    int implausible = 0, cut = 0;
    std::map<uint64_t, std::vector<int>> byHash;
    for (size_t p = 0; p < bank->sounds.size(); ++p)
    {
        const auto& sound = bank->sounds[p];
        const auto spectrum = spectrumOf (primary (sound));
        const auto verdict = judgeFamily (sound.family, spectrum);
        double tail = -200.0;
        // The highest tail of all the buffers counts, so one cut layer or alternate is enough to
        // mark the sound.
        for (auto& buffer : sound.samples)
            tail = std::max (tail, levelBeforeFinalFade (buffer));
        const bool cutTail = tail > cutTailLimitDb;
        implausible += verdict.plausible ? 0 : 1;
        cut += cutTail ? 1 : 0;
        // Every buffer is hashed, not just the primary one, so a sound can appear under several
        // hashes, or twice under one.
        for (auto& buffer : sound.samples)
            byHash[contentHash (buffer)].push_back ((int) p);
        out << p << '\t' << sound.name << '\t' << familyNames()[sound.family] << '\t'
            << juce::String (spectrum.centroidHz, 0) << '\t' << juce::String (spectrum.lowShare, 3) << '\t'
            << juce::String (spectrum.highShare, 3) << '\t' << juce::String (tail, 1) << '\t' << yesNo (cutTail) << '\t'
            << yesNo (verdict.plausible) << '\t' << verdict.reason << '\n';
    }
    int duplicates = 0;
    out << "\nexact duplicates (same samples)\n";
    for (auto& [hash, positions] : byHash)
    {
        std::vector<int> distinct (positions);
        // std::unique removes only neighbours, which is enough because positions were added in
        // ascending order: {4, 4, 9} becomes {4, 9}. A sound that merely repeats its own buffer,
        // {4, 4}, shrinks to one entry and is skipped.
        distinct.erase (std::unique (distinct.begin(), distinct.end()), distinct.end());
        if (distinct.size() < 2)
            continue;
        ++duplicates;
        for (auto p : distinct)
            out << bank->sounds[(size_t) p].name << (p == distinct.back() ? "\n" : "\t");
    }
    out << "\nsounds " << bank->sounds.size() << ", implausible for their family " << implausible << ", cut tails "
        << cut << ", groups of exact duplicates " << duplicates << "\n";
    return 0;
}

int reportDuplicates (std::ostream& out)
{
    const auto bank = acquireBank();
    struct Entry
    {
        const std::vector<float>* samples;
        size_t length;
        Spectrum spectrum;
    };
    std::vector<Entry> entries;
    for (auto& sound : bank->sounds)
    {
        const auto& x = primary (sound);
        // Holds a pointer into the bank, so `bank` must stay alive while the workers run. The
        // length is counted from the onset, so silence before it does not make two recordings look
        // different.
        entries.push_back ({ &x, x.size() - onsetOf (x), spectrumOf (x) });
    }

    // Two recordings of one sound last about as long and have their energy in
    // the same place; only those pairs are correlated.
    const auto candidates = [&entries] (size_t i, size_t j) {
        const auto &a = entries[i], &b = entries[j];
        const double lengths = (double) std::min (a.length, b.length) / (double) std::max (a.length, b.length);
        // The floor of 1 Hz avoids a division by zero when both centroids are 0; such a pair gets
        // ratio 0 and is not correlated.
        const double centres = std::min (a.spectrum.centroidHz, b.spectrum.centroidHz)
                             / std::max (1.0, std::max (a.spectrum.centroidHz, b.spectrum.centroidHz));
        return lengths > 0.7 && centres > 0.7;
    };

    std::mutex lock;
    std::vector<std::tuple<double, size_t, size_t>> found;
    // Hands out the first index of the pairs. Each worker takes the next free one, which evens out
    // the load, since low indices have more partners than high ones.
    std::atomic<size_t> next { 0 };
    std::vector<std::thread> workers;
    // hardware_concurrency() may return 0 when the number is unknown, so at least one worker is
    // started, and at most six.
    for (unsigned t = 0; t < std::max (1u, std::min (6u, std::thread::hardware_concurrency())); ++t)
        workers.emplace_back ([&] {
            for (size_t i; (i = next++) < entries.size();)
                for (size_t j = i + 1; j < entries.size(); ++j)
                    if (candidates (i, j))
                        if (const double r = alignedCorrelation (*entries[i].samples, *entries[j].samples); r >= 0.98)
                        {
                            // Only the append is locked; the correlation runs before it, in
                            // parallel.
                            std::lock_guard<std::mutex> guard (lock);
                            found.emplace_back (r, i, j);
                        }
        });
    for (auto& w : workers)
        w.join();
    // Workers append in no fixed order, so the list is sorted, highest first, once they have all
    // been joined. Pairs with equal correlation may still change places between runs.
    std::sort (found.begin(), found.end(), [] (auto& a, auto& b) { return std::get<0> (a) > std::get<0> (b); });
    out << "correlation\tfirst\tsecond\n";
    for (auto& [r, i, j] : found)
        out << juce::String (r, 4) << '\t' << bank->sounds[i].name << '\t' << bank->sounds[j].name << '\n';
    out << "\npairs at 0.98 or more: " << found.size() << "\n";
    return 0;
}
} // namespace quarn::measure

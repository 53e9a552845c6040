/*
 * Builds an edited clip by rendering it sample by sample into an in-memory WAV and decoding that
 * again. plan turns the cut and the insert into clamped 64-bit positions, SplicePlan::at maps an
 * output position to its source sample, and writeAll pulls the whole output through it in blocks.
 * The size checks come between planning and rendering, so a refused edit allocates no audio. The
 * source clips are only read, and the plan merely points at them, so they must outlive the call.
 */
#include "clips/ClipSplice.h"

#include "clips/ClipDecoding.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    constexpr int spliceBlock = 4096;

    // Where the output samples come from.
    struct SplicePlan
    {
        const ClipMedia* m = nullptr;
        const ClipMedia* i = nullptr;
        int64_t s0 = 0, s1 = 0, i0 = 0, i1 = 0, inserted = 0, total = 0;
        int channels = 1;
        double step = 1.0; // insert samples per output sample

        // The output is the media up to s0, then the insert, then the media from s1 on. With no
        // insert, inserted is 0, the middle branch cannot be taken and the null i is never
        // followed.
        float at (int channel, int64_t t) const noexcept
        {
            if (t < s0)
                return m->audio.getSample (std::min (channel, m->channels() - 1), (int) t);
            if (t < s0 + inserted)
            {
                const int c = std::min (channel, i->channels() - 1);
                // Linear interpolation: with a step of 0.91875 and i0 at 0, output sample 2 of the
                // insert falls at 1.8375, between insert samples 1 and 2 with weight 0.8375 on the
                // second. Both indices stop at i1 - 1, so the end holds the last chosen sample
                // instead of reading past the range.
                const double q = (double) (t - s0) * step + (double) i0;
                const int64_t a = std::min ((int64_t) q, i1 - 1);
                const int64_t b = std::min (a + 1, i1 - 1);
                const float x = i->audio.getSample (c, (int) a), y = i->audio.getSample (c, (int) b);
                return x + (y - x) * (float) std::min (q - (double) a, 1.0);
            }
            return m->audio.getSample (std::min (channel, m->channels() - 1), (int) (s1 + (t - s0 - inserted)));
        }
    };

    SplicePlan plan (const ClipMedia& m, int cutStart, int cutEnd, const ClipInsert& insert)
    {
        SplicePlan p;
        p.m = &m;
        const int64_t n = m.length();
        p.s0 = std::max (0, cutStart);
        // An end before the start is raised to the start, so nothing is cut and the edit is a pure
        // insertion.
        p.s1 = std::max (p.s0, std::min (n, (int64_t) cutEnd));
        p.channels = m.channels();
        if (insert.media != nullptr)
        {
            p.i = insert.media;
            p.i0 = std::max (0, insert.from);
            p.i1 = std::max (p.i0, std::min ((int64_t) insert.media->length(), (int64_t) insert.to));
            // Keeps the duration, not the sample count: 44100 samples from a 44100 Hz clip become
            // 48000 in a 48000 Hz one.
            p.inserted = (int64_t) std::llround ((double) (p.i1 - p.i0) * m.sampleRate / insert.media->sampleRate);
            p.channels = std::max (m.channels(), insert.media->channels());
            p.step = insert.media->sampleRate / m.sampleRate;
            if (p.i1 == p.i0)
                p.inserted = 0;
        }
        p.total = p.s0 + p.inserted + (n - p.s1);
        return p;
    }

    bool writeAll (const SplicePlan& p, juce::AudioFormatWriter& writer)
    {
        juce::AudioBuffer<float> block (p.channels, spliceBlock);
        for (int64_t start = 0; start < p.total; start += spliceBlock)
        {
            const int count = (int) std::min<int64_t> (spliceBlock, p.total - start);
            for (int c = 0; c < p.channels; ++c)
            {
                float* out = block.getWritePointer (c);
                for (int k = 0; k < count; ++k)
                    out[k] = p.at (c, start + k);
            }
            if (! writer.writeFromAudioSampleBuffer (block, 0, count))
                return false;
        }
        return true;
    }
} // namespace

std::shared_ptr<const ClipMedia> spliceClip (const ClipMedia& media, int cutStart, int cutEnd, const ClipInsert& insert,
                                             juce::String& error)
{
    const auto p = plan (media, cutStart, cutEnd, insert);
    if (p.total <= 1)
    {
        error = clipMessages::tooShort;
        return nullptr;
    }
    if (p.total * p.channels * 4 > maxEditedClipBytes)
    {
        error = clipMessages::editedTooLarge;
        return nullptr;
    }

    // Declared outside the inner scope because the stream writes into it until the writer is
    // destroyed.
    juce::MemoryBlock wav;
    {
        juce::WavAudioFormat format;
        auto* stream = new juce::MemoryOutputStream (wav, false);
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (stream, media.sampleRate, (unsigned int) p.channels, 32, {}, 0));
        if (writer == nullptr)
        {
            // The writer owns the stream only once it has been created, so here it must be deleted
            // by hand.
            delete stream;
            error = clipMessages::cannotCreate;
            return nullptr;
        }
        if (! writeAll (p, *writer))
        {
            error = clipMessages::cannotWrite;
            return nullptr;
        }
    } // the writer finishes the header and flushes into the block here

    return decodeClip (media.name, std::move (wav), error);
}
} // namespace quarn

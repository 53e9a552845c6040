/*
 * Blends an installed preview source over the finished output with short linear ramps, so that
 * starting, stopping and swapping sources make no sudden step. install swaps the pointer under a
 * spin lock; process only tries that lock and treats a failed try as having no source. Two ramps
 * work together in blend: fade mixes the preview against the block, handOver mixes a new source
 * against the last values heard.
 */
#include "engine/GroovePreview.h"

#include <algorithm>

namespace quarn
{
namespace
{
    constexpr double fadeSeconds = 0.004;
    constexpr int piece = 256;
} // namespace

void GroovePreview::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // Change per frame: at 48000 Hz the ramp takes 192 frames.
    step = 1.0 / (fadeSeconds * sampleRate);
    scratch.setSize (2, piece);
    reset();
}

void GroovePreview::reset() noexcept
{
    fade = handOver = 0.0;
    heldLeft = heldRight = lastLeft = lastRight = 0.0f;
}

void GroovePreview::install (PreviewSource* newSource) noexcept
{
    const juce::SpinLock::ScopedLockType hold (lock);
    // process holds the lock while it renders, so once this call returns the previous source is no
    // longer in use.
    source = newSource;
    ++changes;
}

void GroovePreview::process (float* left, float* right, int frames, float masterGain) noexcept
{
    const bool locked = lock.tryEnter();
    // A source made for another sample rate counts as none.
    auto* playingSource = locked && source != nullptr && source->previewSampleRate() == sampleRate ? source : nullptr;
    if (playingSource == nullptr && fade <= 0.0)
    {
        if (locked)
            lock.exit();
        seenChanges = changes.load();
        return;
    }

    const int changeCount = changes.load();
    if (changeCount != seenChanges)
    {
        // A new source: the last values heard blend into it.
        heldLeft = fade > 0.0 ? lastLeft : 0.0f;
        heldRight = fade > 0.0 ? lastRight : 0.0f;
        handOver = 1.0;
        seenChanges = changeCount;
    }

    // Gain above 1 does not make the preview louder.
    const float scale = std::min (masterGain, 1.0f);
    for (int done = 0; done < frames;)
    {
        const int n = std::min (piece, frames - done);
        if (playingSource != nullptr)
            playingSource->renderPreview (scratch.getWritePointer (0), scratch.getWritePointer (1), n);
        blend (left + done, right + done, scratch.getReadPointer (0), scratch.getReadPointer (1), n, scale,
               playingSource != nullptr);
        done += n;
    }
    if (locked)
        lock.exit();
}

void GroovePreview::blend (float* left, float* right, const float* previewLeft, const float* previewRight, int frames,
                           float scale, bool playing) noexcept
{
    const double target = playing ? 1.0 : 0.0;
    for (int f = 0; f < frames; ++f)
    {
        fade = fade < target ? std::min (target, fade + step) : std::max (target, fade - step);
        float l = heldLeft, r = heldRight; // fading out without a source keeps the last values
        if (playing)
        {
            const auto h = (float) handOver;
            // The held value already contains the scale. With held 0.2, h 0.25, preview 0.8 and
            // scale 0.5 this is 0.05 + 0.3 = 0.35.
            l = heldLeft * h + previewLeft[f] * scale * (1.0f - h);
            r = heldRight * h + previewRight[f] * scale * (1.0f - h);
            handOver = std::max (0.0, handOver - step);
        }
        // Stored before the fade is applied, since a later hand-over is faded again.
        lastLeft = l;
        lastRight = r;
        const auto x = (float) fade;
        left[f] += (l - left[f]) * x;
        right[f] += (r - right[f]) * x;
    }
}
} // namespace quarn

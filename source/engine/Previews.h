#pragma once

#include <atomic>
#include <cstdint>

namespace quarn
{
struct Bank;

// Plays one library buffer at its own pitch, for the sound browser.
struct PreviewPlayer
{
    const float* sample = nullptr;
    int32_t length = 0;
    double position = 0.0;

    bool isPlaying() const noexcept { return sample != nullptr; }
    void stop() noexcept { sample = nullptr; }
    float next (double rate) noexcept;
};

// The two preview players: a new request crossfades from the sound that was
// playing to the requested one over 5 ms.
class Previews
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    // Message thread: a sound position; a later request before the next block wins.
    void request (int sound) noexcept { pending.store (sound, std::memory_order_release); }

    // Audio thread, at the top of a block: takes the pending request.
    void takeRequest (const Bank& bank) noexcept;

    // Adds the preview signal of count frames to out (mono; the caller adds it to both sides).
    void render (float* out, int count) noexcept;

    bool isPlaying() const noexcept { return fresh.isPlaying() || old.isPlaying(); }
    void discardRequest() noexcept { pending.store (-1, std::memory_order_relaxed); }

private:
    void start (const Bank& bank, int sound) noexcept;

    std::atomic<int32_t> pending { -1 };
    PreviewPlayer fresh, old;
    double fade = 1.0, fadeStep = 1.0, rate = 1.0;
};
} // namespace quarn

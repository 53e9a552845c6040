#pragma once

#include <array>
#include <cstring>

namespace quarn
{
// One chunk of a stereo signal, at most 256 frames.
struct ChunkSignal
{
    static constexpr int maxFrames = 256;
    std::array<float, maxFrames> left {}, right {};

    void clear (int frames) noexcept
    {
        std::memset (left.data(), 0, sizeof (float) * (size_t) frames);
        std::memset (right.data(), 0, sizeof (float) * (size_t) frames);
    }
};

// The sums the tracks feed in one chunk: the dry signal, the six sends and
// the drive send's share that goes on into the room.
struct Buses
{
    enum Send
    {
        drive,
        room,
        echo,
        crush,
        delay,
        hall,
        sendCount
    };

    ChunkSignal dry, driveRoom;
    std::array<ChunkSignal, sendCount> sends;

    void clear (int frames) noexcept
    {
        dry.clear (frames);
        driveRoom.clear (frames);
        for (auto& s : sends)
            s.clear (frames);
    }
};
} // namespace quarn

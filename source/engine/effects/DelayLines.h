/*
 * Keeps N ring buffers in step through a single write index. A frame reads first, then writes each
 * line, then advances once; the slot at the index holds the oldest value until it is overwritten.
 */
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace quarn
{
// N delay lines of equal length sharing one write index, read at fractional
// delays with linear interpolation. Only prepare() allocates.
template <std::size_t N>
class DelayLines
{
public:
    void prepare (int frames)
    {
        size = frames < 2 ? 2 : frames;
        for (auto& line : lines)
            line.assign ((std::size_t) size, 0.0f);
        writeIndex = 0;
    }

    void clear() noexcept
    {
        for (auto& line : lines)
            std::fill (line.begin(), line.end(), 0.0f);
        writeIndex = 0;
    }

    int length() const noexcept { return size; }

    // The value written `delay` frames ago (1 <= delay <= length - 2).
    float read (std::size_t line, double delay) const noexcept
    {
        // With size 8, index 2 and delay 3.5 the position is -1.5, wrapped to 6.5, which gives the
        // mean of slots 6 and 7.
        double position = (double) writeIndex - delay;
        if (position < 0.0)
            position += (double) size;
        int i0 = (int) position;
        const float fraction = (float) (position - (double) i0);
        // Adding size to a tiny negative position can round to size itself, which would index past
        // the end.
        if (i0 >= size)
            i0 -= size;
        const int i1 = i0 + 1 == size ? 0 : i0 + 1;
        const float* data = lines[line].data();
        return data[i0] + (data[i1] - data[i0]) * fraction;
    }

    void write (std::size_t line, float value) noexcept { lines[line][(std::size_t) writeIndex] = value; }

    void advance() noexcept
    {
        if (++writeIndex == size)
            writeIndex = 0;
    }

    void advance (int frames) noexcept
    {
        // The sum is formed in 64 bits so that a large frame count cannot overflow.
        if (frames > 0)
            writeIndex = (int) (((long long) writeIndex + frames) % size);
    }

private:
    std::array<std::vector<float>, N> lines;
    int size = 2;
    int writeIndex = 0;
};
} // namespace quarn

/*
 * Provides the range and cycle arithmetic and the rhythm commands built on it. The commands reach
 * stored steps for writing through trackStepForWrite, which folds a position into the track's
 * cycle and then picks page and step. fillTrack stays inside the work range, rhythmTools starts at
 * step 0, and euclideanFill sets the cycle itself. Only fillTrack checks its track index.
 */
#include "editing/RhythmTools.h"

#include "library/Bank.h"

#include <algorithm>
#include <vector>

namespace quarn
{
const std::array<FillPattern, 6> fillPatterns { {
    { 1, "Every step", "Xxxx" },
    { 2, "Eighth notes", "X.x." },
    { 3, "Quarter notes", "X..." },
    { 4, "Offbeat eighths", "..x." },
    { 5, "Backbeat", "....X.......X..." },
    { 6, "Ghost sixteenths", "Xggg" },
} };

const std::array<int, 13> laneForFamily { 0, 1, 2, 3, 4, 5, 1, 2, 3, 5, 4, 4, 5 };

int rhythmLaneFor (int family) noexcept
{
    return laneForFamily[(size_t) std::clamp (family, 0, (int) laneForFamily.size() - 1)];
}

int familyOfTrack (const Sequence& s, int track, const Bank& bank) noexcept
{
    const int lane = s.lanes[(size_t) track];
    return lane >= 0 && (size_t) lane < bank.sounds.size() ? bank.sounds[(size_t) lane].family : 0;
}

WorkRange workRange (const Sequence& s) noexcept
{
    // An empty or reversed range counts as no selection, including the 0, 0 that clearLoopRange
    // leaves.
    if (s.rangeStart < s.rangeEnd)
        return { s.rangeStart, s.rangeEnd };
    return { 0, s.length() };
}

int trackSpan (const Sequence& s, int track, int rangeSteps) noexcept
{
    const int c = s.cycle[(size_t) track];
    return c > 0 && c < rangeSteps ? c : rangeSteps;
}

Step& trackStepForWrite (Sequence& s, int track, int position)
{
    const int c = s.cycle[(size_t) track];
    if (c > 0)
        position %= c;
    return s.pageForWrite (position / stepsPerBlock)[(size_t) track][(size_t) (position % stepsPerBlock)];
}

void fillTrack (Sequence& s, int track, const juce::String& text)
{
    if (text.isEmpty() || track < 0 || track >= s.tracks)
        return;
    const auto range = workRange (s);
    const int n = trackSpan (s, track, range.size());
    const int textLength = text.length();
    for (int i = 0; i < n; ++i)
    {
        auto& step = trackStepForWrite (s, track, range.start + i);
        // The text is counted from the range start: "X..." on a range starting at 6 puts accents
        // on 6, 10, 14 and so on.
        const auto c = text[i % textLength];
        step = Step {};
        step.on = c != '.';
        // Rests get 94 as well, so a step switched on later already has a usable velocity.
        step.vel = c == 'X' ? 116 : (c == 'g' ? 54 : 94);
    }
}

void rhythmTools (Sequence& s, int track, int command, juce::Random& random)
{
    const int c = s.cycle[(size_t) track];
    const int n = c >= 1 && c <= s.length() ? c : s.length();
    if (n < 1 || command < rotateLeft || command > clearNotes)
        return;

    // Rotating and reversing read from this copy, since the loop overwrites steps that later turns
    // still need.
    std::vector<Step> t ((size_t) n);
    for (int i = 0; i < n; ++i)
        t[(size_t) i] = s.stepAt (track, i);

    for (int i = 0; i < n; ++i)
    {
        auto& step = trackStepForWrite (s, track, i);
        switch (command)
        {
            // With n = 4, step 0 takes old step 1 and step 3 takes old step 0.
            case rotateLeft: step = t[(size_t) ((i + 1) % n)]; break;
            case rotateRight: step = t[(size_t) ((i + n - 1) % n)]; break;
            case reverseSteps: step = t[(size_t) (n - 1 - i)]; break;
            case humanize:
                if (step.on)
                {
                    // The velocity shift is -8..8 and the timing shift -4..4. Steps that are off
                    // use up no random numbers.
                    const int velocityShift = random.nextInt (17) - 8;
                    const int timingShift = random.nextInt (9) - 4;
                    step.vel = (uint8_t) std::clamp ((int) step.vel + velocityShift, 1, 127);
                    step.ms = (int8_t) std::clamp ((int) step.ms + timingShift, -45, 45);
                }
                break;
            case clearNotes: step = Step {}; break;
            default: break;
        }
    }
}

void euclideanFill (Sequence& s, int track, int hits, int length, int rotation)
{
    const int n = length > 0 ? std::min (length, s.length()) : 1;
    const int h = std::clamp (hits, 0, n);
    // Brings negative rotations into 0..n - 1: -3 with n = 8 becomes 5.
    const int shift = ((rotation % n) + n) % n;
    // Must come before the loop, because trackStepForWrite folds through the cycle: an old cycle
    // of 4 would put step 4 on top of step 0.
    s.cycle[(size_t) track] = n;
    for (int i = 0; i < n; ++i)
    {
        auto& step = trackStepForWrite (s, track, i);
        const int f = (i + n - shift) % n;
        step = Step {};
        // For h = 3 and n = 8 the remainders are 0, 3, 6, 1, 4, 7, 2, 5, so f = 0, 3 and 6 are
        // hits. h = 0 gives none and h = n gives all.
        step.on = (int) ((int64_t) h * f % n) < h;
        // The accent moves with the rotation, while the softer odd steps follow the unrotated
        // position.
        step.vel = f == 0 ? 115 : (i % 2 == 1 ? 83 : 98);
    }
}
} // namespace quarn

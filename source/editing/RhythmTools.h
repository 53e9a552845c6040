#pragma once

#include "document/Sequence.h"
#include "editing/CommandIds.h"

#include <juce_core/juce_core.h>

#include <array>

namespace quarn
{
struct Bank;

// The positions fills and generators work on: the timeline selection when
// there is one, else the whole pattern.
struct WorkRange
{
    int start = 0;
    int end = 0;
    int size() const noexcept { return end - start; }
};
WorkRange workRange (const Sequence& sequence) noexcept;

// How many positions of a range of r steps a track really has: its cycle
// when shorter, else r.
int trackSpan (const Sequence& sequence, int track, int rangeSteps) noexcept;

// The step a track stores for a pattern position, taken for writing.
Step& trackStepForWrite (Sequence& sequence, int track, int position);

// Fill menu items 1..6 and their pattern texts ("X" accent, "x" hit,
// "g" ghost, "." rest).
struct FillPattern
{
    int id;
    const char* name;
    const char* text;
};
extern const std::array<FillPattern, 6> fillPatterns;

// The factory-rhythm lane that suits a sound family.
extern const std::array<int, 13> laneForFamily;
int rhythmLaneFor (int family) noexcept;

// The family of a track's sound, 0 when its lane is outside the catalogue.
int familyOfTrack (const Sequence& sequence, int track, const Bank& bank) noexcept;

// Repeats a pattern text over the track inside the work range.
void fillTrack (Sequence& sequence, int track, const juce::String& text);

// Rhythm tool commands on a track's cycle (or the whole pattern).
enum RhythmCommand
{
    rotateLeft = commandIds::rotateLeft,
    rotateRight = commandIds::rotateRight,
    reverseSteps = commandIds::reverse,
    humanize = commandIds::humanize,
    clearNotes = commandIds::clearNotes,
};
void rhythmTools (Sequence& sequence, int track, int command, juce::Random& random);

// Writes an evenly spread rhythm of `hits` over `length` steps, rotated,
// and makes it the track's cycle.
void euclideanFill (Sequence& sequence, int track, int hits, int length, int rotation);
} // namespace quarn

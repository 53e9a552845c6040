/*
 * Turns a groove into a pattern in a fixed order. Track count and length come first because the
 * hit and phrasing writers check their bounds against them, then the kit is resolved, then hits
 * are written, and phrasing adjusts individual steps last.
 */
#include "library/GrooveSequence.h"

#include "document/PatternLength.h"
#include "library/Bank.h"

#include <algorithm>

namespace quarn
{
namespace
{
    constexpr int fxTextureFamily = 12;
    constexpr uint8_t longNote = 16, shortNote = 4;

    bool isFxTexture (const Bank& bank, int32_t position)
    {
        return position >= 0 && (size_t) position < bank.sounds.size()
            && bank.sounds[(size_t) position].family == fxTextureFamily;
    }

    // Ambient grooves let every hit ring out.
    bool ringsOut (const Groove& groove)
    {
        // For the "Genre bases" bank the genre decides, since the bank name alone does not tell an
        // ambient groove there.
        return groove.bank == "Ambient" || (groove.bank == "Genre bases" && groove.genre == "Ambient");
    }

    int laneLength (const Groove& groove)
    {
        // The first lane sets the length for all tracks: longer lanes are cut to it, shorter ones
        // leave their remaining steps unwritten.
        return groove.lanes.empty() ? 0 : (int) std::min (groove.lanes.front().size(), (size_t) maxSteps);
    }

    void writeHits (Sequence& sequence, int track, const std::vector<uint8_t>& lane, uint8_t len)
    {
        const int steps = std::min ((int) std::min (lane.size(), (size_t) maxSteps), sequence.length());
        for (int i = 0; i < steps; ++i)
        {
            if (lane[(size_t) i] == 0)
                continue;
            // Step i lives in block i / stepsPerBlock at offset i % stepsPerBlock.
            auto& step = sequence.pageForWrite (i / stepsPerBlock)[(size_t) track][(size_t) (i % stepsPerBlock)];
            step.on = true;
            // The lane byte is the velocity: 0 was skipped as no hit, and 200 would be stored as
            // 127.
            step.vel = std::min (lane[(size_t) i], (uint8_t) 127);
            step.len = len;
        }
    }

    void applyPhrasing (Sequence& sequence, const std::array<int32_t, 5>& tuple)
    {
        const auto [track, index, ms, repeat, pitch] = tuple;
        // A tuple pointing outside the pattern is dropped whole, whereas out-of-range values below
        // are clamped, so 60 ms becomes 45.
        if (track < 0 || track >= sequence.tracks || index < 0 || index >= sequence.length())
            return;
        auto& step = sequence.pageForWrite (index / stepsPerBlock)[(size_t) track][(size_t) (index % stepsPerBlock)];
        step.ms = (int8_t) std::clamp (ms, -45, 45);
        step.repeat = (uint8_t) std::clamp (repeat, 1, 4);
        step.pitch = (uint8_t) std::clamp (pitch, 0, 127);
    }
} // namespace

Sequence buildGrooveSequence (const Groove& groove, int program, const Bank& bank)
{
    Sequence sequence;
    sequence.program = program;
    sequence.tracks = (int32_t) std::min (groove.sounds.size(), (size_t) maxTracks);
    setPatternLength (sequence, laneLength (groove));
    sequence.swing = std::clamp (groove.swing, 0, 100);

    for (int h = 0; h < sequence.tracks; ++h)
        sequence.lanes[(size_t) h] = std::max (0, bank.find (groove.sounds[(size_t) h]));

    // Tracks without a lane (a short "lanes" list) stay silent.
    const int lanes = std::min (sequence.tracks, (int) groove.lanes.size());
    for (int h = 0; h < lanes; ++h)
    {
        // This looks at the resolved lane, so the kit loop above must run first.
        const bool longNotes = ringsOut (groove) || isFxTexture (bank, sequence.lanes[(size_t) h]);
        writeHits (sequence, h, groove.lanes[(size_t) h], longNotes ? longNote : shortNote);
    }

    // Phrasing leaves on, velocity and length alone, so a tuple cannot create a hit. If two tuples
    // name the same step, the later one wins.
    for (const auto& tuple : groove.phrasing)
        applyPhrasing (sequence, tuple);
    return sequence;
}
} // namespace quarn

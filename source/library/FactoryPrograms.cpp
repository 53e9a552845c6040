/*
 * Holds the fixed tables behind the factory programs and builds a playable Sequence from them. A
 * program number selects the settings row, the kit and the rhythm alike, so the tables have to
 * stay in the same order. Building resolves sound names to bank positions, sets the length, fills
 * in the rhythm and, for the last program, writes extra steps over the result.
 */
#include "library/FactoryPrograms.h"

#include "document/PatternLength.h"
#include "library/Bank.h"

#include <algorithm>

namespace quarn
{
// One row per program and one name per track. The last program has no row here because its kit is
// larger and has its own table. The names must match the catalogue's spelling, since they are
// looked up as text.
const std::array<FactoryKit, factoryProgramCount - 1> factoryKits { {
    { "TR-909 Study Kick", "TR-909 Study Clap", "TR-909 Study Closed Hat", "TR-808 Rim", "TR-909 Study Low Tom",
      "TR-909 Study Ride" },
    { "SP-1200 Study Kick", "SP-1200 Study Snare", "SP-1200 Study Closed Hat", "SP-1200 Study Rim",
      "SP-1200 Study Mid Tom", "SP-1200 Study Open Hat" },
    { "MPC60 Study Kick", "MPC60 Study Snare", "MPC60 Study Closed Hat", "Studio 13in Snare Side Stick",
      "MPC60 Study Low Tom", "MPC60 Study Clap" },
    { "LinnDrum Study Kick", "LinnDrum Study Clap", "LinnDrum Study Open Hat", "LinnDrum Study Rim",
      "LinnDrum Study Maracas", "LinnDrum Study Cowbell" },
    { "MPC60 Study Kick", "MPC60 Study Snare", "MPC60 Study Closed Hat", "TR-626 Study Woodblock",
      "MPC60 Study Mid Tom", "MPC60 Study Open Hat" },
    { "TR-808 Kick 50 / 100", "TR-808 Snare 50 / 25", "TR-808 Closed Hat", "TR-808 Rim", "TR-808 Low Tom 50",
      "TR-808 Clap" },
    { "Bass Drum 1", "Snare Drum Modern 1", "Session Egg Shaker Soft", "Session Claves", "Session Low Conga",
      "Agogo Bells" },
    { "Session Cajón Flamenco 1", "Session Hand Clap", "Session Maracas Fw", "Session Claves",
      "Session Bongo Low Accent", "Cowbells" },
    { "KR-55 Study Kick", "KR-55 Study Snare", "KR-55 Study Closed Hat", "TR-808 Rim", "KR-55 Study Low Tom",
      "KR-55 Study Cowbell" },
    { "Frame Drum", "Session Darbuka Tak", "Session Egg Shaker Fast", "Slit Drum", "Session Muted Conga",
      "Agogo Bells Alt" },
    { "CR-78 Study Kick", "CR-78 Study Snare", "CR-78 Study Open Hat", "TR-808 Rim", "CR-78 Study Low Conga",
      "CR-78 Study Cowbell" },
    { "SDS 7 Study Kick", "SDS 7 Study Snare", "SDS 7 Study Closed Hat", "SDS 7 Study High Tom", "SDS 7 Study Low Tom",
      "SDS 7 Study Crash" },
} };

// The order matters beyond the lookup: addCopperRelayExtras addresses the snare, shaker and bell
// as tracks 1, 6 and 7 of this list.
const std::array<const char*, 8> copperRelayKit { "MPC3000 Study Kick",       "MPC3000 Study Snare",
                                                  "MPC3000 Study Closed Hat", "MPC3000 Study High Tom",
                                                  "MPC3000 Study Low Tom",    "Brake Drum",
                                                  "Session Egg Shaker Soft",  "Prism Bell" };

const std::array<FactoryProgram, factoryProgramCount> factoryPrograms { {
    { "Midnight Circuit", 0, 16 },
    { "Fracture Point", 19, 16 },
    { "Velvet Basement", 43, 16 },
    { "Chrome Roller", 13, 16 },
    { "Prism Steps", 48, 16 },
    { "Substation", 8, 16 },
    { "Courtyard Bossa", 7, 32 },
    { "Havana Wood", 5, 32 },
    { "Alloy Motor", 0, 16 },
    { "Market Bells", 14, 16 },
    { "Dub Lantern", 22, 16 },
    { "Comet Return", 0, 16 },
    { "Copper Relay", 28, 32 },
} };

namespace
{
    // Has to remain the index of the last row of factoryPrograms: factoryKits ends at 11, so any
    // other program sent down the ordinary branch must be below 12.
    constexpr int copperRelay = 12;

    // Raises a negative find result to 0, so a lane is never negative. The names are decoded as
    // UTF-8 because one of them, "Session Cajón Flamenco 1", is not plain ASCII.
    int32_t kitLane (const Bank& bank, const char* name)
    {
        return std::max (0, bank.find (juce::String::fromUTF8 (name)));
    }

    // Writes one step of a track, folding the index into the track's cycle.
    void setStep (Sequence& sequence, int track, int index, const Step& step)
    {
        // In a cycle of 5, index 7 lands on step 2. A cycle of 0 or less leaves the index
        // unfolded. The result is then split into a page and a step within that page.
        const int cycleLength = sequence.cycle[(size_t) track];
        const int position = cycleLength > 0 ? index % cycleLength : index;
        sequence.pageForWrite (position / stepsPerBlock)[(size_t) track][(size_t) (position % stepsPerBlock)] = step;
    }

    // The arguments are narrowed without a check: ms has to fit -128 to 127 and the others 0 to
    // 255.
    Step handStep (int vel, int ms, int len, int repeat = 1, int pitch = 60)
    {
        Step step;
        step.on = true;
        step.vel = (uint8_t) vel;
        step.ms = (int8_t) ms;
        step.len = (uint8_t) len;
        step.repeat = (uint8_t) repeat;
        step.pitch = (uint8_t) pitch;
        return step;
    }

    // The shaker and bell of the last factory program, and a roll on its snare.
    void addCopperRelayExtras (Sequence& sequence)
    {
        constexpr int snare = 1, shaker = 6, bell = 7;
        // Set before the shaker steps are written, because setStep folds by this value. Steps 0
        // and 3 both lie inside the cycle of 5 and stay where they are.
        sequence.cycle[shaker] = 5;
        setStep (sequence, shaker, 0, handStep (84, 0, 1));
        setStep (sequence, shaker, 3, handStep (59, -3, 1));
        for (int index : { 2, 11, 18, 26, 30 })
            setStep (sequence, bell, index, handStep (78, 4, 2, 1, index == 26 ? 67 : 60));
        // Replaces the whole step, including anything the rhythm put there, so this must run after
        // the rhythm is filled in.
        setStep (sequence, snare, 30, handStep (72, 0, 1, 3));
    }
} // namespace

Sequence buildFactorySequence (int program, const Bank& bank)
{
    // The clamped number is used from here on, also for the stored program: -3 builds program 0
    // and 40 builds program 12.
    const int p = std::clamp (program, 0, factoryProgramCount - 1);
    const auto& settings = factoryPrograms[(size_t) p];

    Sequence sequence;
    sequence.program = p;
    sequence.swing = settings.swing;
    if (p == copperRelay)
    {
        // Only this branch sets the track count; the six-sound kits keep the one a new Sequence
        // starts with.
        sequence.tracks = (int32_t) copperRelayKit.size();
        for (size_t t = 0; t < copperRelayKit.size(); ++t)
            sequence.lanes[t] = kitLane (bank, copperRelayKit[t]);
    }
    else
    {
        const auto& kit = factoryKits[(size_t) p];
        for (size_t t = 0; t < kit.size(); ++t)
            sequence.lanes[t] = kitLane (bank, kit[t]);
    }
    setPatternLength (sequence, settings.length);
    fillPatternWithRhythm (sequence, p);
    if (p == copperRelay)
        addCopperRelayExtras (sequence);
    return sequence;
}
} // namespace quarn

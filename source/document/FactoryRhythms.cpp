/*
 * Keeps the built-in rhythms as short strings and expands a chosen one into step data.
 * fillPatternWithRhythm walks the pattern block by block, looks up each character by its position
 * in the whole pattern and passes the hit to rhythmStep, which sets velocity, timing and repeats.
 * Strings wrap at their own length, so a 16-character lane repeats in each block while a
 * 32-character lane spans two.
 */
#include "document/FactoryRhythms.h"

#include "document/PatternString.h"

#include <algorithm>

namespace quarn
{
// clang-format off: one rhythm per entry, its name and tempo on the first line
const std::array<FactoryRhythm, factoryRhythmCount> factoryRhythms { {
    { "Four on the Floor", 124.0f,
      { "X...X...X...X...", "....X.......X...", "x.Xgx.X.x.Xgx.X.", "...g...x...g....", "......x.........",
        "..............g." } },
    { "Broken Beat", 127.0f,
      { "X..x..g...X..x..", "....X..g....X...", "x.X...x.X.x.x.g.", ".....g.....x....", ".........g......",
        ".......x........" } },
    { "Boom Bap", 89.0f,
      { "X......x..X.....", "....X......gX..g", "X.x.g.x.X.x.x.g.", "...g............", "..............g.",
        "............g..." } },
    { "Disco Lift", 116.0f,
      { "X...X...X...X...", "....X.......X...", "..X...x...X...x.", "...g.......g....", ".g.x.g.x.g.x.g.x",
        "..............g." } },
    { "Two Step", 132.0f,
      { "X.....x...X.....", "....X.......X...", ".g.x.x.g.x.x.x.g", "...x.......g....", ".......g........",
        "..X.......x...x." } },
    { "Half Time", 142.0f,
      { "X......x..X.....", "........X.......", "X.x.x.xxX.x.g.x.", "...g.......x....", ".............g..",
        "........g......." } },
    { "Bossa Pulse", 118.0f,
      { "X.....x.X.....x.", "....g.......g...", "x.X.x.X.x.X.x.X.", "X.....x.....x.......X.....x.....",
        "......g........x.........x...g..", "................" } },
    { "Son Clave 3-2", 102.0f,
      { "X.....x.......x.......x.......x.", "............g.......x...g.......", "x.X.x.X.x.X.x.X.",
        "X.....x.....x.......X...x.......", "...x...g..x........x..g......x..",
        "..........g...............g....." } },
    { "Motorik", 146.0f,
      { "X...X...X...X...", "....X.......X...", "X.x.X.x.X.x.X.x.", ".......g........", "..............x.",
        "................" } },
    { "Afro Bell", 108.0f,
      { "X.....x.X....x..", "...x.......x....", "x.gX.xx.x.gX.xx.", "..g.......x.....", "x....g..x.....g.",
        "X..x..x...X.x..." } },
    { "Dub Space", 74.0f,
      { "........X.......", "........X.......", "..x...X...x...x.", "...g.......x....", ".......g.....x..",
        "................" } },
    { "Turnaround Fill", 126.0f,
      { "X...x...X..x....", "....X...g.x.xX.X", "X.x.x.x.X.x.....", ".........x..g...", "..........x..xX.",
        "X..............." } },
    { "Copper Breaks", 118.0f,
      { "X.....x...X.....X..x......X..x..", "....X......gX.......X..g....X...",
        "X.x.g.x.X.x.x.g.X.x.x.g.X.x.g...", "...g.....x...........g.....x....",
        "......x.......g........x........", ".......g.......................g" } },
} };
// clang-format on

namespace
{
    // Positions in factoryRhythms, counted from 0. Inserting or reordering entries there means
    // changing these as well, or the touches in rhythmStep land on another rhythm.
    constexpr int boomBap = 2, twoStep = 4, halfTime = 5, dubSpace = 10, turnaroundFill = 11;

    // The step a rhythm writes into track t at step s of a block. Off steps keep
    // the velocity they would have had, so switching one on sounds natural.
    Step rhythmStep (int rhythm, int t, int s, PatternHit hit)
    {
        Step step;
        step.on = hit != PatternHit::rest;
        // Normal hits and rests share the last branch, which spreads velocities over 88..99: t =
        // 2, s = 5 gives (14 + 15) % 12 + 88 = 93.
        if (hit == PatternHit::accent)
            step.vel = 116;
        else if (hit == PatternHit::ghost)
        {
            step.vel = 51;
            // The touches further down run later and can replace this: the Boom Bap hat ghost at s
            // = 14 ends with 5, not 6.
            step.ms = 6;
        }
        else
            step.vel = (uint8_t) ((7 * t + 3 * s) % 12 + 88);

        // Feel touches: late hats, pushed backbeats, rolls.
        if ((rhythm == boomBap || rhythm == twoStep) && t == 2 && s % 4 == 2)
            step.ms = 5;
        // s counts within the block, so the roll comes back in each block that reaches step 12.
        // The hat lane has a ghost there, so the roll keeps velocity 51.
        if (rhythm == halfTime && t == 2 && s == 12)
        {
            step.repeat = 3;
            step.pitch = 57;
        }
        // Only accents move; the ghosts in the same lane stay at 6.
        if (rhythm == boomBap && t == 1 && hit == PatternHit::accent)
            step.ms = 11;
        if (rhythm == dubSpace && t == 1 && hit == PatternHit::accent)
            step.ms = 7;
        if (rhythm == turnaroundFill && t == 1 && s == 15)
            step.repeat = 3;
        return step;
    }
} // namespace

void fillPatternWithRhythm (Sequence& sequence, int rhythm)
{
    const int r = std::clamp (rhythm, 0, factoryRhythmCount - 1);
    const auto& lanes = factoryRhythms[(size_t) r].lanes;
    // Bounds the last block: at length 20, block 1 gets s = 0..3, and its later steps keep their
    // old data.
    const int total = sequence.length();
    for (int b = 0; b < sequence.count; ++b)
    {
        // Fetched before any step is assigned, because it clones a page that someone else still
        // holds and gives the block a new revision stamp.
        auto& page = sequence.pageForWrite (b);
        for (int t = 0; t < rhythmLaneCount; ++t)
            for (int s = 0; s < stepsPerBlock && b * stepsPerBlock + s < total; ++s)
                page[(size_t) t][(size_t) s] = rhythmStep (r, t, s,
                                                           patternHitAt (lanes[(size_t) t], b * stepsPerBlock + s));
    }
}
} // namespace quarn

/*
 * Checks when a pump takes over repaints from a silent display, first through the bare comparison
 * of two times, then on a pump fed with times offset from the current counter, so no real waiting
 * is needed.
 */
#include "ui/RepaintPump.h"

#include <gtest/gtest.h>

namespace quarn::testing
{
TEST (RepaintPump, TakesOverOnlyAfterTheDisplayHasBeenSilentForAWhile)
{
    struct Case
    {
        double now, lastBlank;
        bool missing;
    };
    // The limit itself still counts as on time: 1100 - 1000 = 100 gives false, 100.5 gives true.
    for (const auto& c : { Case { 1000.0, 1000.0, false },   // a blank just now
                           Case { 1100.0, 1000.0, false },   // silent for exactly the allowance
                           Case { 1100.5, 1000.0, true },    // past it
                           Case { 60000.0, 1000.0, true } }) // never again
        EXPECT_EQ (ui::RepaintPump::blanksMissing (c.now, c.lastBlank), c.missing) << c.now << " / " << c.lastBlank;
}

TEST (RepaintPump, AHeardBlankHandsTheRepaintsBackToTheDisplay)
{
    juce::Component watched;
    ui::RepaintPump pump (watched);
    const auto start = juce::Time::getMillisecondCounterHiRes();

    EXPECT_FALSE (pump.tick (start)) << "the display gets its allowance first";
    EXPECT_TRUE (pump.tick (start + 500.0)) << "no blank came: the pump hands the repaints over";
    pump.blankHeard (start + 510.0);
    // 520 is 10 ms after the blank at 510, while 700 is 190 ms after it.
    EXPECT_FALSE (pump.tick (start + 520.0));
    EXPECT_TRUE (pump.tick (start + 700.0)) << "the blanks stopped again";
}
} // namespace quarn::testing

/*
 * Checks how a track name is shortened to a given pixel width: it stays whole if it fits, then
 * loses words by abbreviation, and is cut in the middle only when that is not enough. Widths are
 * measured with the same font that is passed to shortenName, so the limits hold for whatever
 * typeface is present.
 */
#include "ui/StepGridNames.h"

#include "ui/Fonts.h"

#include <gtest/gtest.h>

namespace quarn::grid
{
namespace
{
    // Held in a function so that the font is created at its first use inside a test, not during
    // static initialisation.
    const juce::Font& nameFont()
    {
        static const auto font = ui::uiFont (12.0f, true);
        return font;
    }
    const juce::String ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);
} // namespace

TEST (StepGridNames, ShortNamesStayAsTheyAre)
{
    EXPECT_EQ (shortenName ("Kick A", nameFont(), 112.0f), "Kick A");
    EXPECT_EQ (shortenName ("TR-909 Study Kick", nameFont(), 400.0f), "TR-909 Study Kick");
}

TEST (StepGridNames, StudyAndClosedHatAreAbbreviatedFirst)
{
    const juce::String name ("TR-909 Study Closed Hat");
    ASSERT_GT (nameFont().getStringWidthFloat (name), 112.0f);
    // Half a pixel of slack lets the abbreviated name fit exactly, so no ellipsis is needed.
    const float width = nameFont().getStringWidthFloat ("TR-909 Cl. Hat") + 0.5f;
    EXPECT_EQ (shortenName (name, nameFont(), width), "TR-909 Cl. Hat");
}

TEST (StepGridNames, LongNamesAreEllipsisedInTheMiddle)
{
    const juce::String name ("Orchestral Concert Bass Drum Roll Long");
    const auto shorter = shortenName (name, nameFont(), 112.0f);
    EXPECT_TRUE (shorter.contains (ellipsis));
    EXPECT_LE (nameFont().getStringWidthFloat (shorter), 112.0f);
    const auto halves = juce::StringArray::fromTokens (shorter, ellipsis, "");
    // An index past the end of a StringArray gives an empty string, which startsWith and endsWith
    // accept, so the two checks below need this assertion first.
    ASSERT_EQ (halves.size(), 2);
    EXPECT_TRUE (name.startsWith (halves[0]));
    EXPECT_TRUE (name.endsWith (halves[1]));
    EXPECT_LE (std::abs (halves[0].length() - halves[1].length()), 1) << "both ends keep about as much";
    // The longest that fits: one more character would not.
    const int n = shorter.length() - 1 + 1;
    // n counts the kept letters without the ellipsis, plus one. An odd n gives the extra letter to
    // the tail: 21 splits into 10 and 11.
    const auto longer = name.substring (0, n / 2) + ellipsis + name.getLastCharacters ((n + 1) / 2);
    EXPECT_GT (nameFont().getStringWidthFloat (longer), 112.0f);
}

TEST (StepGridNames, TheAbbreviationsApplyBeforeTheEllipsis)
{
    const juce::String name ("Vintage Study Closed Hat Very Long Tail");
    const auto shorter = shortenName (name, nameFont(), 112.0f);
    EXPECT_FALSE (shorter.contains ("Study"));
    EXPECT_TRUE (shorter.endsWith ("Tail"));
    EXPECT_LE (nameFont().getStringWidthFloat (shorter), 112.0f);
}
} // namespace quarn::grid

#pragma once

#include <juce_core/juce_core.h>

#include <set>
#include <vector>

namespace quarn
{
struct Bank;
class ProgramCatalogue;

// Lower case without blanks, hyphens, underscores, dots or slashes, so that
// "Hi-Hat", "hi hat" and "hihat" compare equal.
juce::String normaliseSearchText (const juce::String& text);

// A tempo as the browser shows and searches it: "120", or "97.5" with one
// decimal when it has a fraction.
juce::String tempoText (float bpm);

// Digits and dots with at least one digit: a token that asks for a tempo.
bool isNumericToken (const juce::String& token);

// The search text cut at blanks and tabs, empty pieces dropped.
juce::StringArray searchTokens (const juce::String& text);

// What the browser's filter controls ask for.
struct GrooveFilter
{
    juce::String text;
    int bankId = 1; // 1 is "All banks", else the bank's index + 2
    bool favouritesOnly = false;
};

// Everything a search compares, per program in program order. The key holds
// the name, bank, style label, tempo text and every track's sound name,
// collection and family, normalised.
struct GrooveSearchIndex
{
    std::vector<juce::String> keys;
    std::vector<juce::String> names;  // normalised program names
    std::vector<juce::String> tempos; // tempo texts
    std::vector<int> banks;           // bank indices

    int size() const noexcept { return (int) keys.size(); }
};

// Builds a pattern per program to read its kit: a few milliseconds for the
// factory list, so each browser builds its own.
GrooveSearchIndex buildGrooveSearchIndex (const ProgramCatalogue& catalogue, const Bank& bank);

// Whether one token (not normalised) matches a program. A numeric token
// matches the tempo text exactly or a part of the name; any other token a
// part of the key.
bool tokenMatches (const GrooveSearchIndex& index, int program, const juce::String& token);

// The programs passing the filter, ascending.
std::vector<int> filterPrograms (const GrooveSearchIndex& index, const GrooveFilter& filter,
                                 const std::set<int>& favourites);

// The row a refreshed list selects: the previous program's row when it is
// still listed, else the first row; -1 for an empty list.
int rowAfterRefilter (const std::vector<int>& results, int previousProgram);
} // namespace quarn

/*
 * Builds lower-cased search strings for the program list and filters that list by typed words,
 * bank and favourites. The index is built once from a catalogue and its bank; a search then reads
 * only the index, whose four vectors run in parallel and share the program number as subscript.
 * Index text and typed tokens pass through the same normalisation, so a change to it affects both
 * sides alike.
 */
#include "library/GrooveSearch.h"

#include "library/Bank.h"
#include "library/Programs.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
juce::String normaliseSearchText (const juce::String& text)
{
    // Dots go too, so "97.5" becomes "975" here; exact tempo matches therefore compare the raw
    // tempo text instead.
    return text.toLowerCase().removeCharacters (" -_./");
}

juce::String tempoText (float bpm)
{
    if (std::floor (bpm) == bpm)
        return juce::String ((int) bpm);
    return juce::String (bpm, 1);
}

bool isNumericToken (const juce::String& token)
{
    return token.containsOnly ("0123456789.") && token.containsAnyOf ("0123456789");
}

juce::StringArray searchTokens (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text.trim(), " \t", {});
    tokens.removeEmptyStrings();
    return tokens;
}

namespace
{
    juce::String keyOf (const ProgramCatalogue& catalogue, int program, const Bank& bank, const juce::String& tempo)
    {
        // The blanks between the fields vanish in the normalisation at the end, so a token can
        // also match across the seam of two fields.
        juce::String text;
        text << catalogue.name (program) << " " << catalogue.bankNames()[catalogue.bankIndex (program)] << " "
             << catalogue.styleLabel (program) << " " << tempo;
        const auto sequence = catalogue.buildSequence (program, bank);
        for (int t = 0; t < sequence.tracks; ++t)
        {
            const auto lane = sequence.lanes[(size_t) t];
            // A track whose lane is outside the bank adds no words, and the program stays
            // searchable by its other fields.
            if (lane < 0 || lane >= (int) bank.sounds.size())
                continue;
            const auto& sound = bank.sounds[(size_t) lane];
            text << " " << sound.name << " " << sound.collection << " " << familyNames()[sound.family];
        }
        return normaliseSearchText (text);
    }
} // namespace

GrooveSearchIndex buildGrooveSearchIndex (const ProgramCatalogue& catalogue, const Bank& bank)
{
    GrooveSearchIndex index;
    const int count = catalogue.count();
    index.keys.reserve ((size_t) count);
    index.names.reserve ((size_t) count);
    index.tempos.reserve ((size_t) count);
    index.banks.reserve ((size_t) count);
    for (int p = 0; p < count; ++p)
    {
        const auto tempo = tempoText (catalogue.tempo (p));
        index.keys.push_back (keyOf (catalogue, p, bank, tempo));
        index.names.push_back (normaliseSearchText (catalogue.name (p)));
        index.tempos.push_back (tempo);
        index.banks.push_back (catalogue.bankIndex (p));
    }
    return index;
}

bool tokenMatches (const GrooveSearchIndex& index, int program, const juce::String& token)
{
    const auto p = (size_t) program;
    // Typing "12" does not list every 120 BPM program: the tempo must equal the token, and only
    // the name is searched for a part.
    if (isNumericToken (token))
        return index.tempos[p] == token || index.names[p].contains (normaliseSearchText (token));
    return index.keys[p].contains (normaliseSearchText (token));
}

std::vector<int> filterPrograms (const GrooveSearchIndex& index, const GrooveFilter& filter,
                                 const std::set<int>& favourites)
{
    const auto tokens = searchTokens (filter.text);
    std::vector<int> results;
    for (int p = 0; p < index.size(); ++p)
    {
        // Bank index 0 has id 2, so id 5 keeps the programs of bank index 3.
        if (filter.bankId != 1 && index.banks[(size_t) p] + 2 != filter.bankId)
            continue;
        if (filter.favouritesOnly && favourites.count (p) == 0)
            continue;
        // Every token has to match. Without tokens all_of is true, so an empty text lists all that
        // passed the bank and favourites tests.
        if (std::all_of (tokens.begin(), tokens.end(),
                         [&] (const juce::String& token) { return tokenMatches (index, p, token); }))
            results.push_back (p);
    }
    return results;
}

int rowAfterRefilter (const std::vector<int>& results, int previousProgram)
{
    if (results.empty())
        return -1;
    // The result is a row, not a program: in { 4, 9, 20 } program 9 gives row 1, and program 7
    // falls back to row 0.
    const auto found = std::find (results.begin(), results.end(), previousProgram);
    return found != results.end() ? (int) (found - results.begin()) : 0;
}
} // namespace quarn

/*
 * Finds catalogue sounds by exact filters and by free text. The query's words and each sound's
 * text go through the same normalisation, so case and punctuation don't affect a match. Results
 * are positions in the bank's list, not copies of sounds.
 */
#include "library/SoundSearch.h"

#include "library/Bank.h"

namespace quarn
{
juce::String searchKey (const juce::String& text)
{
    // The replacement needs lower-case text and must come before the stripping, which would
    // otherwise leave "drumbass".
    const auto lower = text.toLowerCase().replace ("drum & bass", "dnb");
    return lower.retainCharacters ("abcdefghijklmnopqrstuvwxyz0123456789");
}

namespace
{
    juce::StringArray searchWords (const juce::String& search)
    {
        // "Drum & Bass" must reach searchKey whole so that it becomes one word.
        auto words = juce::StringArray::fromTokens (search.toLowerCase().replace ("drum & bass", "dnb"), " \t", "");
        juce::StringArray keys;
        // A word of punctuation alone, such as "&", normalises to nothing and is dropped.
        for (const auto& word : words)
            if (const auto key = searchKey (word); key.isNotEmpty())
                keys.add (key);
        return keys;
    }

    bool passes (const Sound& sound, const SoundFilter& filter, const juce::StringArray& words)
    {
        if (filter.family >= 0 && sound.family != filter.family)
            return false;
        if (filter.source.isNotEmpty() && sound.category != filter.source)
            return false;
        if (filter.collection.isNotEmpty() && sound.collection != filter.collection)
            return false;
        if (words.isEmpty())
            return true;
        // Stripping joins the fields too: "Circuit Kick" becomes "circuitkick", so the word
        // "circuitkick" matches as well as "kick".
        const auto text = searchKey (sound.name + " " + sound.collection + " " + sound.describe());
        for (const auto& word : words)
            if (! text.contains (word))
                return false;
        return true;
    }
} // namespace

std::vector<int> filterSounds (const Bank& bank, const SoundFilter& filter)
{
    const auto words = searchWords (filter.search);
    std::vector<int> listed;
    listed.reserve (bank.sounds.size());
    for (size_t i = 0; i < bank.sounds.size(); ++i)
        if (passes (bank.sounds[i], filter, words))
            listed.push_back ((int) i);
    return listed;
}

juce::StringArray collectionNames (const Bank& bank)
{
    juce::StringArray names;
    for (const auto& sound : bank.sounds)
        names.addIfNotAlreadyThere (sound.collection);
    // Case counts, both here and in the duplicate test above.
    names.sort (false);
    return names;
}
} // namespace quarn

/*
 * Turns parsed catalogue documents into sounds in a Bank, taking their audio from a shared table
 * of buffers keyed by file name. countUses has to see every described document before the first of
 * them is appended, because its counts decide when a buffer is moved out of the table. Timbres and
 * the name index work on sounds already in the bank, so they come after the appends.
 */
#include "library/CatalogueDocuments.h"

#include "library/Bank.h"
#include "library/GainMatching.h"

namespace quarn
{
namespace
{
    // A key of the wrong type reads as if it were absent.
    juce::String textOf (const juce::var& object, const char* key)
    {
        const auto& value = object[key];
        return value.isString() ? value.toString() : juce::String();
    }

    // Accepts whole numbers only: a value written as 3.0 parses as a double and reads as 0, like a
    // missing key.
    int32_t integerOf (const juce::var& object, const char* key)
    {
        const auto& value = object[key];
        return value.isInt() || value.isInt64() ? (int32_t) (juce::int64) value : 0;
    }

    bool flagOf (const juce::var& object, const char* key)
    {
        const auto& value = object[key];
        return value.isBool() && (bool) value;
    }

    // Keeps list order and duplicates. Counting and collecting both read the list through here,
    // which is what keeps the counts equal to the lookups.
    juce::StringArray filesOf (const juce::var& object)
    {
        juce::StringArray files;
        if (const auto* list = object["files"].getArray())
            for (const auto& file : *list)
                if (file.isString())
                    files.add (file.toString());
        return files;
    }

    // Acoustic sounds take their buffers; the described documents copy them,
    // except on a name's last lookup, when nothing can tell the difference.
    std::vector<std::vector<float>> collectSamples (const juce::StringArray& files, DocumentKind kind,
                                                    SampleTable& table, RemainingUses& uses)
    {
        std::vector<std::vector<float>> samples;
        for (const auto& file : files)
        {
            const auto found = table.find (file);
            if (found == table.end())
                continue;
            // The count drops before the empty test, so a skipped buffer still uses up its lookup.
            // For a file counted twice, the first lookup goes from 2 to 1 and copies, the second
            // reaches 0 and moves. Acoustic lookups never touch the count.
            const bool last = kind == DocumentKind::acoustic || --uses[file] <= 0;
            // An empty buffer (a moved-out one, or a file of no samples) would
            // leave a voice nothing to play.
            if (found->second.empty())
                continue;
            samples.push_back (last ? std::move (found->second) : found->second);
        }
        return samples;
    }

    Sound soundFrom (const juce::var& object, DocumentKind kind)
    {
        Sound sound;
        sound.name = textOf (object, "name");
        sound.family = integerOf (object, "family");
        sound.articulation = textOf (object, "articulation");
        if (kind == DocumentKind::acoustic)
        {
            sound.category = "Acoustic";
            sound.collection = "Acoustic / World & orchestra";
            sound.layers = false;
        }
        else
        {
            sound.category = textOf (object, "category");
            sound.collection = textOf (object, "collection");
            sound.layers = flagOf (object, "layers");
        }
        return sound;
    }
} // namespace

// Adds to the counts already in the map, so one map can span several documents.
void countUses (const juce::var& document, RemainingUses& uses)
{
    if (const auto* objects = document.getArray())
        for (const auto& object : *objects)
            for (const auto& file : filesOf (object))
                ++uses[file];
}

void appendDocumentSounds (Bank& bank, const juce::var& document, DocumentKind kind, SampleTable& table,
                           RemainingUses& uses)
{
    const auto* objects = document.getArray();
    if (objects == nullptr)
        return;
    for (const auto& object : *objects)
    {
        auto samples = collectSamples (filesOf (object), kind, table, uses);
        // An object without a usable buffer adds no sound, so positions in the bank can differ
        // from places in the document.
        if (samples.empty())
            continue;
        auto sound = soundFrom (object, kind);
        sound.samples = std::move (samples);
        if (sound.layers)
            matchLayers (sound.samples);
        bank.sounds.push_back (std::move (sound));
    }
}

// Overwrites every timbre, with empty text for a name that is not listed. If the document is not
// an object, the timbres stay as they were.
void applyTimbres (Bank& bank, const juce::var& timbres)
{
    auto* object = timbres.getDynamicObject();
    if (object == nullptr)
        return;
    std::map<juce::String, juce::String> byName;
    for (const auto& property : object->getProperties())
        byName[property.name.toString()] = property.value.isString() ? property.value.toString() : juce::String();
    for (auto& sound : bank.sounds)
    {
        const auto found = byName.find (sound.name);
        sound.timbre = found == byName.end() ? juce::String() : found->second;
    }
}

// The index holds positions in bank.sounds, so it goes stale once sounds are inserted, removed or
// reordered. For one name at positions 4 and 9, emplace keeps 4.
void indexNames (Bank& bank)
{
    bank.byName.clear();
    for (size_t i = 0; i < bank.sounds.size(); ++i)
        bank.byName.emplace (bank.sounds[i].name, (int32_t) i);
}
} // namespace quarn

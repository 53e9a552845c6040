/*
 * Resolves sound names to catalogue indices and supplies the texts that describe a sound. The
 * tables are function-local statics, built on first use and then shared by reference.
 */
#include "library/Bank.h"

namespace quarn
{
const std::map<juce::String, juce::String>& soundAliases()
{
    static const std::map<juce::String, juce::String> table {
#include "library/SoundAliasTable.inc"
    };
    return table;
}

int32_t Bank::find (const juce::String& name) const
{
    auto it = byName.find (name);
    if (it == byName.end())
    {
        // Documents, kits and grooves saved before a sound was renamed, re-filed
        // or left out still find it, or the sound that replaced it.
        const auto& aliases = soundAliases();
        // Reached after the direct lookup fails, so a current name wins over an alias. Aliases are
        // followed for one step: an entry must lead to a name in byName, as one that leads to
        // another alias gives -1.
        if (const auto alias = aliases.find (name); alias != aliases.end())
            it = byName.find (alias->second);
    }
    return it == byName.end() ? -1 : it->second;
}

juce::String Sound::describe() const
{
    const bool designed = collection.startsWith ("Original /") || collection.startsWith ("Classic /")
                       || collection.startsWith ("Style /") || collection.startsWith ("FX /");
    juce::StringArray parts { designed ? "Sound design" : "Recording", familyNames()[family] };
    if (articulation.isNotEmpty())
        parts.add (articulation);
    if (timbre.isNotEmpty())
        parts.add (timbre);
    return parts.joinIntoString (" / ");
}

const juce::StringArray& familyNames()
{
    // Sound::family is an index into this list, so reordering it or inserting in the middle would
    // relabel existing sounds.
    static const juce::StringArray names {
        "Kick",         "Snare",           "Hi-hat",           "Rim / Stick", "Tom / Timpani",    "Metal / Cymbal",
        "Clap",         "Shaker / Jingle", "Wood / Clave",     "Bell",        "Tuned percussion", "Hand drum",
        "FX / Texture", "Pitched bass",    "Concert bass drum"
    };
    return names;
}

const juce::StringArray& sourceNames()
{
    static const juce::StringArray names { "Acoustic", "Analog", "Digital", "FX" };
    return names;
}
} // namespace quarn

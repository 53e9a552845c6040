#include "library/Bank.h"

namespace quarn
{
int32_t Bank::find (const juce::String& name) const
{
    // Documents and kits saved before the sound was renamed still find it.
    const auto& key = name == "TR-606 Mod Bass 01" ? juce::String ("TR-606 Mod Siren Sweep") : name;
    const auto it = byName.find (key);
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

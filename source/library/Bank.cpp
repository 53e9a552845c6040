#include "library/Bank.h"

namespace quarn
{
int32_t Bank::find (const juce::String& name) const
{
    const auto& key = name == "TR-606 Mod Bass 01" ? juce::String ("TR-606 Mod Siren Sweep") : name;
    const auto it = byName.find (key);
    return it == byName.end() ? -1 : it->second;
}

juce::String Sound::describe() const
{
    return {};
}

std::shared_ptr<const Bank> acquireBank()
{
    static std::weak_ptr<const Bank> cache;
    if (auto existing = cache.lock())
        return existing;
    auto bank = std::make_shared<const Bank>();
    cache = bank;
    return bank;
}

const juce::StringArray& familyNames()
{
    static const juce::StringArray names { "Kick", "Snare", "Hi-hat", "Rim / Stick", "Tom / Timpani",
                                           "Metal / Cymbal", "Clap", "Shaker / Jingle", "Wood / Clave",
                                           "Bell", "Tuned percussion", "Hand drum", "FX / Texture",
                                           "Pitched bass", "Concert bass drum" };
    return names;
}

const juce::StringArray& sourceNames()
{
    static const juce::StringArray names { "Acoustic", "Analog", "Digital", "FX" };
    return names;
}
} // namespace quarn

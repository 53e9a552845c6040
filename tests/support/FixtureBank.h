#pragma once

#include "library/Bank.h"

#include <initializer_list>
#include <utility>

namespace quarn::fixtures
{
// A small catalogue of named sounds with families and no audio. Position 0
// is a placeholder so that a sound found by name is never at 0.
inline Bank makeFixtureBank (std::initializer_list<std::pair<const char*, int>> sounds)
{
    Bank bank;
    auto add = [&bank] (const juce::String& name, int family) {
        Sound sound;
        sound.name = name;
        sound.family = family;
        bank.byName.emplace (name, (int32_t) bank.sounds.size());
        bank.sounds.push_back (std::move (sound));
    };
    add ("Placeholder", 0);
    for (const auto& [name, family] : sounds)
        add (juce::String::fromUTF8 (name), family);
    return bank;
}
} // namespace quarn::fixtures

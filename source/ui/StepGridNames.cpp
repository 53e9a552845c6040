/*
 * Turns a track into a short text for its grid row: trackName finds the name, shortenName squeezes
 * it into a width, and NameCache keeps the result until the caller passes another version number.
 * A repeated lookup thus measures no text.
 */
#include "ui/StepGridNames.h"

#include "clips/AudioRegion.h"
#include "clips/ClipMedia.h"
#include "library/Bank.h"
#include "ui/GridStyle.h"

namespace quarn::grid
{
namespace
{
    constexpr float nameWidth = 112.0f;

    bool fits (const juce::String& text, const juce::Font& font, float width)
    {
        return font.getStringWidthFloat (text) <= width;
    }
} // namespace

juce::String shortenName (const juce::String& name, const juce::Font& font, float width)
{
    if (fits (name, font, width))
        return name;
    const auto shorter = name.replace (" Study ", " ").replace ("Closed Hat", "Cl. Hat");
    if (fits (shorter, font, width))
        return shorter;
    const auto ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);
    // The shortest try stands when nothing fits.
    auto candidate = shorter;
    // n is the number of characters kept, with the odd one going to the end: n = 7 keeps 3 in
    // front and 4 behind. Texts under 5 characters skip the loop and come back whole, even if too
    // wide.
    for (int n = shorter.length() - 2; n >= 3; --n)
    {
        candidate = shorter.substring (0, n / 2) + ellipsis + shorter.getLastCharacters ((n + 1) / 2);
        if (fits (candidate, font, width))
            break;
    }
    return candidate;
}

juce::String trackName (const Sequence& s, const Bank& bank, int track)
{
    if (track < 0 || track >= maxTracks)
        return {};
    if (const auto& region = s.regions[(size_t) track])
        return region->media != nullptr ? region->media->name : juce::String ("Empty audio");
    const int lane = s.lanes[(size_t) track];
    if (lane >= 0 && (size_t) lane < bank.sounds.size())
        return bank.sounds[(size_t) lane].name;
    return {};
}

NameCache::NameCache() : font (ui::uiFont (captionSize, true))
{
    versions.fill (-1);
}

// track must lie in 0 to maxTracks - 1, as it indexes the arrays directly. The version is the
// whole key: a changed sequence or bank shows only under a new number.
const juce::String& NameCache::nameOf (const Sequence& s, const Bank& bank, int track, int version)
{
    auto& cached = versions[(size_t) track];
    if (cached != version)
    {
        names[(size_t) track] = shortenName (trackName (s, bank, track), font, nameWidth);
        cached = version;
    }
    return names[(size_t) track];
}
} // namespace quarn::grid

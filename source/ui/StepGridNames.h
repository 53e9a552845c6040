#pragma once

#include "document/Sequence.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace quarn
{
struct Bank;

namespace grid
{
    // Fits a track name into a width: first the usual abbreviations, then an
    // ellipsis in the middle, keeping both ends readable.
    juce::String shortenName (const juce::String& name, const juce::Font& font, float width);

    // The full name of a track: its clip's name for an audio track, else its
    // sound's catalogue name.
    juce::String trackName (const Sequence& sequence, const Bank& bank, int track);

    // Shortened row names, worked out once per pattern version so that a
    // paint only looks them up.
    class NameCache
    {
    public:
        NameCache();

        const juce::String& nameOf (const Sequence& sequence, const Bank& bank, int track, int version);

    private:
        std::array<juce::String, maxTracks> names;
        std::array<int, maxTracks> versions;
        juce::Font font;
    };
} // namespace grid
} // namespace quarn

/*
 * Declares the plug-in's parameters as one table of specs and derives the host layout and the
 * lookup by identifier from it. buildTable appends the specs group by group, and their position in
 * the table is the order in which createLayout adds them. The table is built on first use and then
 * kept, so find can store indices into it and return pointers that stay valid. The pan text
 * functions convert between values and what the host displays, and makeParameter attaches them to
 * pan parameters.
 */
#include "core/ParameterLayout.h"

#include <cmath>
#include <unordered_map>

namespace quarn::params
{
namespace
{
    // Reports a switch as exactly on or off whatever fraction a host stored.
    class SwitchParameter : public juce::AudioParameterBool
    {
    public:
        using juce::AudioParameterBool::AudioParameterBool;
        // A stored fraction such as 0.7 is reported as 1.
        float getValue() const override { return get() ? 1.0f : 0.0f; }
    };

    juce::String laneName (int t, const char* control)
    {
        return "Lane " + juce::String (t) + " " + control;
    }

    // The version becomes the version hint of the JUCE parameter ID; entries that name none get 1.
    Spec number (juce::String id, juce::String name, float lo, float hi, float step, float def, int version = 1)
    {
        return { std::move (id), std::move (name), Kind::number, lo, hi, step, def, version };
    }

    // The default is stored as 0 or 1, which makeParameter turns back into a bool by comparing
    // with 0.5.
    Spec toggle (juce::String id, juce::String name, bool def, int version)
    {
        return { std::move (id), std::move (name), Kind::toggle, 0.0f, 1.0f, 1.0f, def ? 1.0f : 0.0f, version };
    }

    void addTuneDecayVolume (std::vector<Spec>& out, int t, float decayDefault, float volumeDefault)
    {
        out.push_back (number (trackId ("tune", t), laneName (t, "Tune"), -24.0f, 24.0f, 0.1f, 0.0f));
        out.push_back (number (trackId ("decay", t), laneName (t, "Decay"), 5.0f, 100.0f, 0.1f, decayDefault));
        out.push_back (number (trackId ("volume", t), laneName (t, "Volume"), -60.0f, 6.0f, 0.1f, volumeDefault));
    }

    // Groups 3 and 5: tracks from 7 on carry their own tune/decay/volume here.
    void addTrackBlock (std::vector<Spec>& out, int t)
    {
        // Tracks 1 to 6 already have these three from the start of the table; adding them again
        // would duplicate their identifiers.
        if (t >= 7)
            addTuneDecayVolume (out, t, 88.0f, -5.0f);
        out.push_back (number (trackId ("toDrive", t), laneName (t, "Drive Send"), 0.0f, 100.0f, 0.1f, 100.0f));
        out.push_back (number (trackId ("toRoom", t), laneName (t, "Room Send"), 0.0f, 100.0f, 0.1f, 100.0f));
        out.push_back (number (trackId ("toEcho", t), laneName (t, "Echo Send"), 0.0f, 100.0f, 0.1f, 0.0f));
        out.push_back (number (trackId ("toCrush", t), laneName (t, "Crush Send"), 0.0f, 100.0f, 0.1f, 0.0f));
        out.push_back (toggle (trackId ("mute", t), laneName (t, "mute"), false, 2));
        out.push_back (toggle (trackId ("solo", t), laneName (t, "solo"), false, 2));
    }

    // The sequence of groups fixes each parameter's index, so inserting or merging groups would
    // shift all that follow. The sizes add up as 18 + 10 + 117 + 8 + 2169 + 512 + 8 + 256 + 1 =
    // 3099, which is parameterCount.
    std::vector<Spec> buildTable()
    {
        std::vector<Spec> out;
        out.reserve ((size_t) parameterCount);

        // Track 3 has a shorter decay, 76 instead of 88. Volumes are -3 for tracks 1 and 2, -6 for
        // track 3 and -5 for tracks 4 to 6, the same as those a program change applies.
        for (int t = 1; t <= 6; ++t)
            addTuneDecayVolume (out, t, t == 3 ? 76.0f : 88.0f, t <= 2 ? -3.0f : (t == 3 ? -6.0f : -5.0f));

        out.push_back (number ("drive", "Drive", 0.0f, 100.0f, 0.1f, 22.0f));
        out.push_back (number ("tone", "Drive Tone", 0.0f, 100.0f, 0.1f, 62.0f));
        out.push_back (number ("driveMix", "Drive Mix", 0.0f, 100.0f, 0.1f, 18.0f));
        out.push_back (number ("size", "Room Size", 0.0f, 100.0f, 0.1f, 55.0f));
        out.push_back (number ("tail", "Room Decay", 0.15f, 4.0f, 0.01f, 1.15f));
        out.push_back (number ("roomMix", "Room Mix", 0.0f, 100.0f, 0.1f, 13.0f));
        out.push_back (toggle ("driveOn", "driveOn", true, 1));
        out.push_back (toggle ("roomOn", "roomOn", true, 1));
        out.push_back (number ("master", "Master Output", -60.0f, 6.0f, 0.1f, -3.0f));
        out.push_back (number ("bpm", "Internal Tempo", 40.0f, 260.0f, 0.1f, 124.0f));

        // Stops at 15 because the echo and crusher globals sit between tracks 15 and 16 in the
        // order. Tracks 1 to 6 add six specs each and 7 to 15 add nine: 36 + 81 = 117.
        for (int t = 1; t <= 15; ++t)
            addTrackBlock (out, t);

        out.push_back (number ("echoTime", "Echo Sixteenths", 1.0f, 8.0f, 1.0f, 3.0f));
        out.push_back (number ("echoFeedback", "Echo Feedback", 0.0f, 85.0f, 1.0f, 38.0f));
        out.push_back (number ("echoMix", "Echo Return", 0.0f, 100.0f, 0.1f, 38.0f));
        out.push_back (number ("bits", "Crusher Bits", 2.0f, 16.0f, 1.0f, 7.0f));
        out.push_back (number ("hold", "Crusher Hold", 1.0f, 32.0f, 1.0f, 6.0f));
        out.push_back (number ("crushMix", "Crusher Mix", 0.0f, 100.0f, 0.1f, 65.0f));
        out.push_back (toggle ("echoOn", "echoOn", true, 2));
        out.push_back (toggle ("crushOn", "crushOn", true, 2));

        for (int t = 16; t <= 256; ++t)
            addTrackBlock (out, t);

        for (int t = 1; t <= 256; ++t)
        {
            out.push_back (number (trackId ("toDelay", t), laneName (t, "Delay Send"), 0.0f, 100.0f, 0.1f, 0.0f));
            out.push_back (number (trackId ("toReverb", t), laneName (t, "Reverb Send"), 0.0f, 100.0f, 0.1f, 0.0f));
        }

        out.push_back (number ("delayMs", "Stereo Delay Time", 5.0f, 1600.0f, 1.0f, 285.0f));
        out.push_back (number ("delayFeedback", "Stereo Delay Feedback", 0.0f, 85.0f, 1.0f, 36.0f));
        out.push_back (number ("delayMix", "Stereo Delay Return", 0.0f, 100.0f, 1.0f, 40.0f));
        out.push_back (number ("hallSize", "Hall Reverb Size", 0.0f, 100.0f, 1.0f, 72.0f));
        out.push_back (number ("hallDamp", "Hall Reverb Damping", 0.0f, 100.0f, 1.0f, 42.0f));
        out.push_back (number ("hallMix", "Hall Reverb Return", 0.0f, 100.0f, 1.0f, 38.0f));
        out.push_back (toggle ("delayOn", "delayOn", true, 3));
        out.push_back (toggle ("reverbOn", "reverbOn", true, 3));

        // Written out in full because number() would give the wrong kind, and the kind is what
        // selects the pan text functions. The default is 0 here; the alternating pans come from
        // panDefaults when a program or an older state is loaded.
        for (int t = 1; t <= 256; ++t)
            out.push_back ({ trackId ("pan", t), laneName (t, "Pan"), Kind::pan, -100.0f, 100.0f, 1.0f, 0.0f, 6 });

        out.push_back (number ("punch", "Master Punch", -100.0f, 100.0f, 1.0f, 0.0f));

        // Runs in debug builds only, so a change to the groups must also update parameterCount.
        jassert ((int) out.size() == parameterCount);
        return out;
    }

    std::unique_ptr<juce::RangedAudioParameter> makeParameter (const Spec& spec)
    {
        const juce::ParameterID pid { spec.id, spec.version };
        if (spec.kind == Kind::toggle)
            return std::make_unique<SwitchParameter> (pid, spec.name, spec.defaultValue >= 0.5f);

        // The step becomes the snapping interval of the range: 0.1 for most percentages and 1 for
        // whole-number controls.
        juce::NormalisableRange<float> range { spec.minimum, spec.maximum, spec.step };
        auto attributes = juce::AudioParameterFloatAttributes {};
        if (spec.kind == Kind::pan)
            attributes = attributes.withStringFromValueFunction ([] (float v, int) { return panToText (v); })
                             .withValueFromStringFunction ([] (const juce::String& s) { return panFromText (s); });
        return std::make_unique<juce::AudioParameterFloat> (pid, spec.name, range, spec.defaultValue, attributes);
    }
} // namespace

juce::String trackId (const char* word, int trackNumber)
{
    return juce::String (word) + juce::String (trackNumber);
}

// A local static is initialised once even if several threads arrive together, and the vector is
// not changed afterwards.
const std::vector<Spec>& table()
{
    static const std::vector<Spec> specs = buildTable();
    return specs;
}

// The map holds indices, and calling table() inside its initialiser makes sure the table exists
// first. An unknown identifier gives nullptr, which callers must check.
const Spec* find (const juce::String& id)
{
    static const std::unordered_map<juce::String, size_t> index = [] {
        std::unordered_map<juce::String, size_t> map;
        const auto& specs = table();
        for (size_t i = 0; i < specs.size(); ++i)
            map.emplace (specs[i].id, i);
        return map;
    }();
    const auto it = index.find (id);
    return it == index.end() ? nullptr : &table()[it->second];
}

juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    for (const auto& spec : table())
        layout.add (makeParameter (spec));
    return layout;
}

juce::String panToText (float value)
{
    // Rounding comes before the test for zero, so 0.5 shows as "C", 1.5 as "2% R" and -18.4 as
    // "18% L".
    const auto v = static_cast<int> (std::nearbyint (value)); // halves go to the even integer
    if (v == 0)
        return "C";
    return juce::String (std::abs (v)) + "% " + (v < 0 ? "L" : "R");
}

float panFromText (const juce::String& text)
{
    // Dropping other characters turns "18% L" into 18, and the L then makes it -18. Taking the
    // absolute value first keeps "-18 L" on the left too. Without an L the sign is kept, and "C"
    // leaves no digits and reads as 0.
    const auto number = text.retainCharacters ("-0123456789.").getFloatValue();
    if (text.containsChar ('L') || text.containsChar ('l'))
        return -std::abs (number);
    return number;
}
} // namespace quarn::params

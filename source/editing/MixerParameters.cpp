/*
 * Looks up the tracks' parameters and their live values once in the constructor, then copies whole
 * rows out through read and in through write. Both index the tables without a check, so the track
 * must be within 0..maxTracks - 1.
 */
#include "editing/MixerParameters.h"

#include "core/ParameterLayout.h"

namespace quarn
{
MixerParameters::MixerParameters (juce::AudioProcessorValueTreeState& state)
{
    for (int t = 0; t < maxTracks; ++t)
        for (int j = 0; j < mixerParameterCount; ++j)
        {
            // Ids count tracks from 1 and the tables from 0, so t = 0 looks up track 1.
            const auto id = params::trackId (mixerParameterOrder[(size_t) j], t + 1);
            parameters[(size_t) t][(size_t) j] = state.getParameter (id);
            values[(size_t) t][(size_t) j] = state.getRawParameterValue (id);
            const auto* spec = params::find (id);
            defaultRows[(size_t) t][(size_t) j] = spec != nullptr ? spec->defaultValue : 0.0f;
        }
}

MixerRow MixerParameters::read (int track) const
{
    // A control without a value pointer keeps the 0 set here.
    MixerRow row {};
    for (int j = 0; j < mixerParameterCount; ++j)
        if (const auto* value = values[(size_t) track][(size_t) j])
            row[(size_t) j] = value->load();
    return row;
}

void MixerParameters::write (int track, const MixerRow& row)
{
    for (int j = 0; j < mixerParameterCount; ++j)
    {
        auto* parameter = parameters[(size_t) track][(size_t) j];
        const auto* value = values[(size_t) track][(size_t) j];
        const float wanted = row[(size_t) j];
        // Any difference counts, a stored value that is not a number included.
        if (parameter == nullptr || value == nullptr || value->load() == wanted)
            continue;
        parameter->beginChangeGesture();
        // Rows hold values in the parameter's own units, while the host call takes 0..1, hence the
        // conversion.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (wanted));
        parameter->endChangeGesture();
    }
}
} // namespace quarn

/*
 * Works out how long the output may ring by taking the longest of a 7 s floor and the effects that
 * are on, mixed in and fed. tailSettingsFrom() copies the parameters into a plain struct, so
 * tailLengthSeconds() itself needs no parameter access.
 */
#include "engine/mix/TailLength.h"

#include "engine/ParameterCache.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
double repeatsToSilence (float feedback) noexcept
{
    if (feedback <= 0.0f)
        return 1.0;
    // Solves g^n = 0.001 for n and adds the first repeat: 50 percent gives 1 + 9.97, about 11
    // repeats.
    return 1.0 + std::log (0.001) / std::log (feedback / 100.0);
}

double tailLengthSeconds (const TailSettings& s) noexcept
{
    double tail = 7.0;
    // One unit of echoTime lasts 15 / tempo seconds: 3 units at 120 BPM are 0.375 s, and 11
    // repeats give 4.1 s, so the 7 s floor holds. The tempo floor of 10 prevents a division by
    // zero.
    if (s.echoOn && s.echoMix > 0.0f && s.anyEchoSend)
        tail = std::max (7.0, repeatsToSilence (s.echoFeedback) * s.echoTime * 15.0 / std::max (s.tempo, 10.0));
    if (s.delayOn && s.delayMix > 0.0f && s.anyDelaySend)
        tail = std::max (tail, s.delayMs / 1000.0 * repeatsToSilence (s.delayFeedback));
    if (s.reverbOn && s.hallMix > 0.0f && s.anyReverbSend)
        tail = std::max (tail, 15.0);
    return tail;
}

namespace
{
    bool anyAboveZero (const std::array<ParameterCache::Value, maxTracks>& values) noexcept
    {
        return std::any_of (values.begin(), values.end(),
                            [] (auto v) { return v != nullptr && ParameterCache::read (v) > 0.0f; });
    }
} // namespace

TailSettings tailSettingsFrom (const ParameterCache& p, double tempo) noexcept
{
    TailSettings s;
    s.echoOn = ParameterCache::isOn (p.echoOn);
    s.echoMix = ParameterCache::read (p.echoMix);
    s.echoTime = ParameterCache::read (p.echoTime);
    s.echoFeedback = ParameterCache::read (p.echoFeedback);
    s.anyEchoSend = anyAboveZero (p.toEcho);
    s.delayOn = ParameterCache::isOn (p.delayOn);
    s.delayMix = ParameterCache::read (p.delayMix);
    s.delayMs = ParameterCache::read (p.delayMs);
    s.delayFeedback = ParameterCache::read (p.delayFeedback);
    s.anyDelaySend = anyAboveZero (p.toDelay);
    s.reverbOn = ParameterCache::isOn (p.reverbOn);
    s.hallMix = ParameterCache::read (p.hallMix);
    s.anyReverbSend = anyAboveZero (p.toReverb);
    s.tempo = tempo;
    return s;
}
} // namespace quarn

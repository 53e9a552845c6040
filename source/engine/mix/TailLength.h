#pragma once

namespace quarn
{
struct ParameterCache;

// What the plug-in's tail length depends on.
struct TailSettings
{
    bool echoOn = false;
    float echoMix = 0.0f, echoTime = 0.0f, echoFeedback = 0.0f;
    bool anyEchoSend = false;

    bool delayOn = false;
    float delayMix = 0.0f, delayMs = 0.0f, delayFeedback = 0.0f;
    bool anyDelaySend = false;

    bool reverbOn = false;
    float hallMix = 0.0f;
    bool anyReverbSend = false;

    // The host tempo when following the host, else `bpm`.
    double tempo = 120.0;
};

// Repeats until a feedback loop of `feedback` percent falls by 60 dB (1 without feedback).
double repeatsToSilence (float feedback) noexcept;

// Seconds the output may keep sounding after the last input: 7, longer for long
// echoes and delays, 15 whenever the hall is fed.
double tailLengthSeconds (const TailSettings& settings) noexcept;

// The settings as the parameters hold them; a send counts on any of the 256 tracks.
TailSettings tailSettingsFrom (const ParameterCache& parameters, double tempo) noexcept;
} // namespace quarn

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Measurements of library sounds as a producer hears them: where their energy
// sits, whether the recording was cut off before it died away, and whether two
// sounds are the same recording. The content checks of the library and the
// measuring tool share them, so the suite and the report agree.
namespace quarn::measures
{
constexpr double libraryRate = 32000.0;

// Where a sound's energy lies, over its first second (the part that names it).
struct Spectrum
{
    double centroidHz = 0.0; // power-weighted mean frequency
    double lowShare = 0.0;   // share of the power below 150 Hz
    double highShare = 0.0;  // share of the power above 5 kHz
};

Spectrum spectrumOf (const std::vector<float>& samples, double rate = libraryRate);

// The shortest stored length: clicks and ticks are padded up to it.
constexpr std::size_t shortestStored = 2689;

// The peak level, in dB below the sound's own peak, of the 30 ms (an eighth
// of the sound at most) that end where the stored file's closing fade begins.
// A recording that died away naturally reads below -30 dB there; one cut short
// in its source reads above. Takes of the shortest length have no tail to
// judge: they read -200.
double levelBeforeFinalFade (const std::vector<float>& samples, double rate = libraryRate);
constexpr double cutTailLimitDb = -30.0;

// A 64-bit hash of the samples' exact values (equal buffers, equal hashes).
uint64_t contentHash (const std::vector<float>& samples);

// The first sample whose magnitude reaches a tenth of the peak.
std::size_t onsetOf (const std::vector<float>& samples);

// Normalised correlation of two sounds over their whole length, aligned at
// their onsets (the best of a few samples of slack either way): 1 for the
// same recording at any gain, near 0 for unrelated sounds.
double alignedCorrelation (const std::vector<float>& a, const std::vector<float>& b);

// Whether a sound's spectrum is plausible for the family it is filed under.
// The rules, on the first second from the onset (low: below 150 Hz):
//   kick       low share at least 0.25, or centred below 250 Hz
//   snare/clap not mostly a low tone: low share above 0.6 needs a centre above 1 kHz
//   hat/shaker centred at 600 Hz or more; low share above 0.6 needs a centre above 1.5 kHz
//   cymbal     low share at most 0.3 and centred at 500 Hz or more
//   bell       low share at most 0.5
// Families with a wide range of sizes (toms, hand drums, tuned percussion,
// FX, basses) have no rule and always pass.
struct FamilyVerdict
{
    bool plausible = true;
    const char* reason = ""; // the rule that failed, for reports
};

FamilyVerdict judgeFamily (int family, const Spectrum& spectrum);
} // namespace quarn::measures

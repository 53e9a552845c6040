/*
 * Tests the edits a user makes to an audio region. The functions in regionEdits change an
 * AudioRegion in place, and editRegion runs such a change on a copy, clamps it and installs it in
 * the Sequence, so that holders of the old region see no change. Some tests call regionEdits
 * directly to see what each function limits by itself, and others go through editRegion.
 */
#include "ClipFiles.h"
#include "clips/RegionEdits.h"

#include <gtest/gtest.h>

namespace
{
using namespace quarn;
using namespace quarn::testing;

// The peak is negative and on the second channel, so a search must use magnitudes and look at both
// channels. At 48000 samples and 48 kHz the clip lasts one second.
std::shared_ptr<const ClipMedia> clipWithPeakInWindow (float peak)
{
    // Silence but for one sample of the given level at 3000.
    return makeClip (makeAudio (2, 48000, [peak] (int c, int i) { return c == 1 && i == 3000 ? -peak : 0.0f; }),
                     48000.0);
}

Sequence patternWithClip (std::shared_ptr<const ClipMedia> media, int track = 2)
{
    Sequence s;
    auto region = std::make_shared<AudioRegion>();
    setMedia (*region, std::move (media));
    s.regions[(size_t) track] = region;
    return s;
}

TEST (EditRegion, InstallsAClampedCopySharingTheMedia)
{
    auto s = patternWithClip (clipWithPeakInWindow (0.5f));
    // Holding the old region also keeps its address in use, so the comparison of pointers below
    // cannot be fooled by reuse.
    const auto before = s.regions[2];
    ASSERT_TRUE (editRegion (s, 2, [] (AudioRegion& r) {
        r.end = 999999;
        r.at = 77;
    }));
    EXPECT_NE (s.regions[2], before);
    EXPECT_EQ (s.regions[2]->media, before->media);
    EXPECT_EQ (s.regions[2]->end, 48000);
    EXPECT_EQ (s.regions[2]->at, 77);
    EXPECT_EQ (before->at, 0); // the old region, still held by history, is untouched
}

// A null region and a region without media are both refused with false. In the second case the
// pointer stays the same too: no copy was installed.
TEST (EditRegion, DoesNothingWithoutARegionOrAClip)
{
    Sequence s;
    EXPECT_FALSE (editRegion (s, 0, [] (AudioRegion& r) { r.at = 1; }));
    s.regions[0] = std::make_shared<AudioRegion>();
    const auto empty = s.regions[0];
    EXPECT_FALSE (editRegion (s, 0, [] (AudioRegion& r) { r.at = 1; }));
    EXPECT_EQ (s.regions[0], empty);
    EXPECT_EQ (empty->at, 0);
}

// The gain is 10^(-1/20) / peak, here 0.8912509 / 0.5 = 1.7825018. The existing gain plays no part
// in it.
TEST (RegionEdits, NormaliseBringsTheWindowPeakToMinusOneDbfs)
{
    auto r = AudioRegion {};
    setMedia (r, clipWithPeakInWindow (0.5f));
    regionEdits::normalise (r);
    EXPECT_FLOAT_EQ (r.gain, 1.7825018f);

    // The peak outside the window does not count: a silent window keeps its gain.
    r.gain = 0.3f;
    r.first = 4000;
    regionEdits::normalise (r);
    EXPECT_EQ (r.gain, 0.3f);

    // setMedia opens the window again, so the sample at 3000 counts once more despite first = 4000
    // above. A peak of 0.001 asks for a gain of about 891, which normalise itself limits to 64.
    setMedia (r, clipWithPeakInWindow (0.001f));
    regionEdits::normalise (r);
    EXPECT_EQ (r.gain, 64.0f);
}

// Steps count from 1 in the field and from 0 in the region, source positions are in seconds and
// fades in milliseconds: 10 ms at 48 kHz is 480 samples. The order of calls matters, as each
// source limit depends on the other end set before it.
TEST (RegionEdits, FieldsConvertAndRoundTiesToEven)
{
    AudioRegion r;
    setMedia (r, clipWithPeakInWindow (0.5f)); // 48 kHz, 48000 samples

    regionEdits::setStartStep (r, 5.0);
    EXPECT_EQ (r.at, 4);
    regionEdits::setSourceIn (r, 0.25);
    EXPECT_EQ (r.first, 12000);
    regionEdits::setSourceOut (r, 0.1); // before the source in: one past it
    EXPECT_EQ (r.end, 12001);
    regionEdits::setSourceOut (r, 0.5);
    EXPECT_EQ (r.end, 24000);
    regionEdits::setFadeIn (r, 10.0);
    EXPECT_EQ (r.fadeIn, 480);
    regionEdits::setFadeOut (r, 2.0);
    EXPECT_EQ (r.fadeOut, 96);
    regionEdits::setSourceIn (r, 1.0); // after the source out: one before it
    EXPECT_EQ (r.first, 23999);
}

TEST (RoundToSample, RoundsTiesToEvenAndSaturates)
{
    EXPECT_EQ (roundToSample (2.5), 2);
    EXPECT_EQ (roundToSample (3.5), 4);
    EXPECT_EQ (roundToSample (-2.5), -2);
    EXPECT_EQ (roundToSample (2.4999), 2);
    EXPECT_EQ (roundToSample (1e300), INT32_MAX);
    EXPECT_EQ (roundToSample (-1e300), INT32_MIN);
}

// -100 dB gives exactly 0, not the 0.00001 of the plain formula. 40 dB is a factor of 100 and ends
// at 64, and so does 1.0e6 dB, whose factor is too large for a double.
TEST (RegionEdits, GainInDecibelsIsClampedOnInstall)
{
    auto s = patternWithClip (clipWithPeakInWindow (0.5f));
    editRegion (s, 2, [] (AudioRegion& r) { regionEdits::setGainDb (r, -100.0); });
    EXPECT_EQ (s.regions[2]->gain, 0.0f);
    editRegion (s, 2, [] (AudioRegion& r) { regionEdits::setGainDb (r, 40.0); });
    EXPECT_EQ (s.regions[2]->gain, 64.0f);
    editRegion (s, 2, [] (AudioRegion& r) { regionEdits::setGainDb (r, 1.0e6); });
    EXPECT_EQ (s.regions[2]->gain, 64.0f);
    editRegion (s, 2, [] (AudioRegion& r) { regionEdits::setGainDb (r, -6.0); });
    EXPECT_NEAR (s.regions[2]->gain, 0.5011872f, 1e-6f);
}

TEST (RegionEdits, HandlesTrimToggleAndReset)
{
    auto s = patternWithClip (clipWithPeakInWindow (0.5f));
    editRegion (s, 2, [] (AudioRegion& r) {
        r.at = 32;
        r.gain = 2.0f;
        regionEdits::trimToSelection (r, 1000, 5000);
        regionEdits::toggleReverse (r);
        regionEdits::toggleLoop (r);
    });
    const auto& r = *s.regions[2];
    EXPECT_EQ (r.first, 1000);
    EXPECT_EQ (r.end, 5000);
    EXPECT_TRUE (r.reverse && r.loop);

    // This installs a new region, so the reference r above must not be used from here on. Each
    // drag stops one sample short of the other end: 9000 becomes 4999, and 10 becomes 5000.
    editRegion (s, 2, [] (AudioRegion& x) { regionEdits::dragIn (x, 9000); });
    EXPECT_EQ (s.regions[2]->first, 4999);
    editRegion (s, 2, [] (AudioRegion& x) { regionEdits::dragOut (x, 10); });
    EXPECT_EQ (s.regions[2]->end, 5000);

    // Reset restores the whole clip, unity gain and both toggles, but the region keeps its place
    // at step 32.
    editRegion (s, 2, regionEdits::reset);
    const auto& back = *s.regions[2];
    EXPECT_EQ (back.first, 0);
    EXPECT_EQ (back.end, 48000);
    EXPECT_EQ (back.at, 32);
    EXPECT_EQ (back.gain, 1.0f);
    EXPECT_FALSE (back.reverse || back.loop);
}
} // namespace

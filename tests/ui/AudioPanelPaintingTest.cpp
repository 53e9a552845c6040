/*
 * Renders the audio panel into an image and compares single pixels with the colours expected at
 * computed positions. Clips with simple, known samples make it possible to work out where a trace,
 * fade line, marker or selection must appear. Two tests go below the whole picture: one checks the
 * peak values per pixel column, the other counts how often the cached waveform is redrawn. Some
 * tests also save their picture when an environment variable names a folder.
 */
#include "AudioPanelFixture.h"

#include "support/ProcessorAccess.h"
#include "ui/ClipPanelStyle.h"

namespace
{
using namespace quarn;
using namespace quarn::testing;

// Every other sample +0.5 on the left channel and -0.5 on the right, 0 between.
std::shared_ptr<const ClipMedia> steadyClip (int length)
{
    // The zeros between the peaks make each column of several samples span 0 to 0.5 on the left
    // and -0.5 to 0 on the right, so a trace fills only one side of its centre line.
    return makeClip (makeAudio (2, length, [] (int c, int i) { return i % 2 == 0 ? 0.0f
                                                                    : c == 0     ? 0.5f
                                                                                 : -0.5f; }),
                     48000.0, "steady.wav");
}

// Compares red, green and blue separately and ignores alpha; the tolerance leaves room for
// blending and antialiasing.
bool near (juce::Colour a, juce::Colour b, int tolerance = 24)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
        && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

// Writes the picture when QUARN_SCREENS_DIR names a folder (for looking at it).
void keep (const juce::Image& image, const char* name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUARN_SCREENS_DIR", {});
    if (folder.isEmpty())
        return;
    juce::File file = juce::File (folder).getChildFile (name);
    // A JUCE file output stream appends to an existing file, so an old picture has to go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

TEST (ColumnPeaks, ASpikeShowsInItsOwnColumnOnly)
{
    // Ten samples fall in each of the 805 columns, so sample 5004 belongs to column 500, which
    // covers 5000 to 5009.
    const auto media = makeClip (makeAudio (1, 8050, [] (int, int i) { return i == 5004 ? 0.9f : 0.0f; }), 48000.0);
    const auto peaks = columnPeaks (*media, 0, { 0, 8050 }, 805);
    ASSERT_EQ (peaks.size(), 805u);
    for (int x = 0; x < 805; ++x)
        EXPECT_EQ (peaks[(size_t) x].second, x == 500 ? 0.9f : 0.0f) << x;
    // Zoomed in past one sample per column, every column still reads a sample.
    const auto close = columnPeaks (*media, 0, { 5000, 5010 }, 805);
    // Ten samples over 805 columns give each one 80.5 columns. Sample 5004 is the fifth, so it
    // covers about 322 to 402, and 362 is its middle.
    EXPECT_EQ (close[362].second, 0.9f); // the columns of sample 5004
    EXPECT_EQ (close[0].second, 0.0f);
}

TEST_F (AudioPanelTest, EachChannelDrawsInItsOwnLaneAndColour)
{
    useClips (steadyClip (8050));
    const auto image = render();
    const auto v = panel.waveformView();
    const float lane = (v.getHeight() - 30.0f) / 2.0f;
    const int x = (int) v.getCentreX();
    // The two lanes are stacked below a 22 pixel strip, so their centres lie half a lane and one
    // and a half lanes down.
    const int centre0 = (int) (v.getY() + 22.0f + 0.5f * lane), centre1 = (int) (v.getY() + 22.0f + 1.5f * lane);
    const int reach = (int) (0.5f * 0.44f * lane); // 0.5 of the lane's scale
    // Image y grows downwards, so the positive left channel is found above its centre and the
    // negative right channel below.
    EXPECT_TRUE (near (image.getPixelAt (x, centre0 - reach / 2), ui::accentOrange));
    EXPECT_FALSE (near (image.getPixelAt (x, centre0 + reach / 2), ui::accentOrange)); // 0..+0.5 only rises
    EXPECT_TRUE (near (image.getPixelAt (x, centre1 + reach / 2), ui::secondChannel));
    EXPECT_FALSE (near (image.getPixelAt (x, centre1 - reach / 2), ui::secondChannel));
    // Four pixels past the peak there must be no trace, which also fixes the vertical scale.
    EXPECT_FALSE (near (image.getPixelAt (x, centre0 - reach - 4), ui::accentOrange));
    keep (image, "audio-panel-steady.png");
}

TEST_F (AudioPanelTest, AudioOutsideTheWindowIsShaded)
{
    useClips (steadyClip (8050));
    processor.edit ([] (Sequence& s) {
        // Regions are shared by pointer, so the edit changes a copy and swaps it in; changing the
        // old one would also alter snapshots that hold it.
        auto r = std::make_shared<AudioRegion> (*s.regions[2]);
        r->first = 4000;
        s.regions[2] = r;
    });
    session.refresh();
    const auto image = render();
    const auto v = panel.waveformView();
    // The left lane's centre is at 0.5 lane and its trace rises 0.5 x 0.44 = 0.22 lane, up to
    // 0.28, so a row at 0.4 crosses it.
    const int y = (int) (v.getY() + 22.0f + 0.4f * (v.getHeight() - 30.0f) / 2.0f); // inside the left channel's trace
    // Sample 1000 lies before the window's start at 4000 and sample 6000 lies inside it; both have
    // the same audio.
    const auto shaded = image.getPixelAt ((int) xOf (1000), y);
    const auto open = image.getPixelAt ((int) xOf (6000), y);
    EXPECT_TRUE (near (open, ui::accentOrange));
    EXPECT_LT (shaded.getBrightness(), open.getBrightness() * 0.6f);
}

TEST_F (AudioPanelTest, AReversedClipSwapsItsFades)
{
    useClips (steadyClip (8050));
    processor.edit ([] (Sequence& s) {
        auto r = std::make_shared<AudioRegion> (*s.regions[2]);
        r->fadeIn = 800;   // 80 px
        r->fadeOut = 2000; // 200 px
        s.regions[2] = r;
    });
    session.refresh();
    ClipScene scene;
    scene.view = panel.waveformView();
    scene.span = panel.viewRange();
    // A local copy, so reverse can be flipped for the geometry check without an edit. The scene
    // keeps only its address.
    AudioRegion r = *region();
    scene.region = &r;
    auto [left, right] = clipPaint::fadeTops (scene);
    EXPECT_FLOAT_EQ (left, xOf (800));
    EXPECT_FLOAT_EQ (right, xOf (8050 - 2000));
    r.reverse = true;
    std::tie (left, right) = clipPaint::fadeTops (scene);
    // Played backwards, the clip ends at its left edge, so the 2000 sample fade out is drawn there
    // and the 800 sample fade in moves to the right.
    EXPECT_FLOAT_EQ (left, xOf (2000));
    EXPECT_FLOAT_EQ (right, xOf (8050 - 800));

    // Drawn: the left fade line passes through the middle of its run.
    click ("Reverse");
    const auto image = render();
    const auto v = panel.waveformView();
    const float midX = (xOf (0) + xOf (2000)) / 2.0f, midY = (v.getBottom() + v.getY() + 20.0f) / 2.0f;
    bool found = false;
    // Looks two pixels up and down, because rounding can put the thin line on a neighbouring row.
    for (int dy = -2; dy <= 2 && ! found; ++dy)
        found = near (image.getPixelAt ((int) midX, (int) midY + dy), ui::fadeLine, 40);
    EXPECT_TRUE (found);
    keep (image, "audio-panel-reversed.png");
}

TEST_F (AudioPanelTest, TheWaveformIsRedrawnOnlyForANewSpanOrClip)
{
    useClips (steadyClip (8050));
    render();
    const int first = panel.waveformCache().redraws();
    // Two pixels from the start handle, so this grabs it and moves the start to 500. Neither that
    // nor the selection after it changes the clip's audio or the visible span.
    press (xOf (0) + 2.0f);
    dragTo (xOf (500));
    release (xOf (500));
    select (2000, 3000);
    render();
    EXPECT_EQ (panel.waveformCache().redraws(), first);
    click ("+");
    render();
    EXPECT_EQ (panel.waveformCache().redraws(), first + 1);
}

TEST_F (AudioPanelTest, AnEmptyAudioTrackShowsTheDropHint)
{
    useClips (nullptr);
    const auto image = render();
    const auto v = panel.waveformView().toNearestInt();
    int inked = 0;
    // Counts text-coloured pixels in a 24 row band around the middle instead of comparing exact
    // glyphs, which depend on the font.
    for (int y = v.getCentreY() - 12; y < v.getCentreY() + 12; ++y)
        for (int x = v.getX() + 100; x < v.getRight() - 100; ++x)
            inked += near (image.getPixelAt (x, y), ui::textDim, 30) ? 1 : 0;
    EXPECT_GT (inked, 50);
    keep (image, "audio-panel-empty.png");
}

TEST_F (AudioPanelTest, ASelectionWithFadesAndTheMarker)
{
    useClips (rampClip (2, 96000, 48000.0, "stereo-ramp.wav"));
    processor.edit ([] (Sequence& s) {
        auto r = std::make_shared<AudioRegion> (*s.regions[2]);
        r->first = 9600;
        r->end = 86400;
        r->fadeIn = 9600;
        r->fadeOut = 19200;
        s.regions[2] = r;
    });
    session.refresh();
    select (30000, 50000);
    // Writes the playback position by hand, so no audio has to run. followPlayback() must come
    // afterwards, as it picks these values up.
    quarn::ProcessorTestAccess::display (processor).clipDisplayTrack = 2;
    quarn::ProcessorTestAccess::display (processor).clipDisplayPosition = 60000.0;
    panel.followPlayback();
    ASSERT_EQ (panel.markerSample(), std::optional<double> (60000.0));
    const auto image = render();
    // The selection tints the card between its edges and not outside them.
    const int y = (int) panel.waveformView().getY() + 10;
    const auto inside = image.getPixelAt ((int) xOf (40000), y), outside = image.getPixelAt ((int) xOf (70000), y);
    EXPECT_GT (inside.getRed(), outside.getRed() + 10);
    EXPECT_TRUE (near (image.getPixelAt ((int) xOf (60000), y), ui::textBright, 40));
    keep (image, "audio-panel-selection.png");
}
} // namespace

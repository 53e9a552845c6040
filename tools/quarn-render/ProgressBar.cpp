/*
 * Draws render progress on one stderr line that is rewritten in place. update() decides by elapsed
 * time whether to draw, and finish() ends the line and switches the bar off for good.
 */
#include "ProgressBar.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdio>
#if defined(_WIN32)
#include <io.h>
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

namespace quarn::render
{
namespace
{
    constexpr int width = 40;
    constexpr double firstDrawAfterMs = 500.0, redrawEveryMs = 100.0;
} // namespace

// The total is at least 1, so an empty render cannot divide by zero.
ProgressBar::ProgressBar (int64_t totalFrames, double sampleRate, bool wanted)
    : total (std::max<int64_t> (1, totalFrames)),
      rate (sampleRate),
      enabled (wanted && isatty (STDERR_FILENO) != 0),
      started (juce::Time::getMillisecondCounterHiRes())
{
}

ProgressBar::~ProgressBar()
{
    finish();
}

// Harmless to repeat: the destructor calls it again, and the cleared flag prevents a second
// newline.
void ProgressBar::finish()
{
    if (drawn)
        std::fputs ("\n", stderr);
    drawn = false;
    enabled = false;
}

void ProgressBar::update (int64_t framesDone)
{
    if (! enabled)
        return;
    const double now = juce::Time::getMillisecondCounterHiRes();
    const bool finished = framesDone >= total;
    // The final update skips the redraw interval but not the initial delay, so a short render
    // draws nothing.
    if (now - started < firstDrawAfterMs || (! finished && now - lastDrawn < redrawEveryMs))
        return;
    lastDrawn = now;
    draw (framesDone);
}

void ProgressBar::draw (int64_t framesDone)
{
    const double fraction = std::clamp ((double) framesDone / (double) total, 0.0, 1.0);
    // Rounds down: 0.99 of the total fills 39 of 40 places.
    const int filled = (int) (fraction * width);
    char bar[width + 1];
    for (int i = 0; i < width; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[width] = 0;
    std::fprintf (stderr, "\r[%s] %3d%%  %.1f / %.1f s", bar, (int) (fraction * 100.0), (double) framesDone / rate,
                  (double) total / rate);
    std::fflush (stderr);
    drawn = true;
}
} // namespace quarn::render

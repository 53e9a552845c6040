#pragma once

#include <cstdint>

namespace quarn::render
{
// A progress bar on stderr, drawn only when stderr is a terminal and the
// render has taken longer than half a second, redrawn a few times a second.
class ProgressBar
{
public:
    ProgressBar (int64_t totalFrames, double sampleRate, bool enabled);
    ~ProgressBar();

    void update (int64_t framesDone);
    // Ends the bar's line, so that what is printed next starts on its own.
    void finish();

private:
    void draw (int64_t framesDone);

    int64_t total;
    double rate;
    bool enabled;
    bool drawn = false;
    double started, lastDrawn = 0.0;
};
} // namespace quarn::render

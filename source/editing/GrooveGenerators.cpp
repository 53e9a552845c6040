/*
 * Lists the programs of a bank and makes small random changes to a groove. evolveGroove reads the
 * work range once and passes it, with one shared random generator, to evolveTrack for the tracks
 * in order, so a track's result depends on the draws made before it.
 */
#include "editing/GrooveGenerators.h"

#include "editing/RhythmTools.h"
#include "library/Programs.h"

#include <algorithm>
#include <utility>

namespace quarn
{
namespace
{
    bool isProtected (int track, int position) noexcept
    {
        return track < 2 && position % 4 == 0;
    }

    void evolveTrack (Sequence& s, int track, const WorkRange& range, juce::Random& random)
    {
        const int r = range.size();
        const int c = s.cycle[(size_t) track];
        // A cycle shorter than the range limits the scan, so no stored step is visited twice.
        const int n = c != 0 && c < r ? c : r;
        if (n <= 1 || s.regions[(size_t) track] != nullptr)
            return;

        // The scan starts at a random step and wraps round. The first hit that is not protected is
        // changed and ends it; a track without one stays as it was.
        const int offset = random.nextInt (n);
        for (int k = 0; k < n; ++k)
        {
            const int g = (offset + k) % n;
            const int p = range.start + g;
            if (! s.stepAt (track, p).on || isProtected (track, p))
                continue;

            // Adding n - 1 modulo n is one step back: with n = 16, g = 0 goes to 15.
            const int direction = random.nextBool() ? 1 : n - 1;
            const int q = range.start + (g + direction) % n;
            if (! s.stepAt (track, q).on && ! isProtected (track, q))
            {
                const Step hit = s.stepAt (track, p);
                const Step rest = s.stepAt (track, q);
                trackStepForWrite (s, track, q) = hit;
                trackStepForWrite (s, track, p) = rest;
            }
            else
            {
                auto& x = trackStepForWrite (s, track, p);
                // 96 drops to 87 while 95 rises to 104, so repeated changes do not drift towards
                // either limit.
                x.vel = (uint8_t) std::clamp ((int) x.vel + (x.vel > 95 ? -9 : 9), 1, 127);
            }
            return;
        }
    }
} // namespace

std::vector<int> programsOfBank (const ProgramCatalogue& catalogue, int bank)
{
    std::vector<int> programs;
    for (int p = 0; p < catalogue.count(); ++p)
        if (catalogue.bankIndex (p) == bank)
            programs.push_back (p);
    return programs;
}

void evolveGroove (Sequence& s, juce::Random& random)
{
    const auto range = workRange (s);
    for (int i = 0; i < s.tracks; ++i)
        evolveTrack (s, i, range, random);
}
} // namespace quarn

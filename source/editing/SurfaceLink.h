#pragma once

#include <juce_core/juce_core.h>

namespace quarn
{
struct MenuTicket;

// What the editing commands ask of the window that shows them. The surface
// implements it; tests record the calls.
class SurfaceLink
{
public:
    virtual ~SurfaceLink() = default;

    // Bring the displayed pattern and every control up to date.
    virtual void refresh() = 0;
    // Scroll the step grid so that a track's row or a pattern position shows.
    virtual void revealRow (int track) = 0;
    virtual void revealPosition (int position) = 0;
    // Play a track once so the user hears what changed (pitch 60, velocity 106).
    virtual void audition (int track) = 0;
    // The audio panel's status line; empty clears it.
    virtual void showAudioStatus (const juce::String& text) = 0;
    // Open the Euclidean dialog for the selected track; its result comes
    // back through EditSession::euclideanResult with this ticket.
    virtual void openEuclideanDialog (const MenuTicket& ticket, int largestCycle, int initialCycle) = 0;
};
} // namespace quarn
